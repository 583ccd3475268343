/*
 * Runs one quoril-tool command chosen by the first argument, passing it the remaining arguments,
 * and prints usage text built from the same command table. A command whose row has draws set is
 * started under a QGuiApplication on the offscreen platform. Every other command, and the help,
 * empty and unknown cases, runs under a plain QCoreApplication.
 */
#include "tool/BackupCommand.h"
#include "tool/CsvCommand.h"
#include "tool/DumpCommand.h"
#include "tool/IcsCommand.h"
#include "tool/PackageCommand.h"
#include "tool/ProgrammeCommand.h"
#include "tool/RenderCommand.h"
#include "tool/RuntimeDirectory.h"
#include "tool/SampleCommand.h"
#include "tool/SheetCommand.h"
#include "tool/SubstituteCommand.h"
#include "tool/TalksCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

// One row a command: its name, its forms for the usage text (one a line,
// each written after "quoril-tool "), what runs it with the arguments
// after its name, and whether it draws (it then gets a GUI application on
// the offscreen platform, so no other command needs a display).
struct ToolCommand {
  const char *name;
  const char *usage;
  int (*run)(const QStringList &arguments);
  // Rows that give only three values leave this false, so they run without a GUI application.
  bool draws = false;
};

const ToolCommand commands[] = {
    {"dump", "dump [--dir DIR] [--today YYYY-MM-DD]", RunDump},
    {"sample", "sample --size demo|large|limit --dir DIR [--today YYYY-MM-DD] [--seed N]",
     RunSample},
    {"talks", "talks import FILE [--dir DIR] [--dry-run]", RunTalks},
    {"backup", "backup --to FOLDER [--maps] [--dir DIR] [--today YYYY-MM-DD]", RunBackup},
    {"restore", "restore --backup BACKUPFOLDER [--dir DIR]", RunRestore},
    {"package",
     "package export --congregation KEY --out FILE [--dir DIR] [--today YYYY-MM-DD]\n"
     "package import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run] [--no-namesakes]",
     RunPackage},
    {"export-programme",
     "export-programme --from YYYY-MM-DD --weeks N --out FILE [--dir DIR] [--today YYYY-MM-DD]",
     RunExportProgramme},
    {"render",
     "render programme --from YYYY-MM-DD --weeks N --out FILE.pdf [--dir DIR] "
     "[--today YYYY-MM-DD]\n"
     "render local-speakers|talk-speakers|coordinators|yearly-talks|speaker-talks "
     "[--congregation KEY] [--circuit KEY] --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]\n"
     "render outgoing-notice|incoming-letter|local-talk-form|readers|exchange-list|"
     "brother-duties|incoming-speakers|outgoing-speakers|open-invitations ... (their options: "
     "quoril-tool render)",
     RunRender, true},
    {"ics",
     "ics (--brother KEY | --congregation) [--from YYYY-MM-DD --weeks N] --out FILE.ics "
     "[--dir DIR] [--today YYYY-MM-DD]",
     RunIcs},
    {"csv",
     "csv export congregations|brothers --out FILE [--dir DIR]\n"
     "csv import congregations|brothers FILE [--dir DIR] [--dry-run]",
     RunCsv},
    {"substitute",
     "substitute --week YYYY-MM-DD (--brother KEY | --undo) [--dir DIR] [--today YYYY-MM-DD]",
     RunSubstitute},
    {"sheet",
     "sheet import FILE.pdf [--dir DIR] [--today YYYY-MM-DD] [--dry-run]\n"
     "sheet export --congregation KEY --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]",
     RunSheet, true},
};

const ToolCommand *FindCommand(const char *name) {
  // The match is exact and the scan is linear; if two rows share a name, the earlier row wins.
  for (const ToolCommand &command : commands)
    if (qstrcmp(command.name, name) == 0)
      return &command;
  return nullptr;
}

// Every form of every command, in the table's order.
QByteArray Usage() {
  QByteArray usage;
  for (const ToolCommand &command : commands)
    for (const QByteArray &form : QByteArray(command.usage).split('\n'))
      usage += (usage.isEmpty() ? "usage: " : "       ") + QByteArray("quoril-tool ") + form + '\n';
  return usage;
}

} // namespace

int main(int argc, char *argv[]) {
  // The command is looked up from raw argv before any application object exists, because the
  // platform variable below must be set before QGuiApplication is built.
  const ToolCommand *command = argc > 1 ? FindCommand(argv[1]) : nullptr;
  if (command && command->draws) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so it lives for the whole run and is destroyed after the
    // application is.
    const PrivateRuntimeDirectory runtimeDirectory;
    QGuiApplication app(argc, argv);
    // mid(2) drops the program path and the command name. This path never reaches the help or
    // usage checks below.
    return command->run(QCoreApplication::arguments().mid(2));
  }
  QCoreApplication app(argc, argv);
  // Drops the program path, so the first element is the command name.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fputs(Usage().constData(), stderr);
    return 2;
  }
  const QString name = arguments.first();
  // Help asked for on purpose goes to stdout with status 0. With no arguments, the same text goes
  // to stderr with status 2.
  if (name == u"--help" || name == u"-h" || name == u"help") {
    std::fputs(Usage().constData(), stdout);
    return 0;
  }
  // This was found from argv[1], which is the same word as name.
  if (command)
    return command->run(arguments.mid(1));
  std::fprintf(stderr, "quoril-tool: unknown command \"%s\"\n%s", qPrintable(name),
               Usage().constData());
  return 2;
}
