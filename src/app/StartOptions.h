#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. It is read before the
// application object exists, so that --help and --version work without a
// display; Qt's own options (-platform, -style, ...) are left to Qt.
struct StartOptions {
  enum class Action { Run, Help, Version, Error };
  // Where the data files are: the directory the program is started in,
  // one given with --dir, or the user's data folder (the installed
  // launcher passes --user-data).
  enum class Folder { Current, Given, UserData };

  Action action = Action::Run;
  Folder folder = Folder::Current;
  QString directory; // with Folder::Given
  QString error;     // with Action::Error

  // arguments: the command line without the program's name.
  static StartOptions Parse(const QStringList &arguments);
  static QString Usage();
  static QString VersionText();
};

// The data directory the options name, absolute, created when missing.
// Empty, with a message in *error, when it cannot be used.
QString PrepareDataDirectory(const StartOptions &options, QString *error);
// The user's data folder: ~/.local/share/quoril unless XDG_DATA_HOME says
// otherwise.
QString UserDataDirectory();
