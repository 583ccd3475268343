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

const char usage[] =
    "usage: quoril-tool dump [--dir DIR] [--today YYYY-MM-DD]\n"
    "       quoril-tool sample --size demo|large|limit --dir DIR [--today YYYY-MM-DD] "
    "[--seed N]\n"
    "       quoril-tool talks import FILE [--dir DIR] [--dry-run]\n"
    "       quoril-tool backup --to FOLDER [--maps] [--dir DIR] [--today YYYY-MM-DD]\n"
    "       quoril-tool restore --backup BACKUPFOLDER [--dir DIR]\n"
    "       quoril-tool package export --congregation KEY --out FILE [--dir DIR] "
    "[--today YYYY-MM-DD]\n"
    "       quoril-tool package import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run] "
    "[--no-namesakes]\n"
    "       quoril-tool export-programme --from YYYY-MM-DD --weeks N --out FILE [--dir DIR] "
    "[--today YYYY-MM-DD]\n"
    "       quoril-tool render programme --from YYYY-MM-DD --weeks N --out FILE.pdf [--dir DIR] "
    "[--today YYYY-MM-DD]\n"
    "       quoril-tool render "
    "local-speakers|talk-speakers|coordinators|yearly-talks|speaker-talks "
    "[--congregation KEY] [--circuit KEY] --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]\n"
    "       quoril-tool render outgoing-notice|incoming-letter|local-talk-form|readers|"
    "exchange-list|brother-duties|incoming-speakers|outgoing-speakers|open-invitations ... "
    "(their options: "
    "quoril-tool render)\n"
    "       quoril-tool ics (--brother KEY | --congregation) [--from YYYY-MM-DD --weeks N] "
    "--out FILE.ics [--dir DIR] [--today YYYY-MM-DD]\n"
    "       quoril-tool csv export congregations|brothers --out FILE [--dir DIR]\n"
    "       quoril-tool csv import congregations|brothers FILE [--dir DIR] [--dry-run]\n"
    "       quoril-tool substitute --week YYYY-MM-DD (--brother KEY | --undo) [--dir DIR] "
    "[--today YYYY-MM-DD]\n"
    "       quoril-tool sheet import FILE.pdf [--dir DIR] [--today YYYY-MM-DD] [--dry-run]\n"
    "       quoril-tool sheet export --congregation KEY --out FILE.pdf [--dir DIR] "
    "[--today YYYY-MM-DD]\n";

} // namespace

int main(int argc, char *argv[]) {
  // Drawing needs a GUI application; only render gets one, on the
  // offscreen platform, so no other command needs a display.
  if (argc > 1 && qstrcmp(argv[1], "render") == 0) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateRuntimeDirectory runtimeDirectory;
    QGuiApplication app(argc, argv);
    return RunRender(QCoreApplication::arguments().mid(2));
  }
  // A speaker sheet's pages are drawn too (the options may stand before
  // the verb, so the whole command gets one).
  if (argc > 1 && qstrcmp(argv[1], "sheet") == 0) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateRuntimeDirectory runtimeDirectory;
    QGuiApplication app(argc, argv);
    return RunSheet(QCoreApplication::arguments().mid(2));
  }
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  const QString command = arguments.takeFirst();
  if (command == u"--help" || command == u"-h" || command == u"help") {
    std::fputs(usage, stdout);
    return 0;
  }
  if (command == u"dump")
    return RunDump(arguments);
  if (command == u"sample")
    return RunSample(arguments);
  if (command == u"talks")
    return RunTalks(arguments);
  if (command == u"backup")
    return RunBackup(arguments);
  if (command == u"restore")
    return RunRestore(arguments);
  if (command == u"package")
    return RunPackage(arguments);
  if (command == u"export-programme")
    return RunExportProgramme(arguments);
  if (command == u"ics")
    return RunIcs(arguments);
  if (command == u"csv")
    return RunCsv(arguments);
  if (command == u"substitute")
    return RunSubstitute(arguments);
  if (command == u"sheet")
    return RunSheet(arguments);
  std::fprintf(stderr, "quoril-tool: unknown command \"%s\"\n%s", qPrintable(command), usage);
  return 2;
}
