/*
 * Holds the event editor's state apart from any widgets: an entry number for the week, the kind
 * and keep bits in one flags word, and the name and talk title. The constructor loads these from
 * an existing event. ChooseKind, SetKeep and SelectEntry change them. Validate then builds a fresh
 * SpecialEventRecord and asks the document which duties of that week the event would cancel.
 * ConfirmationText reads the stored event and its cancellation bits, so it only makes sense after
 * a Validate that returned Confirm.
 */
#include "console/EventEditorLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

namespace {

// Mask of the three keep bits. Validate clears them from flags and puts back only those whose
// boxes are shown.
constexpr std::uint16_t KeepBits =
    (1u << WeekFlag::KeepChairman) | (1u << WeekFlag::KeepHost) | (1u << WeekFlag::KeepReader);

} // namespace

CEventEditorLogic::CEventEditorLogic(const CQrDoc &doc, std::optional<SpecialEventRecord> existing)
    : doc(doc) {
  if (!existing)
    return;
  event = *existing;
  // Any bits outside WeekFlag::EventBits are dropped from the loaded flags.
  flags = existing->flags & WeekFlag::EventBits;
  name = RecordText::Read(existing->name);
  talkTitle = RecordText::Read(existing->talkTitle);
  // An event of the current week or outside the offered weeks must have
  // its week chosen again.
  const int e = existing->Week() - doc.TodayWeek();
  // Example: an event two weeks after today gives e = 2 and entry 2. An event this week (e = 0),
  // in a past week (e negative) or 105 or more weeks ahead falls back to entry 0.
  entry = e > 0 && e < WeekEntries ? e : 0;
}

QString CEventEditorLogic::EntryText(int e) const {
  if (e == 0)
    return LoadText(TextId::ChooseWeek);
  return doc.WeekDateText(doc.TodayWeek() + e, DateFormat::ShortMonthDayYear);
}

int CEventEditorLogic::Kind() const {
  for (const int bit : {WeekFlag::Assembly, WeekFlag::OverseerVisit, WeekFlag::OtherEvent})
    if (flags & (1u << bit))
      return bit;
  return 0;
}

void CEventEditorLogic::ChooseKind(int bit) {
  // All flags are replaced, so switching kind drops any keep boxes ticked before. Only an overseer
  // visit starts with chairman and host kept.
  flags = std::uint16_t(1u << bit);
  if (bit == WeekFlag::OverseerVisit)
    flags |= (1u << WeekFlag::KeepChairman) | (1u << WeekFlag::KeepHost);
  name = LoadText(bit == WeekFlag::Assembly        ? TextId::Assembly
                  : bit == WeekFlag::OverseerVisit ? TextId::OverseerVisit
                                                   : TextId::SpecialEvent);
}

// With no kind yet, the default case shows all three boxes.
bool CEventEditorLogic::KeepShown(int bit) const {
  switch (Kind()) {
  case WeekFlag::Assembly:
    return false;
  case WeekFlag::OverseerVisit:
    return bit != WeekFlag::KeepReader;
  default:
    return true;
  }
}

void CEventEditorLogic::SetKeep(int bit, bool on) {
  if (on)
    flags |= std::uint16_t(1u << bit);
  else
    flags &= std::uint16_t(~(1u << bit));
}

CEventEditorLogic::Check CEventEditorLogic::Validate() {
  if (entry <= 0 || entry >= WeekEntries)
    return Check::NeedWeek;
  if (!Kind())
    return Check::NeedKind;
  // Each run starts from an empty record, so fields of the edited event that are not set below do
  // not carry over.
  event = SpecialEventRecord{};
  event.SetWeek(doc.TodayWeek() + entry);
  // Boxes a kind hides hold nothing.
  std::uint16_t keep = 0;
  for (const int bit : {WeekFlag::KeepChairman, WeekFlag::KeepHost, WeekFlag::KeepReader})
    if (KeepShown(bit) && Keeps(bit))
      keep |= std::uint16_t(1u << bit);
  // Example: if the reader bit is set on an overseer visit, it is dropped here because
  // KeepShown(KeepReader) is false for that kind; only the chairman and host bits survive.
  event.flags = std::uint16_t((flags & ~KeepBits) | keep);
  RecordText::Write(event.name, name.left(38));
  RecordText::Write(event.talkTitle, talkTitle.left(94));
  // Only the cancel bits of marks count, and only when EventCancellations returns true. Otherwise
  // cancellations stays 0 and the result is Ready.
  std::uint16_t marks = event.flags;
  cancellations = 0;
  if (doc.EventCancellations(event.Week(), marks))
    cancellations = marks & WeekFlag::CancelBits;
  return cancellations ? Check::Confirm : Check::Ready;
}

QString CEventEditorLogic::ConfirmationText() const {
  // Names come from the week's current assignments. One line is added for each cancel bit set, in
  // this order: local talk, chairman, host, reader.
  const WeekRecord week = doc.GetWeek(event.Week());
  QString text = LoadText(TextId::EventChangesIntro)
                     .arg(RecordText::Read(event.name))
                     .arg(doc.WeekDateText(event.Week(), DateFormat::MonthDayYear));
  const struct {
    int bit;
    int string;
    QString who;
  } lines[] = {
      {WeekFlag::CancelLocalTalk, TextId::EventCancelsLocalSpeaker,
       doc.Speakers().SpeakerNameByKey(week.speakerKey, 0)},
      {WeekFlag::CancelChairman, TextId::EventCancelsChairman,
       doc.Speakers().SpeakerNameByKey(week.chairmanKey, 0)},
      {WeekFlag::CancelHost, TextId::EventCancelsHost, doc.Hosts().HostNameByKey(week.hostKey)},
      {WeekFlag::CancelReader, TextId::EventCancelsReader,
       doc.Speakers().SpeakerNameByKey(week.readerKey, 0)},
  };
  for (const auto &line : lines)
    if (cancellations & (1u << line.bit))
      text += LoadText(line.string).arg(line.who) + u'\n';
  return text + u'\n' + LoadText(TextId::EventChangesConfirm) + QStringLiteral("\n\n");
}
