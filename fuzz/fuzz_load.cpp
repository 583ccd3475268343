// The whole start-up load over a data directory whose eleven files are cut
// from one input, followed by what the dump reads from the tables.
#include "FuzzDirectory.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "tool/DumpMasterData.h"
#include "tool/DumpSchedule.h"
#include "tool/DumpSettings.h"
#include "tool/DumpSpeakers.h"

#include <QJsonObject>

namespace {

// The dump's sections but one: the talk table's 256 slots are read as the
// dump reads them (both texts and the topic keys of every slot) without
// building a JSON object for each, which cost more than the load itself
// and only exercised Qt's JSON containers. Turning the rest into text
// would only exercise Qt's JSON writer.
qsizetype ReadLikeTheDump(const CQrDoc &doc) {
  QJsonObject out;
  out[QStringLiteral("settings")] = DumpSettings(doc);
  DumpSchedule(doc, out);
  DumpSpeakers(doc, out);
  out[QStringLiteral("congregations")] = DumpCongregations(doc);
  out[QStringLiteral("topics")] = DumpTopics(doc);
  out[QStringLiteral("circuits")] = DumpCircuits(doc);
  out[QStringLiteral("hosts")] = DumpHosts(doc);
  qsizetype read = out.size();
  for (int slot = 0; slot < CTalkTable::SavedSlots; ++slot) {
    const TalkRecord &talk = *doc.Talks().TalkAt(slot);
    read += RecordText::Read(talk.title).size() + RecordText::Read(talk.numberText).size();
    for (std::uint16_t key : talk.topicKeys)
      read += key != 0;
  }
  return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  dir.Fill(data, size);
  const DocumentSetup setup = dir.Setup(prompter);
  CQrDoc doc(setup);
  return ReadLikeTheDump(doc) > 0 ? 0 : -1;
}
