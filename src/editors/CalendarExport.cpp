/*
 * Exports assignments to an iCalendar file. Each public call asks CCalendarEntries for the entries
 * of one case (a brother's next 26 weeks, one outgoing slot, or the visiting talk of a week)
 * together with the brother whose name proposes the file name, and passes both to Save. Save shows
 * a message and asks for no file when there is nothing to export. It asks the runner for a path,
 * adds .ics when no suffix was typed, writes through CalendarFile with the clock's stamp and the
 * file actions, and confirms the written path.
 */
#include "editors/CalendarExport.h"

#include "calendar/CalendarEntries.h"
#include "calendar/CalendarFile.h"
#include "exchange/FileActions.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The brother's name as a file name: no separators or other characters
// that file systems refuse.
QString FileNameFor(const QString &name) {
  QString text = name.trimmed();
  // For example, "Ali/Veli" becomes "Ali_Veli.ics", and a name that is empty after trimming gives
  // "takvim.ics".
  for (QChar &c : text)
    if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
      c = u'_';
  return (text.isEmpty() ? QStringLiteral("takvim") : text) + QStringLiteral(".ics");
}

} // namespace

CCalendarExport::CCalendarExport(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : files(&FileActions::Plain()), doc(doc), runner(std::move(runner)), parent(parent) {}

bool CCalendarExport::ExportBrother(std::uint16_t key) {
  CCalendarEntries calendar(doc);
  return Save(calendar.ForBrother(key, doc.TodayWeek(), BrotherWeeks), key);
}

bool CCalendarExport::ExportOutgoing(CWeek of, int slot) {
  CCalendarEntries calendar(doc);
  const WeekRecord week = doc.GetWeek(of);
  // A slot outside 0..5 is not looked up in the week's outgoing keys; key 0 is used for the file
  // name.
  const std::uint16_t key = slot >= 0 && slot < 6 ? week.outSpeakerKeys[slot] : 0;
  return Save(calendar.ForOutgoing(of, slot), key);
}

bool CCalendarExport::ExportIncoming(CWeek week) {
  CCalendarEntries calendar(doc);
  return Save(calendar.ForLocalTalk(week), doc.GetWeek(week).speakerKey);
}

bool CCalendarExport::Save(const std::vector<CalendarEntry> &entries, std::uint16_t speakerKey) {
  if (entries.empty()) {
    doc.Prompts().ShowMessage(QStringLiteral("Takvime aktarılacak bir görev yok."));
    return false;
  }
  // The proposed file lies in the document's directory and is named after the brother, first name
  // first (style 0).
  const QString proposed =
      QDir(doc.Files().Directory())
          .filePath(FileNameFor(doc.Speakers().SpeakerNameByKey(speakerKey, 0)));
  QString path = runner.chooseSaveFile
                     ? runner.chooseSaveFile(parent, {QStringLiteral("Takvime Aktar"), proposed,
                                                      QStringLiteral("iCalendar (*.ics)")})
                     : QString();
  // An empty path means either that the runner has no save-file chooser or that the user
  // cancelled; both end the export without a message.
  if (path.isEmpty())
    return false;
  // A path typed without a suffix gets .ics; a path with any other suffix is kept as typed.
  if (QFileInfo(path).suffix().isEmpty())
    path += QStringLiteral(".ics");
  if (!CalendarFile::Write(doc, entries, clock(), path, *files))
    return false;
  doc.Prompts().ShowMessage(QStringLiteral("Takvim dosyası yazıldı:\n\n%1")
                                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
  return true;
}
