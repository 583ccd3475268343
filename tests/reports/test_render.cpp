/*
 * Runs the tool's render subcommand as a separate process on a demo data set that the sample
 * subcommand first writes, then reads the PDF back as text and checks it against the same data
 * opened in-process through CQrDoc. Each test writes its own demo set in a fresh temporary
 * directory and pins today to 2024-06-12 for both the tool and CQrDoc, so both place the current
 * week the same. A rejected command line must end with exit code 2, a message on stderr and no
 * PDF, while a write failure during work ends with exit code 1.
 */
#include "PdfText.h"
#include "ScriptedPrompter.h"
#include "ToolRun.h"

#include "TestMain.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class RenderTest : public QObject {
  Q_OBJECT
private slots:
  // Every PDF check below depends on pdftotext, as the message says, so the whole case fails here
  // at once instead of each test failing on empty text.
  void initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext is missing: scripts/install-deps.sh installs poppler-utils");
  }

  // The companion draws a year of the demo set into a PDF that holds every
  // week's date and every visiting speaker.
  void demoYear() {
    // The directory and the demo set in it are removed when dir leaves scope at the end of the
    // test.
    QTemporaryDir dir;
    // --today makes the sample data line up with the QDate(2024, 6, 12) that CQrDoc is given
    // below, so both see the same current week.
    QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", dir.path(), "--today", "2024-06-12"})
                 .exitCode,
             0);
    const QString pdf = QDir(dir.path()).filePath("programme.pdf");
    // The programme starts at today's week and runs 52 weeks, the same span the loop below checks.
    const ToolRun run = RunTool({"render", "programme", "--from", "2024-06-12", "--weeks", "52",
                                 "--out", pdf, "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QString text = PdfText(pdf);
    QVERIFY(!text.isEmpty());

    ScriptedPrompter prompter;
    DocumentSetup setup{QDate(2024, 6, 12), dir.path(), QDir(dir.path()).filePath("quoril.INI"),
                        &prompter};
    CQrDoc doc(setup);
    // OfIndex takes the zero-based week index and WeekNumber takes that index plus one, so index
    // first + i is week number first + i + 1.
    const int first = doc.todayWeek - 1; // 2024-06-12 is in the current week
    int visitors = 0;
    for (int i = 0; i < 52; ++i) {
      const QString date =
          doc.WeekDateText(WeekNumber(first + i + 1), DateFormat::ShortMonthDayYear);
      // Each date must appear exactly once: a missing date means a week was dropped, and a second
      // copy means a week was repeated.
      QCOMPARE(text.count(date), 1);
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(first + i));
      // A speaker key of 0 means the week has no visiting speaker.
      if (week.speakerKey == 0)
        continue;
      const QString name = doc.Speakers().SpeakerNameByKey(week.speakerKey, 0);
      QVERIFY2(text.contains(name), qPrintable(name));
      ++visitors;
    }
    // Requiring more than 20 visitors in 52 weeks keeps the name checks from passing on an almost
    // empty schedule.
    QVERIFY(visitors > 20);
  }

  // The lists on the demo set: every coordinator, every local speaker, the
  // visitors under their talks and one congregation's speakers alone.
  void demoLists() {
    QTemporaryDir dir;
    QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", dir.path(), "--today", "2024-06-12"})
                 .exitCode,
             0);
    ScriptedPrompter prompter;
    DocumentSetup setup{QDate(2024, 6, 12), dir.path(), QDir(dir.path()).filePath("quoril.INI"),
                        &prompter};
    CQrDoc doc(setup);
    // Each call overwrites the same list.pdf. A failed run gives an empty string, so every
    // contains check on it fails.
    const auto render = [&](const QStringList &report) {
      const QString pdf = QDir(dir.path()).filePath("list.pdf");
      const ToolRun run =
          RunTool(QStringList{"render"} + report + QStringList{"--out", pdf, "--dir", dir.path()});
      return run.exitCode == 0 ? PdfText(pdf) : QString();
    };
    const QString coordinators = render({"coordinators"});
    QVERIFY(!coordinators.isEmpty());
    // TalkCoordinatorIndex is one higher than the speaker index, with 0 for none, so i is negative
    // for a congregation without a coordinator and is then skipped.
    for (int pos = 0; pos < int(doc.Congregations().Count()); ++pos)
      if (const int i = doc.TalkCoordinatorIndex(pos) - 1; i >= 0)
        QVERIFY(coordinators.contains(doc.Speakers().SpeakerName(i, 0)));

    const QString local = render({"local-speakers"});
    const QString talks = render({"talk-speakers"});
    // The congregation of the speaker at index 0 picks the single-congregation report. If that is
    // our own congregation, the check at the end of the loop never runs.
    const int chosen = doc.Speakers().Entry(0).congregationKey;
    const QString one = render({"speaker-talks", "--congregation", QString::number(chosen)});
    QVERIFY(
        local.contains(doc.Congregations().CongregationNameByKey(doc.ourCongregationKey, false)));
    int visitors = 0;
    for (int i = 0; i < doc.Speakers().Count(); ++i) {
      const SpeakerIndexEntry &e = doc.Speakers().Entry(i);
      // Speakers with no talks, or flagged suspended, are left out of these lists.
      if (!e.talks.Any() || (e.flags & SpeakerFlags::Suspended))
        continue;
      const QString name = doc.Speakers().SpeakerName(i, 0);
      if (e.congregationKey == doc.ourCongregationKey)
        QVERIFY2(local.contains(name), qPrintable(name));
      else if (++visitors <= 40)
        QVERIFY2(talks.contains(name), qPrintable(name));
      if (e.congregationKey == chosen && e.congregationKey != doc.ourCongregationKey)
        QVERIFY2(one.contains(name), qPrintable(name));
    }
    QVERIFY(visitors > 20);
  }

  // Each row is a render command line that must be rejected. The word x.pdf is rewritten into the
  // test's temporary directory before the run.
  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no report") << QStringList{"render"};
    QTest::newRow("unknown report") << QStringList{"render",  "letters", "--from", "2024-06-12",
                                                   "--weeks", "2",       "--out",  "x.pdf"};
    QTest::newRow("bad date") << QStringList{"render",  "programme", "--from", "2024-13-01",
                                             "--weeks", "2",         "--out",  "x.pdf"};
    QTest::newRow("outside the calendar") << QStringList{
        "render", "programme", "--from", "1999-06-01", "--weeks", "2", "--out", "x.pdf"};
    QTest::newRow("no weeks") << QStringList{"render",  "programme", "--from", "2024-06-12",
                                             "--weeks", "0",         "--out",  "x.pdf"};
    QTest::newRow("weeks not a number") << QStringList{
        "render", "programme", "--from", "2024-06-12", "--weeks", "ten", "--out", "x.pdf"};
    QTest::newRow("no out") << QStringList{"render",     "programme", "--from",
                                           "2024-06-12", "--weeks",   "2"};
    QTest::newRow("bad today") << QStringList{"render",  "programme", "--from", "2024-06-12",
                                              "--weeks", "2",         "--out",  "x.pdf",
                                              "--today", "yesterday"};
    QTest::newRow("unknown congregation")
        << QStringList{"render", "speaker-talks", "--congregation", "4000", "--out", "x.pdf"};
    QTest::newRow("congregation not a number")
        << QStringList{"render", "speaker-talks", "--congregation", "Merkez", "--out", "x.pdf"};
    QTest::newRow("unknown circuit")
        << QStringList{"render", "speaker-talks", "--circuit", "4000", "--out", "x.pdf"};
    QTest::newRow("list without out") << QStringList{"render", "coordinators"};
    QTest::newRow("notice without slot")
        << QStringList{"render", "outgoing-notice", "--week", "2024-06-12", "--out", "x.pdf"};
    // A week holds six outgoing slots, 0 to 5, as the loops in demoLetters show, so 6 is one past
    // the last.
    QTest::newRow("notice slot 6") << QStringList{
        "render", "outgoing-notice", "--week", "2024-06-12", "--slot", "6", "--out", "x.pdf"};
    QTest::newRow("letter without week")
        << QStringList{"render", "incoming-letter", "--out", "x.pdf"};
    QTest::newRow("letter bad week")
        << QStringList{"render", "incoming-letter", "--week", "12.06.2024", "--out", "x.pdf"};
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    // x.pdf becomes a path inside the temporary directory, so the final check looks where the tool
    // would have written.
    for (QString &word : arguments)
      if (word == "x.pdf")
        word = QDir(dir.path()).filePath(word);
    arguments << "--dir" << dir.path();
    // Only the "no report" row is a single word. Appending --dir and its path makes it three, so
    // it is reset to plain render.
    if (arguments.size() == 3) // "render" alone: no --dir either
      arguments = QStringList{"render"};
    const ToolRun run = RunTool(arguments);
    // Exit code 2 marks a rejected command line; unwritableOut shows that a failure while working
    // gives 1.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    // A rejected command line must not leave even a partial PDF behind.
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath("x.pdf")));
  }

  // The notice and the letter of the demo set's first outgoing slot and
  // first visit name the brother, the place and the date; a slot without
  // a brother gives a page that says so.
  void demoLetters() {
    QTemporaryDir dir;
    QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", dir.path(), "--today", "2024-06-12"})
                 .exitCode,
             0);
    ScriptedPrompter prompter;
    DocumentSetup setup{QDate(2024, 6, 12), dir.path(), QDir(dir.path()).filePath("quoril.INI"),
                        &prompter};
    CQrDoc doc(setup);
    // The --week value comes from DateOfWeek's text with "20" put in front, then cut into year,
    // month and day. For example, "240612" would become 2024-06-12.
    const auto render = [&](const QStringList &report, int weekIndex) {
      const QString pdf = QDir(dir.path()).filePath("letter.pdf");
      const QString date = "20" + WeekCalendar::DateOfWeek(WeekNumber(weekIndex + 1));
      const ToolRun run =
          RunTool(QStringList{"render"} + report +
                  QStringList{"--week", date.left(4) + "-" + date.mid(4, 2) + "-" + date.mid(6, 2),
                              "--out", pdf, "--dir", dir.path(), "--today", "2024-06-12"});
      return run.exitCode == 0 ? PdfText(pdf) : QString();
    };
    // out and visit stay -1 until found; slot records which of the week's six outgoing slots was
    // found.
    int out = -1, visit = -1, slot = 0;
    // Searches from the current week up to a year ahead and stops as soon as both an outgoing slot
    // and a visit have been found.
    for (int n = doc.todayWeek - 1; n < doc.todayWeek + 52 && (out < 0 || visit < 0); ++n) {
      const WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(n));
      // A slot qualifies only with both a speaker and a host congregation. The first such slot of
      // the first such week is kept.
      for (int k = 0; k < 6 && out < 0; ++k)
        if (w.outSpeakerKeys[k] != 0 && w.outCongregationKeys[k] != 0)
          out = n, slot = k;
      // A visit needs both a speaker and a talk number.
      if (visit < 0 && w.speakerKey != 0 && w.talkNumber != 0)
        visit = n;
    }
    QVERIFY(out >= 0 && visit >= 0);

    const WeekRecord going = doc.GetWeek(CQrDoc::OfIndex(out));
    const QString notice = render({"outgoing-notice", "--slot", QString::number(slot)}, out);
    QVERIFY(notice.contains(LoadText(TextId::PublicTalkAssignment)));
    QVERIFY(notice.contains(doc.Speakers().SpeakerNameByKey(going.outSpeakerKeys[slot], 0)));
    QVERIFY(notice.contains(
        doc.Congregations().CongregationNameByKey(going.outCongregationKeys[slot], false)));
    // The notice names both the host congregation and our own.
    QVERIFY(
        notice.contains(doc.Congregations().CongregationNameByKey(doc.ourCongregationKey, false)));

    const WeekRecord coming = doc.GetWeek(CQrDoc::OfIndex(visit));
    const QString letter = render({"incoming-letter"}, visit);
    SpeakerRecord speaker;
    doc.Speakers().ReadSpeaker(doc.Speakers().SpeakerIndexOfKey(coming.speakerKey), speaker);
    QVERIFY(letter.contains(doc.Speakers().SpeakerNameByKey(coming.speakerKey, 0)));
    // The greeting uses the last name stored in the speaker's record, read through RecordText.
    QVERIFY(letter.contains("Sevgili " + RecordText::Read(speaker.lastName) + " Birader,"));
    QVERIFY(letter.contains(doc.FormatWeek(WeekNumber(visit + 1), DateFormat::MonthDayYear, 0) +
                            " tarihinde"));
    // This is the --today date, 2024-06-12, written month first in the letter's language.
    QVERIFY(letter.contains("Haziran 12, 2024"));

    // Starts at todayWeek, the week after the current one (index todayWeek - 1), and walks forward
    // to the first week whose last slot, 5, is empty. The loop has no upper bound, so the demo set
    // must hold such a week.
    int empty = doc.todayWeek;
    while (doc.GetWeek(CQrDoc::OfIndex(empty)).outSpeakerKeys[5] != 0)
      ++empty;
    QVERIFY(render({"outgoing-notice", "--slot", "5"}, empty).contains("konuşmacı yok"));
  }

  // Without XDG_RUNTIME_DIR (cron, CI) the drawing runs in a private
  // runtime folder that is gone afterwards, and stderr stays empty.
  void withoutRuntimeDirectory() {
    QTemporaryDir dir, temp;
    // The test's own environment is copied with XDG_RUNTIME_DIR removed, and TMPDIR points at an
    // empty directory so that any leftovers can be counted afterwards.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", temp.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    const QString pdf = QDir(dir.path()).filePath("p.pdf");
    // The tool is started directly with QProcess so that the changed environment applies to it.
    process.start(QStringLiteral(QUORIL_TOOL_PATH),
                  {"render", "programme", "--from", "2024-06-12", "--weeks", "2", "--out", pdf,
                   "--dir", dir.path(), "--today", "2024-06-12"});
    QVERIFY(process.waitForFinished(180000));
    QCOMPARE(process.exitCode(), 0);
    // stderr must be completely empty, not just free of errors.
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // Hidden entries are listed too, so the private runtime folder or any file left in TMPDIR
    // would show up here.
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
  }

  // A file that cannot be written is a failure while working.
  void unwritableOut() {
    QTemporaryDir dir;
    // Neither parent folder exists, so the PDF cannot be created.
    const QString out = QDir(dir.path()).filePath("missing/folder/p.pdf");
    const ToolRun run = RunTool({"render", "programme", "--from", "2024-06-12", "--weeks", "2",
                                 "--out", out, "--dir", dir.path(), "--today", "2024-06-12"});
    // Exit code 1 marks a failure during work, as opposed to 2 for a rejected command line. The
    // message must name the file.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("p.pdf"));
  }
};

QUORIL_TEST_MAIN(RenderTest)
#include "test_render.moc"
