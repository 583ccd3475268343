/*
 * Helpers that add circuits, congregations and brothers to a CQrDoc and return the key the
 * document gives each one, plus two that fill a week's home talk or one of its outgoing slots. The
 * week helpers read the whole week record, change only their own fields and store it back at the
 * same index, so everything else already planned for that week is kept.
 */
#pragma once

#include "SpeakerFiles.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <initializer_list>

// Builds a small programme through the store's own operations, for the
// tests of the dialogs that show it.
namespace PlanningData {

inline std::uint16_t AddCircuit(CQrDoc &doc, const QString &name) {
  CircuitRecord rec{};
  RecordText::Write(rec.name, name);
  return doc.Circuits().AddCircuit(rec);
}

// The congregations are sorted again after every addition, and the key returned is the one
// AddCongregation handed back before that sort.
inline std::uint16_t AddCongregation(CQrDoc &doc, const QString &name,
                                     std::uint16_t circuitKey = 0) {
  CongregationRecord rec{};
  RecordText::Write(rec.name, name);
  rec.circuitKey = circuitKey;
  const std::uint16_t key = doc.Congregations().AddCongregation(rec);
  doc.Congregations().SortCongregations();
  return key;
}

// A brother with the talks given; the index is sorted again.
inline std::uint16_t AddBrother(CQrDoc &doc, const QString &first, const QString &last,
                                std::uint16_t congregationKey,
                                std::initializer_list<int> talks = {}, std::uint8_t status = 0,
                                const QString &email = QString()) {
  // Brother sets key 0; the key returned is the one AddSpeaker gives.
  SpeakerRecord rec = Brother(0, first, last, congregationKey, status);
  for (int talk : talks)
    rec.talks.Set(talk, true);
  // The extra record is zeroed apart from the e-mail.
  SpeakerExtraRecord extra{};
  RecordText::Write(extra.email, email);
  const std::uint16_t key = doc.AddSpeaker(rec, extra);
  doc.SortSpeakers();
  return key;
}

// The home talk only: the outgoing slots of the week are left as they were.
inline void SetLocalTalk(CQrDoc &doc, int weekIndex, std::uint16_t speakerKey, int talk,
                         std::uint16_t congregationKey) {
  WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(weekIndex));
  week.speakerKey = speakerKey;
  week.talkNumber = std::uint16_t(talk);
  week.speakerCongregationKey = congregationKey;
  doc.StoreWeek(week, CQrDoc::OfIndex(weekIndex));
}

// slot indexes the outgoing arrays directly, so it must lie within their size.
inline void SetOutgoing(CQrDoc &doc, int weekIndex, int slot, std::uint16_t speakerKey, int talk,
                        std::uint16_t congregationKey) {
  WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(weekIndex));
  week.outSpeakerKeys[slot] = speakerKey;
  week.outTalkNumbers[slot] = std::uint16_t(talk);
  week.outCongregationKeys[slot] = congregationKey;
  doc.StoreWeek(week, CQrDoc::OfIndex(weekIndex));
}

} // namespace PlanningData
