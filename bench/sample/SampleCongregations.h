#pragma once

#include "SampleParameters.h"
#include "SampleWorld.h"

#include "store/CongregationRecords.h"

#include <vector>

class CQrDoc;
class CSampleNameMaker;
class SampleRandom;

// The congregations of the sample set, ours first, with halls, phones and
// meeting times; their coordinators once the brothers exist.
class CSampleCongregations {
public:
  CSampleCongregations(CQrDoc &doc, SampleWorld &world, SampleRandom &random,
                       CSampleNameMaker &names)
      : doc(doc), world(world), random(random), names(names) {}

  // False when the store refused one (its message says why).
  bool Add(const SampleParameters &parameters);
  // Coordinator, secretary and talk coordinator from each congregation's
  // own brothers, then one sort of the index.
  bool AssignCoordinators();

private:
  CongregationRecord MakeRecord(int i);

  CQrDoc &doc;
  SampleWorld &world;
  SampleRandom &random;
  CSampleNameMaker &names;
  std::vector<CongregationRecord> records; // as written, by key - 1
};
