#pragma once

#include "SampleParameters.h"
#include "SampleWorld.h"

class CQrDoc;
class CSampleNameMaker;
class SampleRandom;

// Circuits and hosts of the sample set, and the talk and topic files as a
// new installation saves them.
class CSampleMasterData {
public:
  CSampleMasterData(CQrDoc &doc, SampleWorld &world, SampleRandom &random, CSampleNameMaker &names)
      : doc(doc), world(world), random(random), names(names) {}

  bool Add(const SampleParameters &parameters);

private:
  CQrDoc &doc;
  SampleWorld &world;
  SampleRandom &random;
  CSampleNameMaker &names;
};
