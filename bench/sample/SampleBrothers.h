#pragma once

#include "SampleParameters.h"
#include "SampleWorld.h"

struct SpeakerExtraRecord;
struct SpeakerRecord;
class CQrDoc;
class CSampleNameMaker;
class SampleRandom;

// The brothers of every congregation with the talks each can give, their
// further contact data, and the duty roles of ours.
class CSampleBrothers {
public:
  CSampleBrothers(CQrDoc &doc, SampleWorld &world, SampleRandom &random, CSampleNameMaker &names)
      : doc(doc), world(world), random(random), names(names) {}

  // Ours first, then the others spread over the other congregations, at
  // least one each while they last. False when the store refused one.
  bool Add(const SampleParameters &parameters);
  // Chooses our congregation in the settings and gives its brothers their
  // roles: outgoing speaker, chairman, reader.
  bool AssignLocalRoles();

private:
  bool AddBrother(std::uint16_t congregationKey, int extraPercent);
  void Fill(SpeakerRecord &rec, SampleBrother &brother);
  void FillExtra(SpeakerExtraRecord &extra, const SpeakerRecord &rec);

  CQrDoc &doc;
  SampleWorld &world;
  SampleRandom &random;
  CSampleNameMaker &names;
};
