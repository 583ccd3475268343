#include "SampleMasterData.h"

#include "SampleNameMaker.h"
#include "SampleNames.h"
#include "SampleTitles.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

// Circuits are named after towns, numbered once the towns run out; one
// host in ten is kept out of the automatic choice ("~").
bool CSampleMasterData::Add(const SampleParameters &parameters) {
  const auto towns = SampleNames::Towns();
  for (int i = 0; i < parameters.circuits; ++i) {
    CircuitRecord rec{};
    QString name =
        QString::fromUtf8(towns[std::size_t(i) % towns.size()]) + QStringLiteral(" Çevresi");
    if (std::size_t(i) >= towns.size())
      name += u' ' + QString::number(i / int(towns.size()) + 1);
    RecordText::Write(rec.name, name);
    const std::uint16_t key = doc.Circuits().AddCircuit(rec);
    if (key == 0)
      return false;
    world.circuitKeys.push_back(key);
  }
  for (int i = 0; i < parameters.hosts; ++i) {
    HostRecord rec{};
    const auto [first, last] = names.BrotherName();
    RecordText::Write(rec.name,
                      (random.Chance(10) ? QStringLiteral("~") : QString()) + first + u' ' + last);
    const std::uint16_t key = doc.Hosts().AddHost(rec);
    if (key == 0)
      return false;
    world.hostKeys.push_back(key);
  }
  // The talks and the ten topics as a new installation has them, the
  // talks the brothers prepare given titles.
  for (int slot = 0; slot < SampleTalks; ++slot) {
    const TalkRecord *talk = doc.Talks().TalkAt(slot);
    if (!talk)
      return false;
    TalkRecord titled = *talk;
    RecordText::Write(titled.title, SampleTitles::TalkTitle(slot + 1));
    if (!doc.Talks().StoreTalk(slot, titled))
      return false;
  }
  return doc.Circuits().SaveCircuits() && doc.Hosts().SaveHosts() && doc.Talks().SaveTalks() &&
         doc.Topics().SaveTopics();
}
