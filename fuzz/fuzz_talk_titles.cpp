// A talk-title file for the talks editor's "Başlıkları Al" and the
// companion's talks import: decoded as a whole (UTF-8 or the code page),
// planned against a talk table and applied to it. Every change the plan
// offers must fit the record, and applying it must give exactly the
// planned titles.
#include "FuzzDirectory.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/TalkTitleImport.h"

#include <cstdlib>

namespace {

void Check(bool holds) {
  if (!holds)
    std::abort();
}

CQrDoc &World() {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  static CQrDoc doc(dir.Setup(prompter));
  return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size > std::size_t(CTalkTitleImport::MaxFileBytes))
    return 0;
  CQrDoc &doc = World();
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const CTalkTitleImport::Plan plan = CTalkTitleImport::Read(bytes, doc.Talks());
  std::vector<bool> seen(257, false);
  for (const CTalkTitleImport::Change &change : plan.changes) {
    Check(change.talk >= 1 && change.talk <= 256 && !seen[std::size_t(change.talk)]);
    seen[std::size_t(change.talk)] = true;
    Check(!change.newTitle.isEmpty() && change.newTitle.size() <= CTalkTitleImport::MaxTitleLength);
    Check(change.newTitle != change.oldTitle);
    Check(RecordText::Fits(change.newTitle, sizeof TalkRecord::title));
  }
  for (const CTalkTitleImport::Rejected &line : plan.rejected)
    Check(line.line >= 1);
  if (plan.changes.empty())
    return 0;
  // Applied to the table, then put back for the next input.
  std::vector<TalkRecord> before;
  for (const CTalkTitleImport::Change &change : plan.changes)
    before.push_back(*doc.Talks().TalkAt(change.talk - 1));
  CTalkTitleImport::Apply(plan, doc.Talks());
  for (std::size_t c = 0; c < plan.changes.size(); ++c) {
    const CTalkTitleImport::Change &change = plan.changes[c];
    Check(RecordText::Read(doc.Talks().TalkAt(change.talk - 1)->title) == change.newTitle);
    doc.Talks().StoreTalk(change.talk - 1, before[c]);
  }
  return 0;
}
