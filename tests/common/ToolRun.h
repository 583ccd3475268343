#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// One run of quoril-tool (built before the tests that use it).
struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

inline ToolRun RunTool(const QStringList &arguments) {
  QProcess process;
  process.start(QStringLiteral(QUORIL_TOOL_PATH), arguments);
  // Generous: the tests run again under the sanitizers on a busy machine.
  process.waitForFinished(180000);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
