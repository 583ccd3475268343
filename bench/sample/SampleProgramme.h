#pragma once

#include "SampleParameters.h"
#include "SampleWorld.h"
#include "store/Week.h"

#include <cstdint>
#include <set>

struct WeekRecord;
class CQrDoc;
class CSampleNameMaker;
class SampleRandom;

// The programme of the sample set: assemblies and circuit overseer visits,
// unavailable weeks, every week's local talk with its marks, outgoing
// talks, chairman, reader and host, and the wish list.
class CSampleProgramme {
public:
  CSampleProgramme(CQrDoc &doc, const SampleWorld &world, SampleRandom &random,
                   CSampleNameMaker &names);

  bool Write(const SampleParameters &parameters);

private:
  void PutEvents();
  bool AddUnavailableWeeks(int brothers);
  void FillWeek(WeekRecord &week, const SampleParameters &parameters);
  void LocalTalk(WeekRecord &week);
  void Marks(WeekRecord &week);
  void Outgoing(WeekRecord &week, const SampleParameters &parameters);
  void AddSubstitutions(int count);
  // A brother of the list who is free that week and has no duty yet;
  // none (the list's size) after a few tries.
  std::size_t Choose(const std::vector<std::size_t> &list, CWeek week);
  bool WriteWishList(int talks);

  CQrDoc &doc;
  const SampleWorld &world;
  SampleRandom &random;
  CSampleNameMaker &names;
  CWeek first; // the weeks of the programme
  CWeek last;
  std::set<std::uint16_t> busy; // brothers with a duty in the week being filled
};
