// The whole start-up load over a data directory whose eleven files are cut
// from one input, followed by everything the dump reads from the tables.
#include "FuzzDirectory.h"
#include "store/QrDoc.h"
#include "tool/DumpCommand.h"

#include <QDir>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  dir.Fill(data, size);
  const DocumentSetup setup = dir.Setup(prompter);
  CQrDoc doc(setup);
  // Building the dump reads every table; turning it into text would only
  // exercise Qt's JSON writer.
  return DumpDocument(doc).isEmpty() ? -1 : 0;
}
