#include "app/MainFrame.h"
#include "app/MessageBoxPrompter.h"
#include "app/WindowTitle.h"
#include "store/QrDoc.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quoril"));
  QApplication::setApplicationDisplayName(ApplicationTitle());

  // The data files live in the directory the program is started in.
  const QString dataDirectory = QDir::currentPath();
  MessageBoxPrompter prompter;
  DocumentSetup setup;
  setup.today = QDate::currentDate();
  setup.dataDirectory = dataDirectory;
  setup.settingsPath = QDir(dataDirectory).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  CQrDoc doc(setup);
  doc.ReadFonts(false);

  CMainFrame frame(doc);
  prompter.SetParent(&frame);
  frame.show();
  const int result = app.exec();
  // The report fonts are the one thing written at exit.
  doc.WriteFonts();
  return result;
}
