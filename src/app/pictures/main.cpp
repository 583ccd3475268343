// Draws the pictures of the help pages from the program itself: each
// window is opened off-screen on the sample data and saved as a PNG.
// scripts/help-pictures.sh builds and runs it.

#include "SampleData.h"
#include "app/BackupDlg.h"
#include "app/CommandHandlers.h"
#include "app/ConsoleCommands.h"
#include "app/FirstStartPage.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "console/ConsoleDlg.h"
#include "console/ConsolePages.h"
#include "console/LocalTalksPage.h"
#include "editors/BrotherListDlg.h"
#include "editors/OptionsDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "reports/ProgrammeReport.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Nothing is asked while the pictures are made; a message is only shown.
class QuietPrompter : public Prompter {
public:
  // Logged on stderr, which keeps stdout for the list of written files that main prints at the
  // end; nothing is shown in a window.
  void ShowMessage(const QString &text) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  // Every question is answered no, so no step that asks for confirmation goes ahead while the
  // pictures are made, and the question is still logged.
  bool AskYesNo(const QString &text) override {
    std::fprintf(stderr, "question (no): %s\n", qPrintable(text));
    return false;
  }
};

// Gathers the pictures of one folder: ok turns false at the first failed picture and stays false,
// and written holds each saved path in order.
struct Output {
  explicit Output(const QString &path) : dir(path) {}
  QDir dir;
  bool ok = true;
  QStringList written;

  // The window is shown and activated so that it is painted as a user would see it. A null grab or
  // a failed save is logged, clears ok and leaves written as it was, and later saves still go on.
  void Save(QWidget &window, const QString &name) {
    window.show();
    window.activateWindow();
    // Layouts settle and lists fill on their first showing.
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    const QPixmap picture = window.grab();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path, "PNG")) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ok = false;
      return;
    }
    written << path;
  }
};

// Opens a document the same way the program's own start-up does, with quoril.INI inside the given
// folder, so the pictures use that folder's settings.
std::unique_ptr<CQrDoc> OpenDocument(const QString &dir, QDate today, Prompter &prompter) {
  DocumentSetup setup;
  setup.today = today;
  setup.dataDirectory = dir;
  setup.settingsPath = QDir(dir).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  auto doc = std::make_unique<CQrDoc>(setup);
  doc->ReadFonts(false);
  return doc;
}

// Every dialog is rejected at once and every file or folder chooser returns an empty path, so a
// dialog opened from a window being pictured returns without waiting for a user.
DialogRunner NoDialogs() {
  DialogRunner runner;
  runner.run = [](QDialog &) { return int(QDialog::Rejected); };
  runner.chooseFile = [](QWidget *, const FileChoice &) { return QString(); };
  runner.chooseFolder = runner.chooseFile;
  runner.chooseSaveFile = runner.chooseFile;
  return runner;
}

// The welcome needs a folder without any congregation, so it is drawn on an empty temporary folder
// that is removed when this returns; a name and a time are typed in so the picture shows a filled
// form.
void WelcomePictures(Output &out, QDate today, Prompter &prompter) {
  QTemporaryDir empty;
  auto doc = OpenDocument(empty.path(), today, prompter);
  CMainFrame frame(*doc);
  InstallCommandHandlers(frame, DialogRunner::Modal());
  frame.ShowFirstStart(NoDialogs(), [](const QString &) { return false; });
  frame.FirstStart()->nameEdit->setText(QStringLiteral("Merkez"));
  frame.FirstStart()->timeOddEdit->setText(QStringLiteral("10:00"));
  out.Save(frame, QStringLiteral("first-start"));
}

// Each page gets a fresh sheet, and the planning is moved back to today's week before each one, so
// every picture starts from the same week.
void ConsolePictures(Output &out, CQrDoc &doc, CMainFrame &frame, const QString &shots) {
  using namespace ConsolePages;
  const DialogRunner runner = NoDialogs();
  const struct {
    Page page;
    const char *name;
  } pages[] = {{Summary, "console-summary"},
               {LocalTalks, "console-local"},
               {Chairmen, "console-chairmen"},
               {Outgoing, "console-outgoing"},
               {Events, "console-events"}};
  for (const auto &page : pages) {
    frame.Planning().MoveTo(doc.TodayWeek());
    CConsoleDlg sheet(doc, runner, &frame);
    AddConsolePages(sheet, doc, frame.Planning(), runner);
    sheet.SetActivePage(Index(page.page, doc.settings));
    out.Save(sheet, QString::fromLatin1(page.name));
    // The pickers are built from the local-talks page's own inputs, and are saved only on that
    // page's turn of the loop.
    if (page.page == LocalTalks) {
      const auto *local =
          static_cast<CLocalTalksPage *>(sheet.Page(Index(LocalTalks, doc.settings)));
      CTalkPickerDlg talks(doc, local->Logic().TalkInput(), runner, &sheet);
      out.Save(talks, QStringLiteral("talk-picker"));
      CSpeakerPickerDlg speakers(doc, local->Logic().SpeakerInput(), runner, &sheet);
      out.Save(speakers, QStringLiteral("speaker-picker"));
    }
    // Made only when --shots names a folder. The pictures go there through their own Output, whose
    // result and paths are then merged into out, so a failure there still fails the run.
    if (page.page == Summary && !shots.isEmpty()) {
      // F1 in the console, as a user presses it: the help window beside it.
      QWidget *focus = sheet.focusWidget() ? sheet.focusWidget() : &sheet;
      QTest::keyClick(focus, Qt::Key_F1);
      CHelpWindow *help = frame.Help();
      QApplication::processEvents();
      Output review(shots);
      review.Save(sheet, QStringLiteral("f1-console-sheet"));
      review.Save(*help, QStringLiteral("f1-console-help"));
      help->hide();
      out.ok = out.ok && review.ok;
      out.written << review.written;
    }
    sheet.hide();
  }
}

} // namespace

// Exits with 2 for bad arguments, and with 1 when a folder cannot be made, the sample cannot be
// written or any picture fails.
int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quoril-help-pictures"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Draws the help pictures from the program."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the PNGs go"));
  parser.addOption({QStringLiteral("today"), QStringLiteral("the sample's today"),
                    QStringLiteral("YYYY-MM-DD"), QStringLiteral("2026-02-02")});
  parser.addOption({QStringLiteral("shots"),
                    QStringLiteral("also F1 in the console, for review, into this folder"),
                    QStringLiteral("folder")});
  parser.process(app);
  if (parser.positionalArguments().size() != 1)
    parser.showHelp(2);
  // --today has a default, so two runs draw the same sample; a text not in ISO form gives an
  // invalid date and exit code 2.
  const QDate today = QDate::fromString(parser.value(QStringLiteral("today")), Qt::ISODate);
  if (!today.isValid()) {
    std::fprintf(stderr, "--today wants YYYY-MM-DD\n");
    return 2;
  }
  Output out(parser.positionalArguments().front());
  // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
  // already exists.
  if (!out.dir.mkpath(QStringLiteral(".")))
    return 1;
  const QString shots = parser.value(QStringLiteral("shots"));
  if (!shots.isEmpty() && !QDir().mkpath(shots))
    return 1;

  QuietPrompter prompter;
  QTemporaryDir sample;
  QString error;
  // The sample is written into a temporary folder that is removed at exit; any result but Written
  // stops the run before any picture is drawn.
  if (WriteSampleData(SampleParameters::Demo(), sample.path(), today, 1, &error) !=
      SampleResult::Written) {
    std::fprintf(stderr, "sample: %s\n", qPrintable(error));
    return 1;
  }

  // The welcome comes first, on a document of its own, before the sample document is opened.
  WelcomePictures(out, today, prompter);
  auto doc = OpenDocument(sample.path(), today, prompter);
  CMainFrame frame(*doc);
  InstallCommandHandlers(frame, DialogRunner::Modal());
  out.Save(frame, QStringLiteral("panel"));
  ConsolePictures(out, *doc, frame, shots);

  CBrotherListDlg brothers(*doc, BrotherListInput{}, NoDialogs(), &frame);
  out.Save(brothers, QStringLiteral("brothers"));
  COptionsDlg options(*doc, NoDialogs(), &frame);
  out.Save(options, QStringLiteral("options"));
  CBackupDlg backup(*doc, CBackupLogic::Mode::Backup, NoDialogs(), &frame);
  out.Save(backup, QStringLiteral("backup"));

  // The report picture needs the frame's view; when none is found, the picture is skipped without
  // clearing ok. The resize gives the report picture a fixed size.
  if (auto *view = frame.findChild<CQrView *>()) {
    view->ShowReport(ReportType::Programme,
                     std::make_unique<CProgrammeReport>(*doc, doc->TodayWeek() + 1, 8));
    frame.resize(900, 700);
    out.Save(frame, QStringLiteral("report-programme"));
  }
  // Only the files actually written are printed, one path per line.
  for (const QString &path : std::as_const(out.written))
    std::printf("%s\n", qPrintable(path));
  return out.ok ? 0 : 1;
}
