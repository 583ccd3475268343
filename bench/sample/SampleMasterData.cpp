#include "SampleMasterData.h"

#include "store/QrDoc.h"

// The talk, topic, circuit and host tables are written here once the
// store has them.
bool CSampleMasterData::Add(const SampleParameters &) { return true; }
