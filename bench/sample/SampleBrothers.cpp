/*
 * Fills the document with sample brothers and records them in the shared world. Add creates ours
 * first and then the others, each through AddBrother, which fills a record with Fill, sometimes
 * adds its extra data with FillExtra, stores it with AddSpeaker and appends it to world.brothers.
 * AssignLocalRoles walks world.brothers afterwards, so it must follow Add, and it keeps the roles
 * it gives as indexes into world.brothers. Every value comes from the shared random generator, so
 * the order of calls and of draws fixes the whole set.
 */
#include "SampleBrothers.h"

#include "SampleNameMaker.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

namespace {

// 2 elder, 1 ministerial servant, 0 neither.
std::uint8_t Status(SampleRandom &random) {
  // A roll from 0 to 99: below 60 gives 2, 60 to 89 gives 1 and 90 to 99 gives 0, a 60/30/10
  // split.
  const int roll = random.Below(100);
  return roll < 60 ? 2 : roll < 90 ? 1 : 0;
}

} // namespace

void CSampleBrothers::Fill(SpeakerRecord &rec, SampleBrother &brother) {
  const auto [first, last] = names.BrotherName();
  RecordText::Write(rec.firstName, first);
  RecordText::Write(rec.lastName, last);
  RecordText::Write(rec.address1, names.StreetAddress());
  RecordText::Write(rec.address2, names.District() + QStringLiteral(", ") + names.Town());
  RecordText::Write(rec.phone1, names.Phone());
  rec.status = Status(random);
  // Brothers of status 0 get no talks; a talk number may be drawn more than once, so a brother can
  // hold fewer talks than draws.
  if (rec.status != 0) {
    const int count = random.Between(3, 12);
    for (int t = 0; t < count; ++t)
      rec.talks.Set(random.Between(1, SampleTalks), true);
  }
  rec.congregationKey = brother.congregationKey;
  brother.status = rec.status;
  brother.talks = rec.talks.Numbers();
}

void CSampleBrothers::FillExtra(SpeakerExtraRecord &extra, const SpeakerRecord &rec) {
  RecordText::Write(extra.phone2, names.Phone());
  if (random.Chance(30))
    RecordText::Write(extra.phone3, names.Phone());
  RecordText::Write(extra.email,
                    names.Email(RecordText::Read(rec.firstName), RecordText::Read(rec.lastName)));
  if (random.Chance(40))
    RecordText::Write(extra.note, names.Note());
}

bool CSampleBrothers::AddBrother(std::uint16_t congregationKey, int extraPercent) {
  SampleBrother brother;
  brother.congregationKey = congregationKey;
  SpeakerRecord rec{};
  Fill(rec, brother);
  SpeakerExtraRecord extra{};
  if (random.Chance(extraPercent))
    FillExtra(extra, rec);
  brother.key = doc.AddSpeaker(rec, extra);
  // Key 0 means the store refused the brother; he is then left out of the world.
  if (brother.key == 0)
    return false;
  // world.brothers.size() before the push is the index this brother gets; visitors holds only
  // brothers of other congregations who have talks.
  if (congregationKey != world.OurCongregation() && !brother.talks.empty())
    world.visitors.push_back(world.brothers.size());
  world.brothers.push_back(std::move(brother));
  return true;
}

bool CSampleBrothers::Add(const SampleParameters &parameters) {
  const std::vector<std::uint16_t> &congregations = world.congregationKeys;
  world.brothers.reserve(std::size_t(parameters.brothers));
  for (int i = 0; i < parameters.ourBrothers; ++i)
    if (!AddBrother(world.OurCongregation(), parameters.extraPercent))
      return false;
  // Index 0 of congregationKeys is skipped, so the others sit at indexes 1 to others.
  const int others = int(congregations.size()) - 1;
  for (int i = 0; i < parameters.brothers - parameters.ourBrothers && others > 0; ++i) {
    // The first brothers go one per congregation in order, and the rest go at random: with five
    // keys, brothers 0 to 3 go to keys 1 to 4.
    const int pick = i < others ? i : random.Below(others);
    if (!AddBrother(congregations[std::size_t(pick) + 1], parameters.extraPercent))
      return false;
  }
  // Sorted once, after every brother has been added.
  doc.SortSpeakers();
  return true;
}

// The first two of ours always serve, so that every duty has somebody.
bool CSampleBrothers::AssignLocalRoles() {
  if (!doc.WriteOurCongregation(world.OurCongregation()))
    return false;
  CLocalSpeakerList &local = doc.LocalSpeakers();
  for (std::size_t b = 0; b < world.brothers.size(); ++b) {
    const SampleBrother &brother = world.brothers[b];
    if (brother.congregationKey != world.OurCongregation())
      continue;
    const int e = local.LocalSpeakerPosition(brother.key) - 1;
    // first stays true until a brother has been made outgoing or chairman, and while it does no
    // Chance draw is made for those roles; a brother of ours with no talks and status 0 leaves it
    // true for the next.
    const bool first = world.outgoing.empty() && world.chairmen.empty();
    const bool gives = !brother.talks.empty();
    const bool outgoing = gives && (first || random.Chance(75));
    const bool chairman = brother.status != 0 && (first || random.Chance(60));
    // Once first is false and no reader has been chosen yet, the brother becomes reader without a
    // draw.
    const bool reader = (!first && world.readers.empty()) || random.Chance(45);
    local.SetRole(e, LocalRole::Outgoing, outgoing);
    local.SetRole(e, LocalRole::Chairman, chairman);
    local.SetRole(e, LocalRole::Reader, reader);
    if (outgoing)
      world.outgoing.push_back(b);
    if (chairman)
      world.chairmen.push_back(b);
    if (reader)
      world.readers.push_back(b);
  }
  // All roles are set first and then saved in a single call.
  return doc.SaveLocalRoles();
}
