// The whole start-up load over a data directory whose eleven files are cut
// from one input, followed by everything the dump reads from the tables.
#include "FuzzDirectory.h"
#include "store/QrDoc.h"
#include "tool/DumpCommand.h"

#include <QDir>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  dir.Fill(data, size);
  const DocumentSetup setup = dir.Setup(prompter);
  CQrDoc doc(setup);
  const QByteArray json = QJsonDocument(DumpDocument(doc)).toJson(QJsonDocument::Compact);
  return json.isEmpty() ? -1 : 0;
}
