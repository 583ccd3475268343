/*
 * Turns the stored weeks of the programme into calendar events. Each public For method clears the
 * UID set, reads the weeks through the document and has one builder per kind of assignment make an
 * entry. Every builder starts from AtOurHall or At, which take date, place and time from
 * CMeetingPlaces, and then sets a UID, a summary, description lines and whether an event cancels
 * it. The uids set is shared by all builders during one call, and it keeps the UIDs of one list
 * distinct.
 */
#include "calendar/CalendarEntries.h"

#include "calendar/MeetingTime.h"
#include "exchange/ProgrammeExport.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

const QString dash = QStringLiteral(" — ");

QString Labelled(int textId, const QString &text) {
  return LoadText(textId) + QStringLiteral(": ") + text;
}

// A special event takes over the week: the local talk always goes, the
// other duties unless the event keeps them (keepBit < 0: nothing kept).
bool Cancelled(const WeekRecord &week, int keepBit) {
  // With no event kind set, nothing is cancelled. With an event, a keepBit of -1 always cancels;
  // otherwise the duty is cancelled only when its keep bit is clear. For example, an event week
  // with KeepReader set keeps the reader but still cancels the host unless KeepHost is set as
  // well.
  if (!(week.flags & WeekFlag::EventKindBits))
    return false;
  return keepBit < 0 || !(week.flags & (1u << keepBit));
}

// An empty week gives no meeting entry in ForProgramme, but its outgoing slots are still checked.
bool HasMeeting(const WeekRecord &week) {
  return week.speakerKey || week.talkNumber || week.speakerCongregationKey || week.chairmanKey ||
         week.readerKey || week.hostKey || (week.flags & WeekFlag::EventKindBits);
}

// Empty lines are dropped, and a newline is added only after text already there, so several calls
// never leave blank lines.
void AddLines(CalendarEntry &entry, const QStringList &lines) {
  for (const QString &line : lines) {
    if (line.isEmpty())
      continue;
    if (!entry.description.isEmpty())
      entry.description += u'\n';
    entry.description += line;
  }
}

} // namespace

CCalendarEntries::CCalendarEntries(const CQrDoc &doc) : doc(doc), places(doc) {}

// A key of 0 gives nothing, since a zero key in a week record means no one. Within a week the
// order is: local talk, outgoing slots 0 to 5, chairman, reader, host. One brother can get several
// entries in the same week, and a count of 0 or less gives an empty list.
std::vector<CalendarEntry> CCalendarEntries::ForBrother(std::uint16_t key, CWeek first, int count) {
  uids.clear();
  std::vector<CalendarEntry> entries;
  if (key == 0)
    return entries;
  for (CWeek w = first; w < first + count; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    if (week.speakerKey == key)
      entries.push_back(LocalTalk(week, w));
    // Here named is false, so the summary carries no speaker name.
    for (int j = 0; j < 6; ++j)
      if (week.outSpeakerKeys[j] == key)
        entries.push_back(Outgoing(week, w, j, false));
    if (week.chairmanKey == key)
      entries.push_back(HallDuty(week, w, Duty::Chairman, key));
    if (week.readerKey == key)
      entries.push_back(HallDuty(week, w, Duty::Reader, key));
    if (Hosts(week, key))
      entries.push_back(Hosting(week, w, key));
  }
  return entries;
}

std::vector<CalendarEntry> CCalendarEntries::ForLocalTalk(CWeek of) {
  uids.clear();
  const WeekRecord week = doc.GetWeek(of);
  // A week without a visiting speaker gives an empty list even when a talk number is set.
  if (week.speakerKey == 0)
    return {};
  return {LocalTalk(week, of)};
}

std::vector<CalendarEntry> CCalendarEntries::ForOutgoing(CWeek of, int slot) {
  uids.clear();
  const WeekRecord week = doc.GetWeek(of);
  // Slots outside 0..5 are refused before the arrays are read.
  if (slot < 0 || slot >= 6 || week.outSpeakerKeys[slot] == 0)
    return {};
  return {Outgoing(week, of, slot, false)};
}

std::vector<CalendarEntry> CCalendarEntries::ForProgramme(CWeek first, int count) {
  uids.clear();
  std::vector<CalendarEntry> entries;
  for (CWeek w = first; w < first + count; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    if (HasMeeting(week))
      entries.push_back(Meeting(week, w));
    for (int j = 0; j < 6; ++j)
      if (week.outSpeakerKeys[j] || week.outCongregationKeys[j])
        entries.push_back(Outgoing(week, w, j, true));
  }
  return entries;
}

CalendarEntry CCalendarEntries::LocalTalk(const WeekRecord &week, CWeek of) {
  CalendarEntry entry = AtOurHall(of);
  entry.uid = Uid(of, QStringLiteral("talk"));
  entry.summary = TalkSummary(week.talkNumber);
  AddLines(entry, places.ContactLines(std::uint16_t(doc.ourCongregationKey)));
  // A -1 keep bit means that any event cancels the local talk.
  entry.cancelled = Cancelled(week, -1);
  return entry;
}

// The date, place, time and contact lines come from the congregation visited. When named is set
// and the speaker is known, the name is added to the summary and as a line. The week's event never
// marks an outgoing talk cancelled.
CalendarEntry CCalendarEntries::Outgoing(const WeekRecord &week, CWeek of, int slot, bool named) {
  const std::uint16_t speaker = week.outSpeakerKeys[slot];
  const std::uint16_t congregation = week.outCongregationKeys[slot];
  CalendarEntry entry = At(congregation, of);
  entry.uid = Uid(of, QStringLiteral("out-%1").arg(slot + 1));
  entry.summary = TalkSummary(week.outTalkNumbers[slot]);
  const QString name = doc.Speakers().SpeakerNameByKey(speaker, 0).trimmed();
  if (named && !name.isEmpty())
    entry.summary += QStringLiteral(" (%1)").arg(name);
  const QString place = doc.Congregations().CongregationNameByKey(congregation, false).trimmed();
  AddLines(entry, {named && !name.isEmpty() ? Labelled(TextId::Speaker, name) : QString(),
                   place.isEmpty() ? QString() : Labelled(TextId::Congregation, place)});
  AddLines(entry, places.ContactLines(congregation));
  return entry;
}

// The UID kind depends only on the role, so a replaced brother keeps the same UID. Any role other
// than Chairman is taken as reader, and the label's text id is Duty::TextBase plus the role.
CalendarEntry CCalendarEntries::HallDuty(const WeekRecord &week, CWeek of, int role,
                                         std::uint16_t /*key*/) {
  CalendarEntry entry = AtOurHall(of);
  const bool chairman = role == Duty::Chairman;
  entry.uid = Uid(of, chairman ? QStringLiteral("chairman") : QStringLiteral("reader"));
  entry.summary = QStringLiteral("Umumi İbadet") + dash + LoadText(Duty::TextBase + role);
  AddLines(entry, WeekLines(week, of));
  entry.cancelled = Cancelled(week, chairman ? WeekFlag::KeepChairman : WeekFlag::KeepReader);
  return entry;
}

// Hospitality is given at home: the event has no place.
CalendarEntry CCalendarEntries::Hosting(const WeekRecord &week, CWeek of, std::uint16_t /*key*/) {
  // AtOurHall still supplies the date and the time; only the place is dropped.
  CalendarEntry entry = AtOurHall(of);
  entry.location.clear();
  entry.uid = Uid(of, QStringLiteral("host"));
  const QString speaker = doc.Speakers().SpeakerNameByKey(week.speakerKey, 0).trimmed();
  entry.summary = LoadText(TextId::Host) + (speaker.isEmpty() ? QString() : dash + speaker);
  AddLines(entry, WeekLines(week, of));
  std::array<QString, 4> phones;
  // Four phone slots are filled, but only the first three are read. The line is left out when all
  // three are empty; otherwise they are joined with commas.
  doc.SpeakerPhonesOfKey(week.speakerKey, phones);
  QStringList numbers;
  for (int i = 0; i < 3; ++i)
    if (!phones[std::size_t(i)].isEmpty())
      numbers << phones[std::size_t(i)];
  if (!numbers.isEmpty())
    AddLines(entry, {Labelled(TextId::Phone, numbers.join(QStringLiteral(", ")))});
  entry.cancelled = Cancelled(week, WeekFlag::KeepHost);
  return entry;
}

// The week's meeting at our hall; an assembly is held elsewhere.
CalendarEntry CCalendarEntries::Meeting(const WeekRecord &week, CWeek of) {
  // In an event week the summary is the event's title, and an assembly clears the place. A talk
  // number or a speaker gives the talk summary, with the speaker's name when known. A week with
  // neither gives the plain meeting title.
  CalendarEntry entry = AtOurHall(of);
  entry.uid = Uid(of, QStringLiteral("meeting"));
  if (week.flags & WeekFlag::EventKindBits) {
    entry.summary = CProgrammeExport::LocalTalkTitle(doc, week, of);
    if (week.flags & (1u << WeekFlag::Assembly))
      entry.location.clear();
  } else if (week.talkNumber || week.speakerKey) {
    entry.summary = TalkSummary(week.talkNumber);
    const QString speaker = doc.Speakers().SpeakerNameByKey(week.speakerKey, 0).trimmed();
    if (!speaker.isEmpty())
      entry.summary += QStringLiteral(" (%1)").arg(speaker);
  } else {
    entry.summary = QStringLiteral("Umumi İbadet");
  }
  AddLines(entry, WeekLines(week, of));
  return entry;
}

// A host of the brother's name (hosts are kept by name, not as brothers).
bool CCalendarEntries::Hosts(const WeekRecord &week, std::uint16_t key) const {
  // A host key of 0 or an empty name on either side never matches, so two unknown names are not
  // taken as equal. Names compare through the document's collator.
  if (week.hostKey == 0)
    return false;
  const QString host = doc.Hosts().HostNameByKey(week.hostKey).trimmed();
  const QString name = doc.Speakers().SpeakerNameByKey(key, 0).trimmed();
  return !host.isEmpty() && !name.isEmpty() && doc.Collator().compare(host, name) == 0;
}

CalendarEntry CCalendarEntries::AtOurHall(CWeek of) {
  // The congregation key is narrowed to 16 bits for the places lookups.
  const auto ours = std::uint16_t(doc.ourCongregationKey);
  CalendarEntry entry;
  entry.date = places.OurMeetingDate(of);
  entry.location = places.Location(ours);
  SetTime(entry, places.MeetingTimeText(ours, of));
  return entry;
}

CalendarEntry CCalendarEntries::At(std::uint16_t congregationKey, CWeek of) {
  CalendarEntry entry;
  entry.date = places.MeetingDate(congregationKey, of);
  entry.location = places.Location(congregationKey);
  SetTime(entry, places.MeetingTimeText(congregationKey, of));
  return entry;
}

// A time that cannot be read makes an all-day event that quotes it.
void CCalendarEntries::SetTime(CalendarEntry &entry, const QString &text) const {
  // A blank text gives an all-day event with no line. A text that Parse cannot read also gives an
  // all-day event, and the description quotes that text.
  entry.time = MeetingTime::Parse(text);
  if (!entry.time.isValid() && !text.trimmed().isEmpty())
    AddLines(entry, {QStringLiteral("İbadet saati: ") + text.trimmed()});
}

// The week and what is done in it, never who does it: a brother replaced
// in a slot or a duty leaves the event's identity as it was, so that a
// calendar updates the event. Should one list hold a UID twice, the
// second gets a number.
QString CCalendarEntries::Uid(CWeek of, const QString &kind) {
  const QString base = QStringLiteral("w%1-%2").arg(of.Number()).arg(kind);
  const QString domain = QStringLiteral("@c%1.quoril").arg(doc.ourCongregationKey);
  QString uid = base + domain;
  for (int n = 2; uids.contains(uid); ++n)
    uid = base + QStringLiteral("-%1").arg(n) + domain;
  uids.insert(uid);
  return uid;
}

QString CCalendarEntries::TalkSummary(int talk) const {
  QString summary = QStringLiteral("Umumi Konuşma");
  // Numbers outside 1..256 give the bare title. Example: talk 12, with a blank number text and
  // title T, gives "Umumi Konuşma — #12 T".
  if (talk < 1 || talk > 256)
    return summary;
  QString number = doc.TalkNumberText(talk).trimmed();
  if (number.isEmpty())
    number = QString::number(talk);
  summary += dash + u'#' + number;
  const QString title = doc.TalkDisplayName(talk, 0).trimmed();
  return title.isEmpty() ? summary : summary + u' ' + title;
}

QString CCalendarEntries::SpeakerText(std::uint16_t key, std::uint16_t congregationKey) const {
  // The congregation is added in parentheses only when both it and the name are known; an unknown
  // name returns empty even when the congregation is known.
  const QString name = doc.Speakers().SpeakerNameByKey(key, 0).trimmed();
  const QString congregation =
      doc.Congregations().CongregationNameByKey(congregationKey, false).trimmed();
  if (name.isEmpty() || congregation.isEmpty())
    return name;
  return QStringLiteral("%1 (%2)").arg(name, congregation);
}

// The programme of the week at our hall, without what an event cancels.
QStringList CCalendarEntries::WeekLines(const WeekRecord &week, CWeek of) const {
  // In an event week the event's title replaces the talk and the visiting speaker, and a speaker
  // line appears only for an overseer visit. The chairman, reader and host lines are left out when
  // the event cancels them.
  QStringList lines;
  if (week.flags & WeekFlag::EventKindBits) {
    lines << CProgrammeExport::LocalTalkTitle(doc, week, of);
    if (week.flags & (1u << WeekFlag::OverseerVisit))
      lines << Labelled(TextId::Speaker, CProgrammeExport::LocalSpeaker(doc, week, of));
  } else {
    if (week.talkNumber)
      lines << TalkSummary(week.talkNumber);
    if (const QString speaker = SpeakerText(week.speakerKey, week.speakerCongregationKey);
        !speaker.isEmpty())
      lines << Labelled(TextId::Speaker, speaker);
  }
  const QString chairman = doc.Speakers().SpeakerNameByKey(week.chairmanKey, 0).trimmed();
  if (!chairman.isEmpty() && !Cancelled(week, WeekFlag::KeepChairman))
    lines << Labelled(TextId::Chairman, chairman);
  const QString reader = doc.Speakers().SpeakerNameByKey(week.readerKey, 0).trimmed();
  if (!reader.isEmpty() && !Cancelled(week, WeekFlag::KeepReader))
    lines << Labelled(TextId::Reader, reader);
  const QString host = doc.Hosts().HostNameByKey(week.hostKey).trimmed();
  if (!host.isEmpty() && !Cancelled(week, WeekFlag::KeepHost))
    lines << Labelled(TextId::Host, host);
  return lines;
}
