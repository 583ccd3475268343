#pragma once

#include "store/QrDoc.h"
#include "tool/StderrPrompter.h"

#include <QDir>

// What the companion's commands open: the data directory with its
// quoril.INI, as the program opens it at start-up, with messages on stderr.
inline DocumentSetup ToolDocumentSetup(const QString &dir, const QDate &today) {
  static StderrPrompter prompter; // it keeps nothing between messages
  DocumentSetup setup;
  setup.today = today;
  setup.dataDirectory = dir;
  setup.settingsPath = QDir(dir).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  return setup;
}
