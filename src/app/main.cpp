#include "app/CommandHandlers.h"
#include "app/DialogSizes.h"
#include "app/MainFrame.h"
#include "app/MessageBoxPrompter.h"
#include "app/QtTranslations.h"
#include "app/StartOptions.h"
#include "app/WindowPlacement.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRecovery.h"
#include "store/QrDoc.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {

QStringList ArgumentsOf(int argc, char *argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// --help, --version and bad arguments are answered before any window
// system is needed; -1 means run.
int AnswerWithoutWindows(const StartOptions &options) {
  switch (options.action) {
  case StartOptions::Action::Help:
    std::fputs(qPrintable(StartOptions::Usage()), stdout);
    return 0;
  case StartOptions::Action::Version:
    std::fputs(qPrintable(StartOptions::VersionText()), stdout);
    return 0;
  case StartOptions::Action::Error:
    std::fprintf(stderr, "quoril: %s\n(quoril --help seçenekleri gösterir)\n",
                 qPrintable(options.error));
    return 2;
  case StartOptions::Action::Run:
    break;
  }
  return -1;
}

// With QUORIL_QUIT_WHEN_SHOWN set (the start-up benchmark), the program
// says "shown" on stdout once the main window has been painted the first
// time, and ends as if the window were closed.
class QuitWhenShown : public QObject {
public:
  explicit QuitWhenShown(QWidget &window) : window(window) {
    if (qEnvironmentVariableIsSet("QUORIL_QUIT_WHEN_SHOWN"))
      qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == &window) {
      qApp->removeEventFilter(this);
      // After the rest of this paint, which draws the whole window.
      QTimer::singleShot(0, qApp, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

private:
  QWidget &window;
};

} // namespace

int main(int argc, char *argv[]) {
  // No organisation name: the user's data folder is ~/.local/share/quoril.
  QCoreApplication::setApplicationName(QStringLiteral("quoril"));
  const StartOptions options = StartOptions::Parse(ArgumentsOf(argc, argv));
  if (const int answered = AnswerWithoutWindows(options); answered >= 0)
    return answered;

  // Said on stderr before a display is needed, then in a message box for a
  // start from the desktop's menu.
  QString error;
  const QString dataDirectory = PrepareDataDirectory(options, &error);
  if (dataDirectory.isEmpty())
    std::fprintf(stderr, "quoril: %s\n", qPrintable(error));

  QApplication app(argc, argv);
  // No display name: the window system would add it to every title with a
  // separator of its own; our titles carry the program's name themselves.
  // The launcher's name, the program's AppStream id, lets the desktop match
  // the window with its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quoril.Quoril"));
  InstallQtTranslations(app);
  CMessageBoxPrompter prompter;
  if (dataDirectory.isEmpty()) {
    prompter.ShowMessage(error);
    return 2;
  }
  // The data directory is the working directory, as for a start from it.
  QDir::setCurrent(dataDirectory);
  // A restore cut off last time is undone or finished before anything is
  // read, so the program never works on a mix of two data sets.
  const ExchangeResult recovered = RestoreRecovery::Run(FileActions::Plain(), dataDirectory);
  if (!recovered.message.isEmpty())
    prompter.ShowMessage((QStringList{recovered.message} << recovered.notes).join(u'\n'));
  if (!recovered.Done())
    return 2;

  DocumentSetup setup;
  setup.today = QDate::currentDate();
  setup.dataDirectory = dataDirectory;
  setup.settingsPath = QDir(dataDirectory).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  CQrDoc doc(setup);
  doc.ReadFonts(false);

  CMainFrame frame(doc);
  InstallCommandHandlers(frame, DialogRunner::Modal());
  prompter.SetParent(&frame);
  // Window placement is the user's, not the data's: it is kept in the
  // user's configuration, apart from quoril.INI.
  QSettings windowSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quoril"),
                           QStringLiteral("quoril"));
  CWindowMemory windowMemory(windowSettings);
  windowMemory.Restore(frame);
  CDialogSizes dialogSizes(windowSettings);
  app.installEventFilter(&dialogSizes);
  const QuitWhenShown quitWhenShown(frame);
  // A data folder without any congregation: the first day's welcome.
  frame.ShowFirstStart(DialogRunner::Modal());
  frame.show();
  const int result = app.exec();
  windowMemory.Save(frame);
  // The report fonts are the one thing written at exit.
  doc.WriteFonts();
  return result;
}
