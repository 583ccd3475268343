/*
 * Builds the congregation records of the sample set from the name maker and the shared random
 * sequence, adds them to the congregation table and keeps a copy of each, indexed by key − 1.
 * AssignCoordinators reads that copy and world.brothers, so it runs after Add and after the
 * brothers exist. It rewrites each congregation that has brothers of status 2, then sorts the
 * table once.
 */
#include "SampleCongregations.h"

#include "SampleNameMaker.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <map>

namespace {

// Stored day bytes: 0 = Sunday, 1..6 = Monday..Saturday.
std::uint8_t MeetingDay(SampleRandom &random) {
  // A roll of 0–69 gives Sunday, 70–91 Saturday, and 92–99 a weekday byte from a second draw,
  // Between(1, 5).
  const int roll = random.Below(100);
  return roll < 70 ? 0 : roll < 92 ? 6 : std::uint8_t(random.Between(1, 5));
}

// Some congregations carry a longer name, close to the 48 characters a
// name may have, and some halls a 40-character address; chosen by the
// position, so no random draw changes.
QString Lengthened(const QString &name, int i) {
  if (i % 9 != 5)
    return name;
  static const char *const suffixes[] = {"Yeni Yerleşim Bölgesi Grubu", "Kuzey Sahil Mahalleleri",
                                         "Eski Çarşı ve Çevresi", "Doğu Yakası", "Merkez"};
  // Suffixes are tried in order until one fits in 48 characters. For example "Safranbolu Merkez"
  // (17) plus a space and the first suffix (27) makes 45, so that one is kept.
  for (const char *suffix : suffixes) {
    const QString longer = name + u' ' + QString::fromUtf8(suffix);
    if (longer.size() <= 48)
      return longer;
  }
  return name;
}

QString HallAddress(const QString &street, int i) {
  if (i % 7 != 2)
    return street;
  // Cutting at 40 can leave a trailing space, which trimmed() removes.
  return (street + QStringLiteral(", İş Merkezi B Blok Zemin Kat")).left(40).trimmed();
}

} // namespace

CongregationRecord CSampleCongregations::MakeRecord(int i) {
  CongregationRecord rec{};
  const QString name = Lengthened(names.CongregationName(i), i);
  RecordText::Write(rec.name, name);
  RecordText::Write(rec.hallAddress1, HallAddress(names.StreetAddress(), i));
  // The second word of the name, then the first: "Rize Kuzey 2" gives "Kuzey, Rize".
  RecordText::Write(rec.hallAddress2,
                    name.section(u' ', 1, 1) + QStringLiteral(", ") + name.section(u' ', 0, 0));
  RecordText::Write(rec.phone1, names.Phone());
  if (random.Chance(40))
    RecordText::Write(rec.phone2, names.Phone());
  const QString time = names.MeetingTime();
  RecordText::Write(rec.meetingTimeOdd, time);
  // The even-week time and day draw again only when the chance succeeds, so how many draws a
  // record takes depends on those outcomes.
  RecordText::Write(rec.meetingTimeEven, random.Chance(70) ? names.MeetingTime() : time);
  rec.meetingDayOdd = MeetingDay(random);
  rec.meetingDayEven = random.Chance(80) ? rec.meetingDayOdd : MeetingDay(random);
  if (!world.circuitKeys.empty())
    rec.circuitKey = world.circuitKeys[std::size_t(i) % world.circuitKeys.size()];
  return rec;
}

bool CSampleCongregations::Add(const SampleParameters &parameters) {
  CCongregationTable &table = doc.Congregations();
  records.reserve(std::size_t(parameters.congregations));
  for (int i = 0; i < parameters.congregations; ++i) {
    CongregationRecord rec = MakeRecord(i);
    const std::uint16_t key = table.AddCongregation(rec);
    if (key == 0)
      return false;
    world.congregationKeys.push_back(key);
    // Keys need not be consecutive, so the vector grows to the key and any gap holds a zeroed
    // record.
    if (records.size() < key)
      records.resize(key);
    records[key - 1] = rec;
  }
  return true;
}

bool CSampleCongregations::AssignCoordinators() {
  // Elders first, in the order they were added.
  std::map<std::uint16_t, std::vector<std::uint16_t>> elders;
  for (const SampleBrother &brother : world.brothers)
    if (brother.status == 2)
      elders[brother.congregationKey].push_back(brother.key);
  CCongregationTable &table = doc.Congregations();
  for (const auto &[key, keys] : elders) {
    CongregationRecord rec = records[key - 1];
    rec.eldersCoordinatorKey = keys[0];
    // With one elder he holds all three roles; with two, the second is both secretary and talk
    // coordinator.
    rec.secretaryKey = keys[keys.size() > 1 ? 1 : 0];
    rec.talkCoordinatorKey = keys[keys.size() > 2 ? 2 : keys.size() - 1];
    if (!table.UpdateCongregation(table.FindCongregationByKey(key) - 1, rec))
      return false;
  }
  // Sorted only once, after every update.
  table.SortCongregations();
  return true;
}
