/*
 * Turns the document's congregation or brother list into CSV bytes: the byte-order mark, the
 * header line, then one line per index entry in index order. Text fields find their column through
 * the shared field tables. Columns without a table field (circuit, days, coordinators, a brother's
 * congregation, rank, talks) are filled from the index entries and the related tables. WriteTo
 * builds the whole file in memory and writes it through FileActions::Plain.
 */
#include "exchange/CsvExport.h"

#include "exchange/CsvFile.h"
#include "exchange/FileActions.h"
#include "store/QrDoc.h"
#include "store/Trim.h"

namespace {

// First name and surname as the file names a brother; empty for nobody.
QString PersonName(const CQrDoc &doc, int key) {
  // Key 0 gives index -1, and IsValidIndex also turns an unknown key into an empty cell.
  const int i = key > 0 ? doc.Speakers().SpeakerIndexOfKey(key) : -1;
  if (!doc.Speakers().IsValidIndex(i))
    return {};
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(i);
  return TrimBoth(RecordText::Read(entry.firstName)) + u' ' +
         TrimBoth(RecordText::Read(entry.lastName));
}

QString TalkNumbers(const TalkSet &talks) {
  QStringList numbers;
  for (int talk : talks.Numbers())
    numbers << QString::number(talk);
  // Example: talks 3, 17 and 45 give "3 17 45".
  return numbers.join(u' ');
}

int RankOfFlags(std::uint8_t flags) {
  // Elder wins when both flags are set, giving 2.
  return (flags & SpeakerFlags::Elder) ? 2 : (flags & SpeakerFlags::Servant) ? 1 : 0;
}

// A record that fails its key check comes back zero: the index still
// knows the name, the circuit, the meeting times and the coordinators.
QStringList CongregationRow(const CQrDoc &doc, const CongregationIndexEntry &entry,
                            const CongregationRecord &rec) {
  using namespace CsvColumns;
  // Starts with one empty cell per column, so columns the loops do not fill stay empty.
  QStringList cells(CongregationColumns);
  const CongregationTexts texts = TextsOf(entry, rec);
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    cells[ColumnOf(info.field)] = texts.*info.text;
  cells[Circuit] = doc.Circuits().CircuitNameByKey(entry.circuitKey);
  // DaysAfterMonday turns the stored day into 0 = Monday .. 6 = Sunday for DayName.
  cells[DayOdd] = DayName(CCongregationTable::DaysAfterMonday(entry.meetingDayOdd));
  cells[DayEven] = DayName(CCongregationTable::DaysAfterMonday(entry.meetingDayEven));
  cells[EldersCoordinator] = PersonName(doc, entry.eldersCoordinatorKey);
  cells[TalkCoordinator] = PersonName(doc, entry.talkCoordinatorKey);
  cells[Secretary] = PersonName(doc, entry.secretaryKey);
  return cells;
}

// His names as the index keeps them, trimmed; a record that cannot be
// read gives what the index knows of him.
QStringList BrotherRow(const CQrDoc &doc, const SpeakerIndexEntry &entry, const SpeakerRecord &rec,
                       const SpeakerExtraRecord &extra) {
  using namespace CsvColumns;
  QStringList cells(BrotherColumns);
  BrotherTexts texts = TextsOf(rec, extra);
  // The index's names replace the record's, so an unreadable record still gives the name.
  texts.firstName = TrimBoth(RecordText::Read(entry.firstName));
  texts.lastName = TrimBoth(RecordText::Read(entry.lastName));
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    cells[ColumnOf(info.field)] = texts.*info.text;
  cells[BrotherCongregation] =
      doc.Congregations().CongregationNameByKey(entry.congregationKey, false);
  cells[Rank] = RankName(RankOfFlags(entry.flags));
  cells[Talks] = TalkNumbers(entry.talks);
  return cells;
}

} // namespace

QByteArray CCsvExport::Build(const CQrDoc &doc, CsvKind kind) {
  return CsvFile::Bom() + CsvFile::Line(CsvColumns::Header(kind)) +
         (kind == CsvKind::Congregations ? Congregations(doc) : Brothers(doc));
}

QByteArray CCsvExport::Congregations(const CQrDoc &doc) {
  const CCongregationTable &table = doc.Congregations();
  const std::vector<CongregationRecord> records = table.ReadAllCongregations();
  QByteArray out;
  for (std::size_t pos = 0; pos < table.Count(); ++pos)
    out += CsvFile::Line(CongregationRow(doc, table.Entries()[pos], records[pos]));
  return out;
}

QByteArray CCsvExport::Brothers(const CQrDoc &doc) {
  const CSpeakerTable &speakers = doc.Speakers();
  // The speaker file is read once; RecordOf takes each record out of these bytes.
  const QByteArray file = speakers.ReadSpeakerFile();
  QByteArray out;
  for (const SpeakerIndexEntry &entry : speakers.Entries()) {
    // A record that cannot be read gives what the index knows of him.
    SpeakerRecord rec{};
    const bool readable = CSpeakerTable::RecordOf(file, entry, rec);
    SpeakerExtraRecord extra{};
    // The extra record is read only for a readable record with a nonzero extra number, and a
    // failed read is reset to empty so the row gets empty extra fields.
    if (!readable || rec.extraRecord == 0 || !doc.ReadExtraRecord(rec.extraRecord, rec.key, extra))
      extra = SpeakerExtraRecord{};
    out += CsvFile::Line(BrotherRow(doc, entry, rec, extra));
  }
  return out;
}

bool CCsvExport::WriteTo(const CQrDoc &doc, CsvKind kind, const QString &path) {
  return FileActions::Plain().WriteFile(path, Build(doc, kind));
}

QString CCsvExport::FileName(CsvKind kind) {
  return kind == CsvKind::Congregations ? QStringLiteral("cemaatler.csv")
                                        : QStringLiteral("biraderler.csv");
}
