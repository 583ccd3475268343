/*
 * Runs the ics command through RunTool against a demo data set that initTestCase writes once into
 * a temporary folder, so every test works on the same data. The brother test opens that data
 * directly, counts one brother's duties from the week records and checks the exported UIDs against
 * those counts, including that a second export repeats them. The other tests check that --from and
 * --weeks bound the congregation calendar, that bad arguments give status 2 and no file, and that
 * a write failure gives status 1 and names the path.
 */
#include "ParsedCalendar.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"
#include "ToolRun.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both the sample run and every ics run get this same date, so the document's today week agrees
// between writing the data and reading it.
const QString today = QStringLiteral("2024-06-12");

// An unreadable file gives empty bytes rather than a failure here, so a missing output shows up in
// the parse checks that follow.
QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo data set, written once for every test of this file.
struct Demo {
  QTemporaryDir dir;
  QString Path(const QString &name) const { return QDir(dir.path()).filePath(name); }
  // True only when the sample command exits with status 0.
  bool Write() {
    return RunTool({QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("demo"),
                    QStringLiteral("--dir"), dir.path(), QStringLiteral("--today"), today})
               .exitCode == 0;
  }
};

struct Duties {
  std::uint16_t key = 0;
  int talks = 0, outgoing = 0, chairman = 0, reader = 0;
  int Count() const { return talks + outgoing + chairman + reader; }
};

// Counted from the week records: the brother of ours with the most duties
// in the 26 weeks from today's week.
Duties BusiestBrotherOfOurs(const QString &dir) {
  // The document is opened directly with the same date and data folder the tool runs get, and with
  // a scripted prompter in place of an interactive one.
  ScriptedPrompter prompter;
  DocumentSetup setup;
  setup.today = QDate::fromString(today, Qt::ISODate);
  setup.dataDirectory = dir;
  setup.settingsPath = QDir(dir).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  const CQrDoc doc(setup);
  Duties best;
  for (const LocalSpeakerEntry &entry : doc.LocalSpeakers().Entries()) {
    Duties d;
    d.key = entry.speakerKey;
    // This covers 26 indices, todayWeek - 1 through todayWeek + 24. demoBrotherCalendar's counts
    // match only if this is the range the ics command exports for --brother.
    for (int w = doc.todayWeek - 1; w < doc.todayWeek + 25; ++w) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(w));
      // Each comparison adds 1 or 0.
      d.talks += week.speakerKey == d.key;
      d.chairman += week.chairmanKey == d.key;
      d.reader += week.readerKey == d.key;
      // One brother in several outgoing slots of one week counts once per slot.
      for (std::uint16_t out : week.outSpeakerKeys)
        d.outgoing += out == d.key;
    }
    // The comparison is strict, so on a tie the earlier entry is kept. If nobody has any duty,
    // best stays at key 0 with a count of 0.
    if (d.Count() > best.Count())
      best = d;
  }
  return best;
}

// UIDs of one kind: "w<week>-<kind>@…", or "w<week>-out-<slot>@…".
int CountUids(const QStringList &uids, const QString &kind) {
  // An optional slot suffix from -1 to -6 lets "out" match UIDs such as "w12-out-3@…". A kind
  // matches only when "@" follows directly, so "talk" does not count "w12-talk-x@".
  return int(
      uids.filter(QRegularExpression(QStringLiteral("^w\\d+-%1(-[1-6])?@").arg(kind))).size());
}

} // namespace

class IcsToolTest : public QObject {
  Q_OBJECT
private slots:
  // A failure here stops every test in this class from running.
  void initTestCase() { QVERIFY(demo.Write()); }
  void demoBrotherCalendar();
  void congregationCalendar();
  void refusals_data();
  void refusals();
  void failedWrite();

private:
  Demo demo;
};

// Every duty the week records give him, once; a second export has the
// same UIDs.
void IcsToolTest::demoBrotherCalendar() {
  const Duties duties = BusiestBrotherOfOurs(demo.dir.path());
  // At least three duties, so the per-kind comparisons below test more than an empty calendar.
  QVERIFY(duties.Count() >= 3);
  QStringList uids[2];
  // Each run writes its own file, so the second output cannot be mistaken for the first.
  for (int run = 0; run < 2; ++run) {
    const QString out = demo.Path(QStringLiteral("kardes%1.ics").arg(run));
    const ToolRun r =
        RunTool({QStringLiteral("ics"), QStringLiteral("--brother"), QString::number(duties.key),
                 QStringLiteral("--out"), out, QStringLiteral("--dir"), demo.dir.path(),
                 QStringLiteral("--today"), today});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const ParsedCalendar ics(ReadAll(out));
    QVERIFY(ics.Valid());
    QCOMPARE(ics.TimeZoneId(), QStringLiteral("Europe/Istanbul"));
    uids[run] = ics.Uids();
  }
  // QStringList comparison is ordered, so the second export must give the same UIDs in the same
  // order.
  QCOMPARE(uids[1], uids[0]);
  QCOMPARE(CountUids(uids[0], QStringLiteral("talk")), duties.talks);
  QCOMPARE(CountUids(uids[0], QStringLiteral("out")), duties.outgoing);
  QCOMPARE(CountUids(uids[0], QStringLiteral("chairman")), duties.chairman);
  QCOMPARE(CountUids(uids[0], QStringLiteral("reader")), duties.reader);
  // Hosting is not counted in Duties, so host UIDs are taken out and the rest must equal the
  // total.
  QCOMPARE(uids[0].size() - CountUids(uids[0], QStringLiteral("host")), duties.Count());
}

// --from and --weeks choose the range: a meeting for each week that has a
// programme, and nothing outside the range.
void IcsToolTest::congregationCalendar() {
  const QString out = demo.Path(QStringLiteral("cemaat.ics"));
  const ToolRun r =
      RunTool({QStringLiteral("ics"), QStringLiteral("--congregation"), QStringLiteral("--from"),
               QStringLiteral("2024-01-01"), QStringLiteral("--weeks"), QStringLiteral("10"),
               QStringLiteral("--out"), out, QStringLiteral("--dir"), demo.dir.path(),
               QStringLiteral("--today"), today});
  QVERIFY2(r.exitCode == 0, r.err.constData());
  const ParsedCalendar ics(ReadAll(out));
  QVERIFY(ics.Valid());
  // The demo has a programme in every week.
  QCOMPARE(CountUids(ics.Uids(), QStringLiteral("meeting")), 10);
  for (icalcomponent *e : ics.events) {
    const QDate date = ParsedCalendar::Start(e).date();
    // Ten weeks from Monday 2024-01-01 end on Sunday 2024-03-10, because 2024-01-01 plus 70 days
    // is 2024-03-11.
    QVERIFY(date >= QDate(2024, 1, 1) && date < QDate(2024, 3, 11));
  }
}

void IcsToolTest::refusals_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("neither") << QStringList{QStringLiteral("--out"), QStringLiteral("OUT")};
  QTest::newRow("both") << QStringList{QStringLiteral("--brother"), QStringLiteral("1"),
                                       QStringLiteral("--congregation"), QStringLiteral("--out"),
                                       QStringLiteral("OUT")};
  QTest::newRow("key not a number")
      << QStringList{QStringLiteral("--brother"), QStringLiteral("abc"), QStringLiteral("--out"),
                     QStringLiteral("OUT")};
  QTest::newRow("key 0") << QStringList{QStringLiteral("--brother"), QStringLiteral("0"),
                                        QStringLiteral("--out"), QStringLiteral("OUT")};
  // 65000 lies inside the accepted key range, so the refusal has to come from the key naming no
  // brother.
  QTest::newRow("no such brother")
      << QStringList{QStringLiteral("--brother"), QStringLiteral("65000"), QStringLiteral("--out"),
                     QStringLiteral("OUT")};
  QTest::newRow("weeks 0") << QStringList{QStringLiteral("--congregation"),
                                          QStringLiteral("--weeks"), QStringLiteral("0"),
                                          QStringLiteral("--out"), QStringLiteral("OUT")};
  // One more than the 1000 weeks the programme window holds.
  QTest::newRow("weeks 1001") << QStringList{QStringLiteral("--congregation"),
                                             QStringLiteral("--weeks"), QStringLiteral("1001"),
                                             QStringLiteral("--out"), QStringLiteral("OUT")};
  // Before 2000, the first year the calendar places.
  QTest::newRow("from 1999") << QStringList{QStringLiteral("--congregation"),
                                            QStringLiteral("--from"), QStringLiteral("1999-12-31"),
                                            QStringLiteral("--out"), QStringLiteral("OUT")};
  QTest::newRow("from no date") << QStringList{QStringLiteral("--congregation"),
                                               QStringLiteral("--from"), QStringLiteral("dün"),
                                               QStringLiteral("--out"), QStringLiteral("OUT")};
  QTest::newRow("no out") << QStringList{QStringLiteral("--congregation")};
  // --year is not a known option name, so the parse itself fails.
  QTest::newRow("unknown option") << QStringList{QStringLiteral("--congregation"),
                                                 QStringLiteral("--year"), QStringLiteral("2024"),
                                                 QStringLiteral("--out"), QStringLiteral("OUT")};
  // Month 13 makes --today an invalid date.
  QTest::newRow("today no date") << QStringList{
      QStringLiteral("--congregation"), QStringLiteral("--today"), QStringLiteral("2024-13-01"),
      QStringLiteral("--out"), QStringLiteral("OUT")};
}

// Bad arguments: a message, exit status 2 and no file.
void IcsToolTest::refusals() {
  QFETCH(QStringList, arguments);
  const QString out = demo.Path(QStringLiteral("yok.ics"));
  // Every "OUT" placeholder becomes the real path, which the last check tests for absence.
  arguments.replaceInStrings(QStringLiteral("OUT"), out);
  const ToolRun r = RunTool(QStringList{QStringLiteral("ics")} + arguments +
                            QStringList{QStringLiteral("--dir"), demo.dir.path()});
  QCOMPARE(r.exitCode, 2);
  QVERIFY(r.err.startsWith("quoril-tool ics: "));
  QVERIFY(!QFile::exists(out));
}

void IcsToolTest::failedWrite() {
  const QString out = demo.Path(QStringLiteral("cong.dat/takvim.ics"));
  const ToolRun r =
      RunTool({QStringLiteral("ics"), QStringLiteral("--congregation"), QStringLiteral("--out"),
               out, QStringLiteral("--dir"), demo.dir.path(), QStringLiteral("--today"), today});
  // Status 1 rather than 2: the arguments are accepted and the failure comes at the write, whose
  // message must give the full path.
  QCOMPARE(r.exitCode, 1);
  QVERIFY2(QString::fromLocal8Bit(r.err).contains(out), r.err.constData());
}

QUORIL_TEST_GUILESS_MAIN(IcsToolTest)
#include "test_ics_tool.moc"
