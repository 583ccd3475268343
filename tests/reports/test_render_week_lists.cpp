/*
 * Renders week-based lists (local talk form, readers, incoming speakers) by running the tool on
 * one demo data set shared by all tests, and checks the extracted PDF text against CQrDoc.
 * initTestCase writes the set once through Demo::Write, and each later Render runs the tool into
 * the same directory with today pinned to 2024-06-12. Dates are matched in the short
 * month-day-year form through Demo::Date, and names through Demo::Name. A list with nothing to
 * show must render a page saying so, and bad limits or missing arguments must give exit code 2 and
 * no PDF.
 */
#include "PdfText.h"
#include "ScriptedPrompter.h"
#include "ToolRun.h"

#include "TestMain.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

// The demo set written once for the whole test, today 2024-06-12.
struct Demo {
  // Declared first so it outlives doc and the prompter.
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  std::unique_ptr<CQrDoc> doc;

  // Returns false and leaves doc null when the sample run fails, so initTestCase fails before any
  // test uses doc.
  bool Write() {
    if (RunTool({"sample", "--size", "demo", "--dir", dir.path(), "--today", "2024-06-12"})
            .exitCode != 0)
      return false;
    DocumentSetup setup{QDate(2024, 6, 12), dir.path(), QDir(dir.path()).filePath("quoril.INI"),
                        &prompter};
    doc = std::make_unique<CQrDoc>(setup);
    return true;
  }
  // The report's text, or empty when the companion failed.
  QString Render(const QStringList &report) const {
    const QString pdf = QDir(dir.path()).filePath("list.pdf");
    // Removing the last list first means PdfText can never read a PDF left over from an earlier
    // test.
    QFile::remove(pdf);
    const ToolRun run =
        RunTool(QStringList{"render"} + report +
                QStringList{"--out", pdf, "--dir", dir.path(), "--today", "2024-06-12"});
    return run.exitCode == 0 ? PdfText(pdf) : QString();
  }
  // Takes a zero-based week index, as the tests' loops use, and passes it to WeekNumber as the
  // index plus one.
  QString Date(int weekIndex) const {
    return doc->WeekDateText(WeekNumber(weekIndex + 1), DateFormat::ShortMonthDayYear);
  }
  QString Name(int key) const { return doc->Speakers().SpeakerNameByKey(key, 0); }
};

} // namespace

class RenderWeekListsTest : public QObject {
  Q_OBJECT

  Demo demo;

private slots:
  void initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext is missing: scripts/install-deps.sh installs poppler-utils");
    // Written once for the whole case; the tests only read it.
    QVERIFY(demo.Write());
  }

  // 40 weeks from the current one: every week's date, every visitor and
  // his congregation, on two pages.
  void localTalkForm() {
    const QString text = demo.Render({"local-talk-form", "--from", "2024-06-12", "--weeks", "40"});
    QVERIFY(text.startsWith(QStringLiteral("Yerel Konuşmalar")));
    // The title appears once per page, so two copies mean the 40 weeks take two pages.
    QCOMPARE(text.count(QStringLiteral("Yerel Konuşmalar")), 2);
    const CQrDoc &doc = *demo.doc;
    // Weeks todayWeek - 1 through todayWeek + 38 are exactly the 40 rendered.
    for (int w = doc.todayWeek - 1; w < doc.todayWeek + 39; ++w) {
      QCOMPARE(text.count(demo.Date(w)), 1);
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(w));
      if (week.speakerKey != 0)
        QVERIFY2(text.contains(demo.Name(week.speakerKey)), qPrintable(demo.Name(week.speakerKey)));
    }
  }

  // The readers from the week of today's date, in date order down the
  // left column and on down the right one.
  void readers() {
    // No --from is given; the list starts at the week of today's date.
    const QString text = demo.Render({"readers"});
    QVERIFY(text.startsWith(QStringLiteral("Gözcü Kulesi Okuyucuları")));
    const CQrDoc &doc = *demo.doc;
    int shown = 0;
    // Every date of the first 11 weeks is shown, whether or not the week has a reader.
    for (int w = doc.todayWeek - 1; w < doc.todayWeek + 10; ++w) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(w));
      QVERIFY2(text.contains(demo.Date(w)), qPrintable(demo.Date(w)));
      if (week.readerKey != 0) {
        QVERIFY2(text.contains(demo.Name(week.readerKey)), qPrintable(demo.Name(week.readerKey)));
        ++shown;
      }
    }
    QVERIFY(shown > 5);
  }

  // Eighteen weeks: each visitor with his talk and first telephone number.
  void incomingSpeakers() {
    const QString text =
        demo.Render({"incoming-speakers", "--from", "2024-06-12", "--weeks", "18"});
    QVERIFY(text.startsWith(QStringLiteral("Çağrılan Listesi - Gelen Konuşmacılar")));
    const CQrDoc &doc = *demo.doc;
    int visitors = 0;
    for (int w = doc.todayWeek - 1; w < doc.todayWeek + 17; ++w) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(w));
      if (week.speakerKey == 0)
        continue;
      QVERIFY2(text.contains(demo.Date(w)), qPrintable(demo.Date(w)));
      QVERIFY2(text.contains(demo.Name(week.speakerKey)), qPrintable(demo.Name(week.speakerKey)));
      QVERIFY(text.contains("Konuşma " + doc.TalkNumberText(week.talkNumber)));
      std::array<QString, 4> phones;
      // Only the first of the speaker's up to four numbers must appear.
      doc.SpeakerPhonesOfKey(week.speakerKey, phones);
      QVERIFY(text.contains(phones[0]));
      ++visitors;
    }
    QVERIFY(visitors > 10);
  }

  // A list with nothing to show is a page that says so, not a failure.
  void nothingToShow() {
    // This directory has no data set at all, and no --today is given. The tool still exits 0 and
    // draws the empty-list page.
    QTemporaryDir empty;
    const QString pdf = QDir(empty.path()).filePath("empty.pdf");
    const ToolRun run = RunTool({"render", "incoming-speakers", "--from", "2024-06-12", "--weeks",
                                 "18", "--out", pdf, "--dir", empty.path()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(PdfText(pdf).contains(QStringLiteral("Bu listede gösterilecek kayıt yok.")));
  }

  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    // 144 weeks is the limit for the form and 18 for incoming speakers; one more is rejected.
    QTest::newRow("form past 144 weeks")
        << QStringList{"local-talk-form", "--from", "2024-06-12", "--weeks", "145"};
    QTest::newRow("form without a start") << QStringList{"local-talk-form", "--weeks", "4"};
    QTest::newRow("incoming past 18 weeks")
        << QStringList{"incoming-speakers", "--from", "2024-06-12", "--weeks", "19"};
    QTest::newRow("incoming without weeks")
        << QStringList{"incoming-speakers", "--from", "2024-06-12"};
    // An empty --out value counts as having no output file.
    QTest::newRow("readers without out") << QStringList{"readers", "--out", ""};
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("x.pdf");
    // A row that brings its own --out keeps it; the others get x.pdf in the temporary directory.
    if (!arguments.contains("--out"))
      arguments << "--out" << pdf;
    const ToolRun run =
        RunTool(QStringList{"render"} + arguments + QStringList{"--dir", dir.path()});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(!QFile::exists(pdf));
  }
};

QUORIL_TEST_MAIN(RenderWeekListsTest)
#include "test_render_week_lists.moc"
