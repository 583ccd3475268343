/*
 * Writes the programme of the sample set over a window of weeks around today, clipped to the
 * document's week range. Write first puts the events and the unavailable weeks. It then reads,
 * fills and stores each week, so the event flags and availability are in place before the fill
 * tests them. Within a week, Choose and the busy set give a brother at most one duty; FillWeek
 * clears that set per week. Substitutions follow on the stored weeks without random draws. Weeks,
 * events and the wish list are then saved, in that order.
 */
#include "SampleProgramme.h"

#include "SampleNameMaker.h"
#include "SampleRandom.h"

#include "store/BitHelpers.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

// Half of it, 26, sets the cycle of assemblies and overseer visits.
constexpr int WeeksAYear = 52;

const char *const visitTitles[] = {
    "İmanımızı sağlam tutalım", "Umutla ileriye bakalım", "Birbirimizi teşvik edelim",
    "Barışın yolunu arayalım",  "Sabırla koşalım",        "Sevgiyle hizmet edelim",
};

// ORs each listed bit into the flags.
std::uint16_t Flags(std::initializer_list<int> bits) {
  std::uint16_t flags = 0;
  for (int bit : bits)
    SetFlag(flags, bit, true);
  return flags;
}

} // namespace

CSampleProgramme::CSampleProgramme(CQrDoc &doc, const SampleWorld &world, SampleRandom &random,
                                   CSampleNameMaker &names)
    : doc(doc), world(world), random(random), names(names) {}

bool CSampleProgramme::Write(const SampleParameters &parameters) {
  const CWeek today = doc.TodayWeek();
  // The window is today minus weeksBack to today plus weeksAhead, kept inside the first and last
  // weeks the document holds.
  first = std::max(doc.Weeks().FirstWeek(), today - parameters.weeksBack);
  last = std::min(doc.Weeks().LastWeek(), today + parameters.weeksAhead);
  PutEvents();
  if (!AddUnavailableWeeks(parameters.unavailableBrothers))
    return false;
  for (CWeek w = first; w <= last; ++w) {
    WeekRecord week = doc.GetWeek(w);
    FillWeek(week, parameters);
    doc.StoreWeek(week, w);
  }
  AddSubstitutions(parameters.substitutions);
  // Short-circuit: the wish list is written only when weeks and events were saved.
  return doc.SaveWeeks() && doc.SaveEvents() && WriteWishList(parameters.wishedTalks);
}

// Two assemblies and two visits of the circuit overseer a year, and one
// other event; the overseer's visit keeps the chairman, the other event
// keeps chairman and reader.
void CSampleProgramme::PutEvents() {
  const int assembly = random.Below(WeeksAYear / 2);
  // The offset of 6 to 20 is never a multiple of 26, so the visit never falls in the assembly's
  // week.
  const int visit = (assembly + random.Between(6, 20)) % (WeeksAYear / 2);
  const int other = random.Below(WeeksAYear);
  for (CWeek w = first; w <= last; ++w) {
    // The events fall by the week's number less one, as they always have.
    const int i = w.Number() - 1;
    SpecialEventRecord event{};
    event.SetWeek(w);
    if (i % (WeeksAYear / 2) == assembly) {
      event.flags = Flags({WeekFlag::Assembly});
      RecordText::Write(event.name, LoadText(TextId::Assembly));
    } else if (i % (WeeksAYear / 2) == visit) {
      event.flags = Flags({WeekFlag::OverseerVisit, WeekFlag::KeepChairman});
      const auto [firstName, lastName] = names.BrotherName();
      RecordText::Write(event.name, firstName + u' ' + lastName);
      RecordText::Write(event.talkTitle, QString::fromUtf8(random.Pick(visitTitles)));
    } else if (i % WeeksAYear == other) {
      event.flags = Flags({WeekFlag::OtherEvent, WeekFlag::KeepChairman, WeekFlag::KeepReader});
      RecordText::Write(event.name, LoadText(TextId::SpecialEvent));
    } else {
      continue;
    }
    doc.PutEvent(event);
  }
}

// A few weeks each within the coming year, for brothers of every
// congregation.
bool CSampleProgramme::AddUnavailableWeeks(int brothers) {
  const int count = std::min<int>(brothers, int(world.brothers.size()));
  std::vector<std::size_t> order(world.brothers.size());
  for (std::size_t b = 0; b < order.size(); ++b)
    order[b] = b;
  for (int b = 0; b < count; ++b) {
    // Partial Fisher–Yates: each pick swaps in a brother from the untouched rest, so no brother is
    // chosen twice.
    std::swap(order[std::size_t(b)], order[std::size_t(b + random.Below(int(order.size()) - b))]);
    const std::uint16_t key = world.brothers[order[std::size_t(b)]].key;
    const int weeks = random.Between(1, 3);
    for (int w = 0; w < weeks; ++w)
      doc.AddUnavailable(key, doc.TodayWeek() + random.Below(WeeksAYear));
  }
  return doc.SaveAvailability();
}

// Up to 8 random tries for a brother who is not busy this week and is available. A found brother
// is marked busy.
std::size_t CSampleProgramme::Choose(const std::vector<std::size_t> &list, CWeek week) {
  for (int attempt = 0; attempt < 8 && !list.empty(); ++attempt) {
    const std::size_t b = list[std::size_t(random.Below(int(list.size())))];
    const std::uint16_t key = world.brothers[b].key;
    if (!busy.contains(key) && doc.IsAvailable(key, week)) {
      busy.insert(key);
      return b;
    }
  }
  // world.brothers.size() stands for "none found"; callers test against it. An empty list returns
  // it at once.
  return world.brothers.size();
}

void CSampleProgramme::FillWeek(WeekRecord &week, const SampleParameters &parameters) {
  busy.clear();
  const std::uint16_t kind = week.flags & WeekFlag::EventKindBits;
  // An event kind of 0 means no event, and only then is there a local talk.
  if (kind == 0)
    LocalTalk(week);
  // Without an event both chairman and reader are chosen; with one, only the roles its keep bits
  // name.
  const auto serves = [&](int keepBit) { return kind == 0 || TestFlag(week.flags, keepBit); };
  if (serves(WeekFlag::KeepChairman)) {
    const std::size_t b = Choose(world.chairmen, week.Week());
    if (b < world.brothers.size())
      week.chairmanKey = world.brothers[b].key;
  }
  if (serves(WeekFlag::KeepReader)) {
    const std::size_t b = Choose(world.readers, week.Week());
    if (b < world.brothers.size())
      week.readerKey = world.brothers[b].key;
  }
  // Only assemblies send out no speakers.
  if (!TestFlag(week.flags, WeekFlag::Assembly))
    Outgoing(week, parameters);
}

// A visiting speaker most weeks, one of ours now and then; a host for a
// visitor when there are hosts.
void CSampleProgramme::LocalTalk(WeekRecord &week) {
  // Chance(12) takes one of ours from the outgoing list; otherwise a visitor.
  const bool ours = random.Chance(12);
  const std::size_t b = Choose(ours ? world.outgoing : world.visitors, week.Week());
  if (b >= world.brothers.size())
    return;
  const SampleBrother &speaker = world.brothers[b];
  week.speakerKey = speaker.key;
  week.speakerCongregationKey = speaker.congregationKey;
  week.talkNumber =
      std::uint16_t(speaker.talks[std::size_t(random.Below(int(speaker.talks.size())))]);
  Marks(week);
  // Short-circuit: the 60 chance is drawn only for a visitor when hosts exist, which changes how
  // many draws the week takes.
  if (!ours && !world.hostKeys.empty() && random.Chance(60))
    week.hostKey = world.hostKeys[std::size_t(random.Below(int(world.hostKeys.size())))];
}

// The marks hold the console's week at the time of marking, so never a
// week after today: the past is confirmed and reminded, the near future
// partly so, the far future at most requested.
void CSampleProgramme::Marks(WeekRecord &week) {
  const int today = doc.todayWeek;
  const int ahead = week.week - today;
  // Each mark is kept between 1 and today. For today = 500 and week 495: requested 479–487,
  // confirmed 1–4 weeks after it, reminder 493–494.
  const auto mark = [today](int w) { return std::uint16_t(std::clamp(w, 1, today)); };
  if (ahead <= 0) {
    week.requestedWeek = mark(week.week - random.Between(8, 16));
    week.confirmedWeek = mark(week.requestedWeek + random.Between(1, 4));
    week.reminderWeek = mark(week.week - random.Between(1, 2));
    return;
  }
  // Ahead of today: requested with 95 chance under 20 weeks ahead, else 50. Confirmed only when
  // requested, and never before the request. Reminded only when confirmed and at most 2 weeks
  // ahead.
  if (random.Chance(ahead < 20 ? 95 : 50))
    week.requestedWeek = mark(today - random.Between(0, 10));
  if (week.requestedWeek && random.Chance(ahead < 12 ? 85 : 30))
    week.confirmedWeek = mark(std::max<int>(week.requestedWeek, today - random.Between(0, 4)));
  if (week.confirmedWeek && ahead <= 2 && random.Chance(70))
    week.reminderWeek = mark(today);
}

void CSampleProgramme::Outgoing(WeekRecord &week, const SampleParameters &parameters) {
  // Either maxOutgoing or a draw of 0 to maxOutgoing.
  const int wanted = random.Chance(parameters.fullOutgoingPercent)
                         ? parameters.maxOutgoing
                         : random.Below(parameters.maxOutgoing + 1);
  // The first congregation key is left out, both here and by the + 1 below.
  const int others = int(world.congregationKeys.size()) - 1;
  int slot = 0;
  // At most 6 slots, and none with no other congregation. A failed choice does not advance the
  // slot, so filled slots stay packed.
  for (int n = 0; n < std::min(wanted, 6) && others > 0; ++n) {
    const std::size_t b = Choose(world.outgoing, week.Week());
    if (b >= world.brothers.size())
      continue;
    const SampleBrother &brother = world.brothers[b];
    week.outSpeakerKeys[slot] = brother.key;
    week.outCongregationKeys[slot] = world.congregationKeys[std::size_t(random.Below(others)) + 1];
    week.outTalkNumbers[slot] =
        std::uint16_t(brother.talks[std::size_t(random.Below(int(brother.talks.size())))]);
    ++slot;
  }
}

// Now and then a visitor cannot come and one of ours speaks instead, the
// invitation kept; spread evenly over the weeks with a local talk, without
// random draws, so the rest of the set stays as it was.
void CSampleProgramme::AddSubstitutions(int count) {
  std::vector<CWeek> weeks;
  for (CWeek w = first; w <= last; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    // Only weeks with a speaker and no event can take a substitution.
    if (week.speakerKey && !(week.flags & WeekFlag::EventKindBits))
      weeks.push_back(w);
  }
  // A negative count gives none.
  const std::size_t wanted = std::min(weeks.size(), std::size_t(std::max(count, 0)));
  const std::size_t ours = world.outgoing.size();
  for (std::size_t n = 0; n < wanted && ours > 0; ++n) {
    // Evenly spread: 100 weeks and 4 wanted give weeks 0, 25, 50 and 75 of the list.
    const CWeek w = weeks[n * weeks.size() / wanted];
    const WeekRecord week = doc.GetWeek(w);
    for (std::size_t attempt = 0; attempt < std::min<std::size_t>(ours, 16); ++attempt) {
      // Candidates go round the outgoing list from n × 7, at most 16 of them, with no random draw.
      const SampleBrother &brother = world.brothers[world.outgoing[(n * 7 + attempt) % ours]];
      // Skips brothers with no talks and brothers who already hold a duty that week.
      if (brother.talks.empty() || doc.AssignmentOf(brother.key, w, Duty::None) != Duty::None)
        continue;
      const bool hasTalk = std::ranges::find(brother.talks, week.talkNumber) != brother.talks.end();
      // The week's talk is kept when the brother has it; otherwise his first talk is passed. The
      // first substitution that succeeds ends the search.
      if (doc.Substitute(w, doc.Speakers().SpeakerIndexOfKey(brother.key),
                         hasTalk ? 0 : brother.talks.front(), doc.TodayWeek().Stored()))
        break;
    }
  }
}

bool CSampleProgramme::WriteWishList(int talks) {
  CWishListTable &wishes = doc.Wishes();
  for (int n = 0; n < talks; ++n) {
    // The same talk can be drawn again, so fewer distinct talks may be marked. Each draw marks the
    // talk wanted; a roll under 30 also marks it high, 30–49 low.
    const int talk = random.Between(1, SampleTalks);
    wishes.Set(wishes.wishList.wanted, talk, true);
    const int roll = random.Below(100);
    if (roll < 30)
      wishes.Set(wishes.wishList.high, talk, true);
    else if (roll < 50)
      wishes.Set(wishes.wishList.low, talk, true);
  }
  return doc.SaveWishList();
}
