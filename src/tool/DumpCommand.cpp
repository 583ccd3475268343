/*
 * Builds the output of the "dump" command. RunDump reads the options and refuses when any file in
 * the data directory is unreadable. It then opens the document the way start-up does and writes
 * one indented JSON object to standard output. DumpDocument assembles that object from the date
 * fields and the table helpers. DumpSchedule and DumpSpeakers add their keys straight into the
 * object instead of returning a value.
 */
#include "tool/DumpCommand.h"

#include "store/QrDoc.h"
#include "tool/DumpMasterData.h"
#include "tool/DumpSchedule.h"
#include "tool/DumpSettings.h"
#include "tool/DumpSpeakers.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdio>

QJsonObject DumpDocument(const CQrDoc &doc) {
  QJsonObject out;
  // An out-of-range year, month or day makes an invalid QDate, whose ISO string is empty.
  out[QStringLiteral("today")] =
      QDate(doc.todayYear, doc.todayMonth, doc.todayDay).toString(Qt::ISODate);
  out[QStringLiteral("windowFirst")] = doc.windowFirst;
  out[QStringLiteral("todayWeek")] = doc.todayWeek;
  out[QStringLiteral("consoleWeek")] = doc.todayWeek; // where a console opens
  out[QStringLiteral("languageCode")] = doc.languageCode;
  out[QStringLiteral("settings")] = DumpSettings(doc);
  DumpSchedule(doc, out);
  DumpSpeakers(doc, out);
  out[QStringLiteral("congregations")] = DumpCongregations(doc);
  out[QStringLiteral("talks")] = DumpTalks(doc);
  out[QStringLiteral("topics")] = DumpTopics(doc);
  out[QStringLiteral("circuits")] = DumpCircuits(doc);
  out[QStringLiteral("hosts")] = DumpHosts(doc);
  return out;
}

int RunDump(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments, {QStringLiteral("dir"), QStringLiteral("today")});
  DataOptions data;
  // Option errors and unreadable files both end with status 2; only a written dump returns 0.
  if (const QString error = ReadCommandOptions(options, data); !error.isEmpty()) {
    std::fprintf(stderr, "quoril-tool dump: %s\n", qPrintable(error));
    return 2;
  }
  // The program would refuse every write to such a file; a dump of it would
  // show a table that is not what the file holds.
  const QStringList unreadable = DataDirectory::UnreadableFiles(data.dir);
  for (const QString &path : unreadable)
    std::fprintf(stderr, "quoril-tool dump: %s\n",
                 qPrintable(DataDirectory::UnreadableMessage(QDir::toNativeSeparators(path))));
  if (!unreadable.isEmpty())
    return 2;
  const CQrDoc doc(ToolDocumentSetup(data.dir, data.today));
  // The document is only read here, which lets it stay const; the JSON bytes are written as they
  // are, with no added newline.
  const QByteArray json = QJsonDocument(DumpDocument(doc)).toJson(QJsonDocument::Indented);
  std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
  return 0;
}
