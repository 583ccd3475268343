/*
 * Fills a SpeakerSheet for one congregation from the loaded document: its name, hall address,
 * circuit and meeting time, the elders' and talk coordinators' contact details, and each brother
 * with his phone and the talk numbers he gives. PersonOf turns a speaker key into name, phone,
 * address and e-mail, the e-mail read through the speaker's extra record, and MeetingTimeText
 * picks the day and time of the current period. FileName derives the sheet's PDF name from the
 * package file name.
 */
#include "exchange/SheetExport.h"

#include "exchange/CsvColumns.h"
#include "exchange/PackageExport.h"
#include "store/QrDoc.h"
#include "store/Trim.h"

namespace {

// Both parts are trimmed and empty ones dropped: ("Main St ", "") gives "Main St", two empty parts
// give an empty string.
QString Joined(const QString &a, const QString &b) {
  QStringList parts{TrimBoth(a), TrimBoth(b)};
  parts.removeAll(QString());
  return parts.join(QStringLiteral(", "));
}

struct Person {
  QString name;
  QString phone;
  QString email;
  QString address;
};

// Key 0 or an unreadable record gives an empty Person, and callers take an empty name to mean
// that.
Person PersonOf(const CQrDoc &doc, std::uint16_t key) {
  Person p;
  const CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(key);
  SpeakerRecord rec;
  if (key == 0 || speakers.ReadSpeaker(i, rec) == 0)
    return p;
  // The outer trim removes the joining space when one part is empty: "Ali" and "" give "Ali".
  p.name = TrimBoth(TrimBoth(RecordText::Read(rec.firstName)) + u' ' +
                    TrimBoth(RecordText::Read(rec.lastName)));
  p.phone = TrimBoth(RecordText::Read(rec.phone1));
  p.address = Joined(RecordText::Read(rec.address1), RecordText::Read(rec.address2));
  SpeakerExtraRecord extra;
  // The e-mail is read only when the record names an extra record and that record reads for this
  // key; otherwise it stays empty.
  if (rec.extraRecord != 0 && doc.ReadExtraRecord(rec.extraRecord, key, extra))
    p.email = TrimBoth(RecordText::Read(extra.email));
  return p;
}

// This year's meeting: "Pazar 10:00".
QString MeetingTimeText(const CQrDoc &doc, int key) {
  const CCongregationTable &congregations = doc.Congregations();
  // The period is chosen for the week after the current one.
  const bool odd = doc.IsOddPeriod(doc.TodayWeek() + 1);
  const QString time = TrimBoth(congregations.MeetingTimeOfPeriod(key, odd));
  // No time means no text at all, not a day name on its own.
  if (time.isEmpty())
    return {};
  const std::uint8_t day =
      congregations.MeetingDayOfPeriod(congregations.FindCongregationByKey(key) - 1, odd);
  return CsvColumns::DayName(CCongregationTable::DaysAfterMonday(day)) + u' ' + time;
}

} // namespace

bool CSheetExport::Build(const CQrDoc &doc, int key, SpeakerSheet &out) {
  out = SpeakerSheet{};
  const CCongregationTable &congregations = doc.Congregations();
  const int pos = congregations.FindCongregationByKey(key) - 1;
  // A failed lookup yields a negative position, so both an invalid key and an unknown congregation
  // return false, with out already reset.
  if (key <= 0 || pos < 0)
    return false;
  const CongregationIndexEntry &entry = *congregations.EntryAt(pos);
  out.templateVersion = QString::fromLatin1(SheetJson::TemplateVersion);
  out.createdBy = QString::fromLatin1(CreatedBy);
  out.congregation.officialName = TrimBoth(RecordText::Read(entry.name));
  CongregationRecord rec{};
  if (congregations.ReadCongregation(pos, rec) != 0)
    out.congregation.address =
        Joined(RecordText::Read(rec.hallAddress1), RecordText::Read(rec.hallAddress2));
  out.congregation.circuit = doc.Circuits().CircuitNameByKey(entry.circuitKey);
  out.congregation.meetingTime = MeetingTimeText(doc, key);
  const Person elders = PersonOf(doc, entry.eldersCoordinatorKey);
  out.elderCoordinator = {elders.name, elders.email, elders.phone, elders.address};
  const Person talks = PersonOf(doc, entry.talkCoordinatorKey);
  // The talk coordinator's address is left empty.
  out.talkCoordinator = {talks.name, talks.email, talks.phone, {}};
  const QString language = QString::fromUtf8(Language);
  const bool ours = key == doc.ourCongregationKey;
  for (int i : CPackageExport::Brothers(doc, key)) {
    const Person p = PersonOf(doc, doc.Speakers().Entry(i).key);
    // A speaker whose name comes back empty is skipped entirely.
    if (p.name.isEmpty())
      continue; // his record cannot be read
    SpeakerSheet::Speaker s;
    s.name = p.name;
    s.phone = p.phone;
    // As in a package: of our own congregation, only outgoing speakers' talks.
    const bool talksTravel = !ours || doc.IsLocalOutgoingSpeaker(i);
    for (int talk : talksTravel ? doc.Speakers().Entry(i).talks.Numbers() : std::vector<int>{}) {
      bool integer = false;
      const QString number = doc.TalkNumberText(talk);
      number.toInt(&integer);
      // A talk whose number text is not a whole number is left out of the sheet.
      if (integer)
        s.talks.push_back({number, language});
    }
    out.speakers.push_back(std::move(s));
  }
  return true;
}

QString CSheetExport::FileName(const QString &congregationName) {
  QString name = CPackageExport::FileName(congregationName);
  // The sheet's name is the package name without its four-character ending.
  name.chop(4); // ".c1d"
  return name + QStringLiteral(" konuşmacılar.pdf");
}
