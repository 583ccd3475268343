#pragma once

#include "store/KeyPositionIndex.h"
#include "store/MasterRecords.h"

#include <QString>

#include <cstdint>
#include <vector>

class DataDirectory;

// talk.dat: the numbered public talks in fixed slots, slot i holding talk
// number i + 1. Talks are never added or removed; a new talk is a free
// slot given a title. The editor saves the whole file after a change.
class CTalkTable {
public:
  static constexpr int SlotCount = 258;  // read at most this many
  static constexpr int SavedSlots = 256; // used and saved
  static constexpr std::uint16_t NoSlot = 65535;
  // TalkDisplayName flags.
  static constexpr int WithNumber = 1;
  static constexpr int WithPrefix = 2;

  explicit CTalkTable(DataDirectory &files);

  // The file's slots (upgraded) or, without a file, the default talks.
  // Slots a short file does not reach get their default talks.
  void LoadTalks();
  bool SaveTalks();

  const std::vector<TalkRecord> &Talks() const { return talks; }
  // nullptr outside the table.
  const TalkRecord *TalkAt(int slot) const;
  bool StoreTalk(int slot, const TalkRecord &rec);

  // The first of slots 0..255 carrying the number, or NoSlot.
  std::uint16_t TalkSlotOfNumber(int number) const;
  // "Konuşma - " first with WithPrefix; for numbers 1..255 the title, and
  // with WithNumber " ( " + number text + " ) " after it.
  QString TalkDisplayName(int number, int flags) const;
  // The number text of talk t ("45", "S-3"), from slot t - 1; "" for 0 and
  // for numbers above 256, which no talk carries.
  QString NumberText(int talk) const;
  bool TalkHasTopicKey(int slot, std::uint16_t topicKey) const;
  // Takes the topic off every talk; the number of talks changed.
  int RemoveTopicKey(std::uint16_t topicKey);

  // Talk n as a new installation has it.
  static TalkRecord DefaultTalk(int number);

private:
  void UpgradeTalks();
  void RebuildNumbers();

  DataDirectory &files;
  std::vector<TalkRecord> talks;
  KeyPositionIndex numbers;
};
