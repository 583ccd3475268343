/*
 * Answers where and when a congregation meets and whom to call there, from the congregation table,
 * the speakers and the week calendar of the document. Record reads a congregation's record once
 * and keeps it in the records hash under its key, misses included, so Location and ContactLines
 * never read it twice. Week dates arrive as six-digit text that FromDateText turns into a QDate.
 * MeetingDate adds the congregation's day offset to that date; OurMeetingDate lets the document
 * move the text to our meeting day first.
 */
#include "calendar/MeetingPlaces.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

namespace {

// The text is read as year after 2000, month, day: "240315" gives 15 March 2024; text that isn't
// digits gives an invalid date.
QDate FromDateText(const QString &text) {
  return QDate(2000 + text.left(2).toInt(), text.mid(2, 2).toInt(), text.mid(4, 2).toInt());
}

// Trims each text and keeps the non-blank ones in order: {" A ", "  ", "B"} gives {"A", "B"}.
QStringList NonEmpty(const QStringList &texts) {
  QStringList kept;
  for (const QString &text : texts)
    if (!text.trimmed().isEmpty())
      kept << text.trimmed();
  return kept;
}

} // namespace

QDate CMeetingPlaces::DateOfWeek(CWeek of) {
  return FromDateText(WeekCalendar::DateOfWeek(of.Stored()));
}

std::optional<CongregationRecord> CMeetingPlaces::Record(std::uint16_t key) {
  auto found = records.find(key);
  if (found != records.end())
    return *found;
  // A failed lookup is stored as nullopt too, so an unknown key is searched for only once.
  std::optional<CongregationRecord> record;
  // The search result is taken as one-based, so a result of 0 becomes -1 and nothing is read; key
  // 0 skips the search.
  const int pos = key != 0 ? doc.Congregations().FindCongregationByKey(key) - 1 : -1;
  CongregationRecord rec;
  if (pos >= 0 && doc.Congregations().ReadCongregation(pos, rec) != 0)
    record = rec;
  records.insert(key, record);
  return record;
}

QString CMeetingPlaces::Location(std::uint16_t key) {
  const std::optional<CongregationRecord> record = Record(key);
  if (!record)
    return QString();
  const QStringList address =
      NonEmpty({RecordText::Read(record->hallAddress1), RecordText::Read(record->hallAddress2)});
  return address.isEmpty() ? RecordText::Read(record->name).trimmed()
                           : address.join(QStringLiteral(", "));
}

QDate CMeetingPlaces::MeetingDate(std::uint16_t key, CWeek of) const {
  const CCongregationTable &congregations = doc.Congregations();
  const int pos = key != 0 ? congregations.FindCongregationByKey(key) - 1 : -1;
  // pos is -1 for key 0 or a key not found, and goes to MeetingDayOfPeriod all the same.
  const std::uint8_t day = congregations.MeetingDayOfPeriod(pos, doc.IsOddPeriod(of));
  return DateOfWeek(of).addDays(CCongregationTable::DaysAfterMonday(day));
}

QDate CMeetingPlaces::OurMeetingDate(CWeek of) const {
  QString date = WeekCalendar::DateOfWeek(of.Stored());
  // The date text is moved in place to the meeting day before it is parsed.
  doc.ShiftToMeetingDay(date, 0);
  return FromDateText(date);
}

QString CMeetingPlaces::MeetingTimeText(std::uint16_t key, CWeek of) const {
  return key != 0 ? doc.MeetingTimeOfWeek(key, of) : QString();
}

QStringList CMeetingPlaces::ContactLines(std::uint16_t key) {
  QStringList lines;
  // Key 0 asks for coordinator 0; his lines appear only when a non-blank name comes back.
  const std::uint16_t coordinator = key != 0 ? doc.Congregations().TalkCoordinatorOf(key) : 0;
  const QString name = doc.Speakers().SpeakerNameByKey(coordinator, 0).trimmed();
  if (!name.isEmpty()) {
    lines << LoadText(TextId::TalkCoordinator) + QStringLiteral(": ") + name;
    std::array<QString, 4> phones;
    doc.SpeakerPhonesOfKey(coordinator, phones);
    // Only the first three of the four phone slots are listed.
    const QStringList numbers = NonEmpty({phones[0], phones[1], phones[2]});
    if (!numbers.isEmpty())
      lines << LoadText(TextId::Phone) + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
  }
  // The hall's phones are listed even when no coordinator name was found.
  if (const std::optional<CongregationRecord> record = Record(key)) {
    const QStringList hall =
        NonEmpty({RecordText::Read(record->phone1), RecordText::Read(record->phone2)});
    if (!hall.isEmpty())
      lines << LoadText(TextId::KingdomHall) + QStringLiteral(": ") +
                   hall.join(QStringLiteral(", "));
  }
  return lines;
}
