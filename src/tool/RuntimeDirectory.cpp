#include "tool/RuntimeDirectory.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

PrivateRuntimeDirectory::PrivateRuntimeDirectory() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    return;
  // mkdtemp makes the folder readable and writable by the user alone, as
  // Qt requires of a runtime directory.
  QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/quoril-tool-runtime-XXXXXX";
  if (!mkdtemp(pattern.data()))
    return;
  path = pattern;
  qputenv("XDG_RUNTIME_DIR", path);
}

PrivateRuntimeDirectory::~PrivateRuntimeDirectory() {
  if (path.isEmpty())
    return;
  qunsetenv("XDG_RUNTIME_DIR");
  // Anything Qt left there (a socket, a lock) goes with it.
  QDir(QFile::decodeName(path)).removeRecursively();
}
