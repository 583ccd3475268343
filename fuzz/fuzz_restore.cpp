// A backup's data set staged for restore: the checks a restore makes
// before the swap (whole records, keys, texts inside their fields), then
// the set loaded as the program starts with it. The input is cut into the
// eleven data files as for fuzz_load.
#include "FuzzDirectory.h"
#include "exchange/StagedSet.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FuzzDirectory dir;
  dir.Fill(data, size);
  StagedSet::Check(dir.Path(), QStringLiteral("quoril.INI"), QDate(2024, 6, 12));
  return 0;
}
