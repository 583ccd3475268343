/*
 * Holds the talks in 258 slots, of which only the first 256 are saved. It builds default talks
 * from the string table when talk.dat is missing or short. LoadTalks fills the slots, upgrades an
 * existing file's slots 160..229, then rebuilds the number index. StoreTalk rebuilds that index
 * after every change, so TalkSlotOfNumber and TalkDisplayName see the current numbers.
 */
#include "store/TalkTable.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/RecordText.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <array>

namespace {

// Talk n's default title is entry DefaultTitleBase + n (TextId::DefaultTalkTitle1 ..).
constexpr int DefaultTitleBase = TextId::DefaultTalkTitle1 - 1;

// The topic a default talk starts with, for talks 1..162.
std::uint16_t DefaultTopicOf(int number) {
  // The topic key is the list's position plus 1, and each list names talk numbers. Talk 4 is in
  // the first list, so it starts with topic 1. A number in no list, such as 163, gets 0.
  static const std::array<std::vector<int>, 10> talksOfTopic = {{
      {4, 26, 54, 80, 88, 99, 100, 101, 114, 124, 133, 137, 139, 145, 150},
      {7, 10, 12, 14, 15, 48, 68, 69, 72, 76, 77, 78, 103, 112, 144, 148, 157},
      {17, 63, 65, 66, 81},
      {1, 9, 16, 18, 22, 31, 39, 46, 67, 70, 71, 74, 87, 142, 147, 149, 151, 158, 159},
      {5, 13, 27, 28, 29, 30, 104, 110, 113, 118, 146},
      {19, 21, 23, 24, 35,  37,  42,  44,  47,  49,  60,  61,  62,
       75, 85, 90, 91, 109, 111, 120, 122, 130, 132, 140, 154, 162},
      {2, 6, 20, 34, 38, 40, 41, 84, 93, 102, 106, 108, 121, 152, 153, 156},
      {3,  8,  36, 43,  45,  52,  55,  56,  58,  82,  83,  86,  89, 92,
       94, 95, 96, 125, 126, 127, 128, 129, 134, 135, 136, 155, 161},
      {32, 50, 57, 73, 105, 117, 141, 143},
      {11, 25, 33, 51, 53, 59, 64, 79, 97, 98, 107, 115, 116, 119, 123, 131, 138, 160},
  }};
  for (std::size_t topic = 0; topic < talksOfTopic.size(); ++topic)
    for (int talk : talksOfTopic[topic])
      if (talk == number)
        return std::uint16_t(topic + 1);
  return 0;
}

void WriteNumberText(TalkRecord &rec, const QString &text) {
  RecordText::Write(rec.numberText, text);
}

TalkRecord MakeDefaultTalk(int number) {
  TalkRecord rec{};
  rec.number = std::uint16_t(number);
  // The title comes from entry DefaultTitleBase + number, so talk 5 reads entry DefaultTalkTitle1
  // + 4. An entry missing from the string table gives an empty title.
  RecordText::Write(rec.title, LoadText(DefaultTitleBase + number));
  // Talks up to 230 show their own number, and only their first topic key is set. Above 230 the
  // number text is S- followed by number - 200, so talk 231 shows S-31 and talk 256 shows S-56.
  if (number <= 230) {
    WriteNumberText(rec, QString::number(number));
    rec.topicKeys[0] = DefaultTopicOf(number);
  } else {
    WriteNumberText(rec, QStringLiteral("S-%1").arg(number - 200));
  }
  return rec;
}

} // namespace

// All 258 slots exist from construction, so TalkAt answers even before any load.
CTalkTable::CTalkTable(DataDirectory &files) : files(files), talks(SlotCount, TalkRecord{}) {}

// Every load without talk.dat needs them all, so they are made once.
TalkRecord CTalkTable::DefaultTalk(int number) {
  // The copies are built on the first call. A number outside 1..258 is made afresh each time.
  static const std::vector<TalkRecord> defaults = [] {
    std::vector<TalkRecord> all;
    for (int n = 1; n <= SlotCount; ++n)
      all.push_back(MakeDefaultTalk(n));
    return all;
  }();
  if (number >= 1 && number <= SlotCount)
    return defaults[std::size_t(number - 1)];
  return MakeDefaultTalk(number);
}

void CTalkTable::LoadTalks() {
  std::vector<TalkRecord> loaded;
  const bool exists = files.Exists(DataFile::Talks);
  if (exists)
    LoadRecords(files, DataFile::Talks, loaded, SlotCount);
  // Every slot is cleared first, so nothing from a previous load remains. Slots that were not read
  // get defaults only below SavedSlots, so unread slots 256 and 257 stay blank.
  talks.assign(SlotCount, TalkRecord{});
  for (std::size_t slot = 0; slot < loaded.size(); ++slot)
    talks[slot] = loaded[slot];
  for (std::size_t slot = loaded.size(); slot < std::size_t(SavedSlots); ++slot)
    talks[slot] = DefaultTalk(int(slot) + 1);
  // Only a file's contents are upgraded, since fresh defaults already have the plain number texts.
  if (exists)
    UpgradeTalks();
  RebuildNumbers();
}

// Files of older builds held special talks in slots 160..229 and left
// titles there empty.
void CTalkTable::UpgradeTalks() {
  // Slots 160..229 hold talks 161..230.
  for (int slot = 160; slot < 230; ++slot) {
    TalkRecord &rec = talks[std::size_t(slot)];
    const int number = slot + 1;
    // A number text starting with S becomes the plain number: slot 170, for example, becomes 171.
    if (rec.numberText[0] == 'S')
      WriteNumberText(rec, QString::number(number));
    const QString fallback = TrimBoth(LoadText(DefaultTitleBase + number));
    // A title that trims to nothing takes the default title, but only when the default is not
    // blank itself. The untrimmed default is what gets written.
    if (TrimBoth(RecordText::Read(rec.title)).isEmpty() && !fallback.isEmpty())
      RecordText::Write(rec.title, LoadText(DefaultTitleBase + number));
  }
}

// Only the first 256 slots are written.
bool CTalkTable::SaveTalks() { return SaveRecords(files, DataFile::Talks, talks, SavedSlots); }

const TalkRecord *CTalkTable::TalkAt(int slot) const {
  return slot >= 0 && slot < SlotCount ? &talks[std::size_t(slot)] : nullptr;
}

bool CTalkTable::StoreTalk(int slot, const TalkRecord &rec) {
  if (!TalkAt(slot))
    return false;
  talks[std::size_t(slot)] = rec;
  RebuildNumbers();
  return true;
}

void CTalkTable::RebuildNumbers() {
  // Only the saved slots are indexed, so a number carried by slot 256 or 257 alone is not found.
  const std::vector<TalkRecord> saved(talks.begin(), talks.begin() + SavedSlots);
  numbers.Rebuild(saved, [](const TalkRecord &t) { return t.number; });
}

std::uint16_t CTalkTable::TalkSlotOfNumber(int number) const {
  // The range check keeps the cast to 16 bits from wrapping a larger number onto a valid one.
  if (number < 0 || number > 65535)
    return NoSlot;
  const std::uint32_t found = numbers.Find(std::uint16_t(number));
  // Find gives the position plus 1, and 0 when nothing matches.
  return found ? std::uint16_t(found - 1) : NoSlot;
}

QString CTalkTable::NumberText(int talk) const {
  if (talk < 1 || talk > SavedSlots)
    return QString();
  return RecordText::Read(talks[std::size_t(talk - 1)].numberText);
}

QString CTalkTable::TalkDisplayName(int number, int flags) const {
  QString text;
  QString separator;
  if (flags & WithPrefix) {
    text = LoadText(TextId::Talk);
    separator = QStringLiteral(" - ");
  }
  // Numbers outside 1..255 give only the prefix, or an empty text without WithPrefix; 256 is
  // excluded too.
  if (number < 1 || number > 255)
    return text;
  // NoSlot makes TalkAt return nullptr. An unknown number then keeps the separator and, with
  // WithNumber, shows empty parentheses.
  const TalkRecord *rec = TalkAt(TalkSlotOfNumber(number));
  text += separator;
  if (rec)
    text += RecordText::Read(rec->title);
  if (flags & WithNumber)
    text += QStringLiteral(" ( ") + (rec ? RecordText::Read(rec->numberText) : QString()) +
            QStringLiteral(" ) ");
  return text;
}

bool CTalkTable::TalkHasTopicKey(int slot, std::uint16_t topicKey) const {
  const TalkRecord *rec = TalkAt(slot);
  // Key 0 marks an empty topic slot, so it never counts as a match.
  if (!rec || topicKey == 0)
    return false;
  for (std::uint16_t key : rec->topicKeys)
    if (key == topicKey)
      return true;
  return false;
}

int CTalkTable::RemoveTopicKey(std::uint16_t topicKey) {
  if (topicKey == 0)
    return 0;
  int changed = 0;
  for (int slot = 0; slot < SavedSlots; ++slot) {
    bool any = false;
    for (std::uint16_t &key : talks[std::size_t(slot)].topicKeys)
      if (key == topicKey) {
        key = 0;
        any = true;
      }
    // Talks are counted, not keys: a talk carrying the topic twice counts once.
    changed += any;
  }
  return changed;
}
