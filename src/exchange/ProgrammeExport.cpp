/*
 * Writes the programme for a run of weeks as tab-separated lines. Build starts from a fixed header
 * and adds one line per week, joining WeekFields with tabs and encoding it with RecordText.
 * WeekFields gathers the date, the local talk and speaker, the chairman, reader and host, six
 * outgoing slots of four fields each and the talk number, then blanks tabs and line ends in every
 * field. WriteTo writes the bytes atomically and reports a failure through the document;
 * ExportProgramme writes into the data directory and then shows where.
 */
#include "exchange/ProgrammeExport.h"

#include "store/AtomicFile.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>

namespace {

// Thirty-three column names in the order WeekFields fills them, followed by an empty line.
const char header[] =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk"
    "\r\n\r\n";

// A field may hold neither the separator nor a line end.
QString Field(QString text) {
  // Each character is replaced one for one, so the field's length is kept.
  for (QChar &c : text)
    if (c == u'\t' || c == u'\n' || c == u'\r')
      c = u' ';
  return text;
}

QString TalkNumber(const CQrDoc &doc, int number) {
  // Numbers outside 1 to 256, such as 0, give an empty field.
  return number >= 1 && number <= 256 ? doc.TalkNumberText(number) : QString();
}

const SpecialEventRecord *EventOfWeek(const CQrDoc &doc, CWeek week) {
  // The event position is one-based, with 0 for no event.
  const int position = doc.FindEventOfWeek(week);
  return position > 0 ? &doc.Events().Events()[std::size_t(position - 1)] : nullptr;
}

// bit is a bit position here, unlike EventKindBits, which is tested as a mask.
bool Has(const WeekRecord &week, int bit) { return week.flags & (1u << bit); }

} // namespace

QString CProgrammeExport::LocalTalkTitle(const CQrDoc &doc, const WeekRecord &week, CWeek of) {
  // A week with no event bits shows the name of its stored talk number.
  if (!(week.flags & WeekFlag::EventKindBits))
    return doc.TalkDisplayName(week.talkNumber, 0);
  const SpecialEventRecord *event = EventOfWeek(doc, of);
  QString text = event ? RecordText::Read(event->talkTitle) : QString();
  // An assembly takes the event's name over its title; other events take the title and fall back
  // to the name only when the title is empty.
  if (event && (text.isEmpty() || Has(week, WeekFlag::Assembly)))
    text = RecordText::Read(event->name);
  if (!text.isEmpty())
    return text;
  // Stock texts are the last resort, for no event or an event with neither text: assembly first,
  // then overseer visit, else special event.
  if (Has(week, WeekFlag::Assembly))
    return LoadText(TextId::Assembly);
  return LoadText(Has(week, WeekFlag::OverseerVisit) ? TextId::OverseerVisit
                                                     : TextId::SpecialEvent);
}

QString CProgrammeExport::LocalSpeaker(const CQrDoc &doc, const WeekRecord &week, CWeek of) {
  // Every week but an overseer's visit shows the stored speaker, in event weeks too.
  if (!Has(week, WeekFlag::OverseerVisit))
    return doc.Speakers().SpeakerNameByKey(week.speakerKey, 0);
  const SpecialEventRecord *event = EventOfWeek(doc, of);
  const QString name = event ? RecordText::Read(event->name) : QString();
  return name.isEmpty() ? LoadText(TextId::OverseerVisit) : name;
}

QStringList CProgrammeExport::WeekFields(const CQrDoc &doc, CWeek week) {
  const WeekRecord record = doc.GetWeek(week);
  const CSpeakerTable &speakers = doc.Speakers();
  const CCongregationTable &congregations = doc.Congregations();
  QStringList fields;
  fields << doc.FormatWeek(week, DateFormat::ShortMonthDayYear, 0)
         << LocalTalkTitle(doc, record, week) << LocalSpeaker(doc, record, week)
         << speakers.SpeakerPhone(record.speakerKey)
         << congregations.CongregationNameByKey(record.speakerCongregationKey, false)
         << speakers.SpeakerNameByKey(record.chairmanKey, 0)
         << speakers.SpeakerNameByKey(record.readerKey, 0)
         << doc.Hosts().HostNameByKey(record.hostKey);
  // Six outgoing slots, each giving speaker, congregation, meeting time and talk number.
  for (int j = 0; j < 6; ++j)
    fields << speakers.SpeakerNameByKey(record.outSpeakerKeys[j], 0)
           << congregations.CongregationNameByKey(record.outCongregationKeys[j], false)
           << doc.MeetingTimeOfWeek(record.outCongregationKeys[j], week)
           << TalkNumber(doc, record.outTalkNumbers[j]);
  fields << TalkNumber(doc, record.talkNumber);
  // Applied after all fields are gathered, the date included.
  for (QString &field : fields)
    field = Field(field);
  return fields;
}

QByteArray CProgrammeExport::Build(const CQrDoc &doc, CWeek firstWeek, int count) {
  QByteArray bytes(header);
  // count weeks from firstWeek; a count of 0 leaves the header alone.
  for (CWeek week = firstWeek; week < firstWeek + count; ++week)
    bytes += RecordText::Encode(WeekFields(doc, week).join(u'\t')) + "\r\n";
  return bytes;
}

bool CProgrammeExport::WriteTo(CQrDoc &doc, CWeek firstWeek, int count, const QString &path) {
  // The whole file is built before anything is written.
  if (WriteFileAtomically(path, Build(doc, firstWeek, count)))
    return true;
  doc.ReportWriteFailure(path);
  return false;
}

bool CProgrammeExport::ExportProgramme(CQrDoc &doc, CWeek firstWeek, int count) {
  // No weeks means no file and no message.
  if (count <= 0)
    return false;
  if (!WriteTo(doc, firstWeek, count, doc.Files().PathOf(FileName())))
    return false;
  // The message names the file in the data directory the way this system
  // writes paths.
  const QString directory = QDir::toNativeSeparators(doc.Files().Directory());
  QString message = LoadText(TextId::ProgrammeExported);
  // The stored message writes the folder and file with a backslash after %1; that backslash
  // becomes this system's separator before every %1 is replaced by the directory.
  message.replace(QStringLiteral("%1\\"), QStringLiteral("%1") + QDir::separator());
  doc.Prompts().ShowMessage(message.replace(QStringLiteral("%1"), directory));
  return true;
}
