#pragma once

#include <QByteArray>

// Qt asks for the user's runtime directory when a GUI application starts
// and, when XDG_RUNTIME_DIR is unset (cron, CI, a plain ssh session),
// warns on stderr before making one of its own. A command that draws sets
// a private one for its run instead, so that stderr carries only the
// command's own messages; the folder is removed when the command ends.
class PrivateRuntimeDirectory {
public:
  PrivateRuntimeDirectory();
  ~PrivateRuntimeDirectory();
  PrivateRuntimeDirectory(const PrivateRuntimeDirectory &) = delete;
  PrivateRuntimeDirectory &operator=(const PrivateRuntimeDirectory &) = delete;

private:
  QByteArray path; // empty when the user's own was kept or none could be made
};
