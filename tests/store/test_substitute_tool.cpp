/*
 * Runs the command-line tool's substitute command as a separate process against a planning
 * directory that was built and saved beforehand, then checks the result through the data files and
 * the tool's dump command. Data plans one invited visit and closes the document, so only the files
 * on disk reach the tool. Run adds the directory and the fixed today to every call, so the tool
 * and the test agree on the current week. Each refusal row compares both data files byte for byte
 * before and after the call.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace PlanningData;

namespace {

const QString Today = QStringLiteral("2024-06-12");

// Veli Uz of Dere is invited for the week of 2024-07-03; Ali Ak is ours.
struct Data {
  TestDocument t;
  std::uint16_t ali = 0, veli = 0, dere = 0;
  int week = 0;

  Data() {
    // The document is opened on Today so that its week window matches the one the tool works out
    // from --today.
    CQrDoc &doc = t.Open(QDate::fromString(Today, Qt::ISODate));
    const std::uint16_t ours = AddCongregation(doc, QStringLiteral("Ova"));
    dere = AddCongregation(doc, QStringLiteral("Dere"));
    doc.WriteOurCongregation(ours);
    ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ours, {3});
    veli = AddBrother(doc, QStringLiteral("Veli"), QStringLiteral("Uz"), dere, {3});
    // WeekOfDate gives a week number. Minus one turns it into the index that the document's week
    // calls take, while the dump reports the number (d.week + 1).
    week = WeekCalendar::WeekOfDate(WeekCalendar::DateText(2024, 7, 3)) - 1;
    SetLocalTalk(doc, week, veli, 3, dere);
    doc.SaveWeeks();
    // Closing the document leaves the files as the only state. The tool has to read them itself.
    t.doc.reset();
  }
  ToolRun Run(QStringList arguments) const {
    arguments.prepend(QStringLiteral("substitute"));
    arguments << QStringLiteral("--dir") << t.dir.path() << QStringLiteral("--today") << Today;
    return RunTool(arguments);
  }
  // Joining the two files lets one comparison catch a change to either of them.
  QByteArray Files() const {
    return ReadFile(t.Path(QStringLiteral("history.dat"))) +
           ReadFile(t.Path(QStringLiteral("subst.dat")));
  }
};

} // namespace

class SubstituteToolTest : public QObject {
  Q_OBJECT
private slots:
  // Substitute, show it in the dump, put the invited speaker back: the
  // files end as they began.
  void substituteDumpAndUndo() {
    Data d;
    // Kept so the test can show that undo restores history.dat exactly.
    const QByteArray history = ReadFile(d.t.Path(QStringLiteral("history.dat")));
    const QString key = QString::number(d.ali);
    // 2024-07-05 falls in the same week as the invited 2024-07-03, so any day of the week selects
    // it. The brother is given by his key.
    ToolRun run = d.Run({"--week", "2024-07-05", "--brother", key});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const ToolRun dump = RunTool({"dump", "--dir", d.t.dir.path(), "--today", Today});
    QCOMPARE(dump.exitCode, 0);
    const QJsonArray substitutions =
        QJsonDocument::fromJson(dump.out).object().value("substitutions").toArray();
    QCOMPARE(substitutions.size(), 1);
    const QJsonObject s = substitutions.first().toObject();
    QCOMPARE(s.value("week").toInt(), d.week + 1);
    QCOMPARE(s.value("invitedSpeakerKey").toInt(), int(d.veli));
    QCOMPARE(s.value("invitedCongregationKey").toInt(), int(d.dere));
    QCOMPARE(s.value("talkNumber").toInt(), 3);
    // Undo is given another day of the same week, 2024-07-01.
    run = d.Run({"--week", "2024-07-01", "--undo"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(ReadFile(d.t.Path(QStringLiteral("history.dat"))), history);
    // 16 bytes is the header alone: the record is gone but the file remains.
    QCOMPARE(ReadFile(d.t.Path(QStringLiteral("subst.dat"))).size(), 16);
  }

  // Refusals change nothing and exit with 2.
  void refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("substitutedFirst");
    QTest::addColumn<QString>("message");
    QTest::newRow("week without a speaker")
        << QStringList{"--week", "2024-07-10", "--brother", "ALI"} << false << "konuşmacısı yok";
    QTest::newRow("already substituted")
        << QStringList{"--week", "2024-07-03", "--brother", "ALI"} << true << "zaten";
    QTest::newRow("no such brother")
        << QStringList{"--week", "2024-07-03", "--brother", "999"} << false << "no brother";
    QTest::newRow("undo without a substitution")
        << QStringList{"--week", "2024-07-03", "--undo"} << false << "no substitute";
    QTest::newRow("both") << QStringList{"--week", "2024-07-03", "--undo", "--brother", "ALI"}
                          << false << "either";
    // Month 13 does not parse, so the message names the --week option.
    QTest::newRow("bad date") << QStringList{"--week", "2024-13-03", "--undo"} << false << "--week";
  }
  void refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, substitutedFirst);
    QFETCH(QString, message);
    Data d;
    if (substitutedFirst)
      QCOMPARE(d.Run({"--week", "2024-07-03", "--brother", QString::number(d.ali)}).exitCode, 0);
    // ALI stands for Ali's key, which only exists once Data has built the document.
    arguments.replaceInStrings(QStringLiteral("ALI"), QString::number(d.ali));
    const QByteArray before = d.Files();
    const ToolRun run = d.Run(arguments);
    QCOMPARE(run.exitCode, 2);
    // The tool's error output is decoded as local 8-bit text before the message is searched for.
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
    QCOMPARE(d.Files(), before);
  }
};

QUORIL_TEST_GUILESS_MAIN(SubstituteToolTest)
#include "test_substitute_tool.moc"
