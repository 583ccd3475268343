/*
 * Reads the command line into StartOptions, gives the help and version texts, and turns the chosen
 * folder into a usable absolute data directory. Parse walks the words once. Help or version ends
 * it at once. --dir and --user-data may choose the folder only once. Qt's own options are skipped
 * together with their values, and any other word is an error. PrepareDataDirectory reads the
 * folder and directory that Parse set, falling back to the current directory.
 */
#include "app/StartOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Qt's command-line options, which Qt takes out of the arguments when the
// application object is created; Qt accepts them with one dash or two.
const char *const qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "session",
    "name",
    "title",
    "visual",
};
// Qt options that take no value, skipped on their own.
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Exact, case-sensitive match of the name without its dashes.
template <std::size_t N> bool Listed(const char *const (&list)[N], const QString &name) {
  for (const char *entry : list)
    if (name == QLatin1String(entry))
      return true;
  return false;
}

// All fields other than action and error keep their defaults.
StartOptions Failed(const QString &message) {
  StartOptions options;
  options.action = StartOptions::Action::Error;
  options.error = message;
  return options;
}

} // namespace

StartOptions StartOptions::Parse(const QStringList &arguments) {
  StartOptions options;
  bool folderChosen = false;
  // A second choice returns false, so giving --dir twice also fails, with the same message as
  // --dir together with --user-data.
  const auto chooseFolder = [&](Folder folder, const QString &directory) {
    if (folderChosen)
      return false;
    folderChosen = true;
    options.folder = folder;
    options.directory = directory;
    return true;
  };
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &word = arguments[i];
    // Returns at once, so later words are not checked: "--help --bogus" is Help, while "--bogus
    // --help" fails at --bogus.
    if (word == u"-h" || word == u"--help") {
      options.action = Action::Help;
      return options;
    }
    if (word == u"--version") {
      options.action = Action::Version;
      return options;
    }
    if (word == u"--dir" || word.startsWith(u"--dir=")) {
      // mid(6) skips "--dir=". For a bare "--dir" it is empty and the next word is used, and
      // "--dir=" with nothing after it fails below.
      QString directory = word.mid(6);
      if (word == u"--dir") {
        if (i + 1 >= arguments.size())
          return Failed(QStringLiteral("--dir bir klasör adı ister"));
        // The next word is taken as it is, even when it starts with a dash.
        directory = arguments[++i];
      }
      if (directory.isEmpty())
        return Failed(QStringLiteral("--dir bir klasör adı ister"));
      if (!chooseFolder(Folder::Given, directory))
        return Failed(QStringLiteral("--dir ve --user-data birlikte verilemez"));
      continue;
    }
    if (word == u"--user-data") {
      if (!chooseFolder(Folder::UserData, QString()))
        return Failed(QStringLiteral("--dir ve --user-data birlikte verilemez"));
      continue;
    }
    // One or two leading dashes are dropped. A word with no dash matches none of the checks below
    // and fails as an unexpected argument.
    const QString name = word.startsWith(u"--") ? word.mid(2) : word.mid(1);
    if (word.startsWith(u'-') && Listed(qtFlags, name))
      continue;
    // The form "-style=fusion": the part before '=' is a listed option, so the whole word is
    // skipped.
    if (word.startsWith(u'-') && Listed(qtOptionsWithValue, name.section(u'=', 0, 0)) &&
        name.contains(u'='))
      continue;
    // The form "-style fusion": the next word is consumed as the value. A missing value is an
    // error.
    if (word.startsWith(u'-') && Listed(qtOptionsWithValue, name)) {
      if (++i >= arguments.size())
        return Failed(QStringLiteral("%1 bir değer ister").arg(word));
      continue;
    }
    // An unknown dashed word, such as "-dir" with one dash, is reported as an unknown option. Any
    // other word is reported as an unexpected argument.
    return Failed(word.startsWith(u'-') ? QStringLiteral("bilinmeyen seçenek: %1").arg(word)
                                        : QStringLiteral("beklenmeyen argüman: %1").arg(word));
  }
  return options;
}

QString StartOptions::Usage() {
  return QStringLiteral(
             "Kullanım: quoril [--dir KLASÖR | --user-data] [Qt seçenekleri]\n"
             "\n"
             "Umumi konuşmaları, konuşmacıları ve haftalık programı planlar. Veri dosyaları\n"
             "ve quoril.INI, programın başlatıldığı klasörde tutulur.\n"
             "\n"
             "  --dir KLASÖR   veri dosyalarını KLASÖR'de tutar (yoksa oluşturulur)\n"
             "  --user-data    veri dosyalarını kullanıcının veri klasöründe tutar:\n"
             "                 %1\n"
             "                 (menüdeki kısayol programı böyle başlatır)\n"
             "  -h, --help     bu yardımı gösterir\n"
             "  --version      sürümü gösterir\n")
      .arg(QDir::toNativeSeparators(UserDataDirectory()));
}

QString StartOptions::VersionText() {
  // The version macro must expand to a string literal, because QStringLiteral accepts only a
  // literal.
  return QStringLiteral("quoril %1\n").arg(QStringLiteral(QUORIL_VERSION));
}

// As QStandardPaths::AppDataLocation with no organisation name, whatever
// the application's name is.
QString UserDataDirectory() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // With no known data location, the result is empty, and PrepareDataDirectory reports it.
  return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("quoril"));
}

QString PrepareDataDirectory(const StartOptions &options, QString *error) {
  // With Folder::Current, the data directory is the process's working directory.
  QString path = QDir::currentPath();
  if (options.folder == StartOptions::Folder::Given)
    path = options.directory;
  else if (options.folder == StartOptions::Folder::UserData)
    path = UserDataDirectory();
  if (path.isEmpty()) {
    *error = QStringLiteral("Kullanıcının veri klasörü bulunamadı.");
    return {};
  }
  // Relative paths are resolved against the working directory. Symlinks are not resolved.
  path = QDir(path).absolutePath();
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  // Creation, with any missing parents, is tried only when nothing is at the path. A dangling
  // symlink is left alone and then fails the directory check.
  if (!info.exists() && !info.isSymLink() && !QDir().mkpath(path)) {
    *error = QStringLiteral("Veri klasörü oluşturulamadı: %1").arg(shown);
    return {};
  }
  // A fresh QFileInfo is needed because info was read before mkpath may have created the
  // directory.
  const QFileInfo made(path);
  if (!made.isDir()) {
    *error = QStringLiteral("Veri klasörü olarak verilen %1 bir klasör değil.").arg(shown);
    return {};
  }
  // The directory must be listable and enterable. Writability is not checked here.
  if (!made.isReadable() || !made.isExecutable()) {
    *error = QStringLiteral("Veri klasörü %1 okunamıyor.").arg(shown);
    return {};
  }
  return path;
}
