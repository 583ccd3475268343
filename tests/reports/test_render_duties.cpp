/*
 * Renders duty and exchange lists by running the tool on a demo data set and checking the PDF's
 * extracted text against the same data read through CQrDoc. Demo writes the set with the sample
 * subcommand, opens it and renders reports into it with today pinned to 2024-06-12. Its doc stays
 * null when the sample run fails, so each test checks it first. A missing or unknown argument must
 * give exit code 2, a stderr message and no PDF, while an empty list must still render a page that
 * says so.
 */
#include "ScriptedPrompter.h"
#include "ToolRun.h"

#include "TestMain.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Passed to both the sample and the render runs, matching the QDate given to CQrDoc, so the tool
// and the document agree on the current week.
const QString Today = QStringLiteral("2024-06-12");

// Runs pdftotext -raw with - as output so the text comes back on stdout. Returns empty if the
// process fails to start, runs past 60 seconds or exits nonzero.
QString PdfText(const QString &path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The demo set in a temporary directory, and the document read from it.
struct Demo {
  // Declared first so it is destroyed last: doc, then the prompter it points to, go before the
  // directory is removed.
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  std::unique_ptr<CQrDoc> doc;

  Demo() {
    // On failure doc stays null, and each test stops at QVERIFY(demo.doc).
    if (RunTool({"sample", "--size", "demo", "--dir", dir.path(), "--today", Today}).exitCode != 0)
      return;
    doc = std::make_unique<CQrDoc>(DocumentSetup{
        QDate(2024, 6, 12), dir.path(), QDir(dir.path()).filePath("quoril.INI"), &prompter});
  }

  // The list's PDF as text; empty when the tool failed.
  QString Render(const QStringList &report) const {
    // Every call overwrites the same list.pdf in the demo directory.
    const QString pdf = QDir(dir.path()).filePath("list.pdf");
    const ToolRun run = RunTool(QStringList{"render"} + report +
                                QStringList{"--out", pdf, "--dir", dir.path(), "--today", Today});
    return run.exitCode == 0 ? PdfText(pdf) : QString();
  }

  QString Name(int speakerKey) const { return doc->Speakers().SpeakerNameByKey(speakerKey, 0); }
};

} // namespace

class RenderDutiesTest : public QObject {
  Q_OBJECT
private slots:
  // The first eighteen talks our brothers give elsewhere from this week on,
  // each brother and host named.
  void outgoingSpeakers() {
    Demo demo;
    QVERIFY(demo.doc);
    const QString text = demo.Render({"outgoing-speakers"});
    QVERIFY(text.contains(QStringLiteral("Dışarı Giden Konuşmacılar")));
    int rows = 0;
    // Walks from the current week for up to 55 weeks and stops after 18 rows, the count the report
    // shows.
    for (int w = demo.doc->todayWeek - 1; rows < 18 && w < demo.doc->todayWeek + 54; ++w) {
      const WeekRecord week = demo.doc->GetWeek(CQrDoc::OfIndex(w));
      for (int slot = 0; slot < 6 && rows < 18; ++slot) {
        // A slot counts as a row only when speaker, congregation and talk number are all set.
        if (!week.outSpeakerKeys[slot] || !week.outCongregationKeys[slot] ||
            !week.outTalkNumbers[slot])
          continue;
        ++rows;
        QVERIFY2(text.contains(demo.Name(week.outSpeakerKeys[slot])),
                 qPrintable(demo.Name(week.outSpeakerKeys[slot])));
        QVERIFY(text.contains(demo.doc->Congregations().CongregationNameByKey(
            week.outCongregationKeys[slot], false)));
      }
    }
    // More than five rows keeps the checks from passing on a nearly empty schedule.
    QVERIFY(rows > 5);
  }

  // The exchange with the first host of our speakers: theirs coming and
  // ours going, under both congregations' names.
  void exchangeList() {
    Demo demo;
    QVERIFY(demo.doc);
    const CQrDoc &doc = *demo.doc;
    const int first = doc.todayWeek - 1;
    int key = 0;
    // Takes the first nonzero slot-0 host congregation within 26 weeks.
    for (int w = first; key == 0 && w < first + 26; ++w)
      key = doc.GetWeek(CQrDoc::OfIndex(w)).outCongregationKeys[0];
    QVERIFY(key != 0);
    const QString text = demo.Render({"exchange-list", "--congregation", QString::number(key)});
    const QString name = doc.Congregations().CongregationNameByKey(key, false);
    // The title puts the chosen congregation first and ours second, joined by " - ".
    QVERIFY(text.contains(
        name + " - " + doc.Congregations().CongregationNameByKey(doc.ourCongregationKey, false)));
    int rows = 0;
    // Looks through up to three years, or until 10 rows, counting both their speakers coming here
    // and ours going to them.
    for (int w = first; rows < 10 && w < first + 156; ++w) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(w));
      if (week.speakerCongregationKey == key) {
        QVERIFY2(text.contains(demo.Name(week.speakerKey)), qPrintable(demo.Name(week.speakerKey)));
        ++rows;
      }
      for (int slot = 0; slot < 6; ++slot)
        if (week.outCongregationKeys[slot] == key) {
          QVERIFY(text.contains(demo.Name(week.outSpeakerKeys[slot])));
          ++rows;
        }
    }
    QVERIFY(rows >= 1);
  }

  // A brother's duties: his name in the title and the dates of his weeks.
  void brotherDuties() {
    Demo demo;
    QVERIFY(demo.doc);
    const CQrDoc &doc = *demo.doc;
    int w = doc.todayWeek - 1;
    // If no week within reach has a chairman, w ends on todayWeek + 10, and the QVERIFY below
    // catches a zero key.
    while (w < doc.todayWeek + 10 && doc.GetWeek(CQrDoc::OfIndex(w)).chairmanKey == 0)
      ++w;
    const std::uint16_t brother = doc.GetWeek(CQrDoc::OfIndex(w)).chairmanKey;
    QVERIFY(brother != 0);
    const QString text = demo.Render({"brother-duties", "--brother", QString::number(brother)});
    QVERIFY(text.contains(demo.Name(brother)));
    QVERIFY(text.contains(doc.WeekDateText(WeekNumber(w + 1), DateFormat::ShortMonthDayYear)));
    QVERIFY(text.contains("Başkanlık eden"));
  }

  // Nothing to show is a page that says so, not a failure.
  void nothingToShow() {
    Demo demo;
    QVERIFY(demo.doc);
    // An exchange list with our own congregation has nothing to show.
    const QString text = demo.Render(
        {"exchange-list", "--congregation", QString::number(demo.doc->ourCongregationKey)});
    QVERIFY(text.contains("Bu listede gösterilecek kayıt yok."));
  }

  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("exchange without congregation") << QStringList{"exchange-list"};
    // 60000 is used as a key that the demo set does not contain.
    QTest::newRow("unknown congregation")
        << QStringList{"exchange-list", "--congregation", "60000"};
    QTest::newRow("duties without brother") << QStringList{"brother-duties"};
    QTest::newRow("unknown brother") << QStringList{"brother-duties", "--brother", "60000"};
    QTest::newRow("brother not a number") << QStringList{"brother-duties", "--brother", "Ali"};
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString out = QDir(dir.path()).filePath("x.pdf");
    // Every row gets render in front and --out and --dir after it, so only the report's own
    // arguments differ.
    const ToolRun run =
        RunTool(QStringList{"render"} + arguments + QStringList{"--out", out, "--dir", dir.path()});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(!QFile::exists(out));
  }
};

QUORIL_TEST_MAIN(RenderDutiesTest)
#include "test_render_duties.moc"
