#pragma once

#include <cstdint>

class CQrDoc;
struct SpeakerRecord;
struct SpeakerExtraRecord;

// Changes to a brother that reach into other tables: his extra record,
// congregations whose roles he holds, the local-speaker list, his
// unavailable weeks and the week window. Keys are given out again, so a
// brother who goes leaves no reference behind, and what changed on disk is
// saved at once.
class CSpeakerCascades {
public:
  explicit CSpeakerCascades(CQrDoc &doc) : doc(doc) {}

  // A new brother in the lowest free record; his key, or 0 when nothing
  // was added (every key taken, or a write failed and was reported). The
  // caller sorts afterwards.
  std::uint16_t AddSpeaker(SpeakerRecord &rec, SpeakerExtraRecord extra);
  // Overwrites brother i keeping his key; a brother whose record cannot be
  // read is added instead.
  bool UpdateSpeaker(int i, SpeakerRecord &rec, SpeakerExtraRecord extra);
  // To the congregation with key k (0: none), after question TextId::ConfirmMoveToCongregation when
  // ask is set and he has a congregation now. False when declined or failed.
  bool MoveSpeaker(int i, std::uint16_t k, bool ask);
  // Takes brother i off the roles of congregation k (every congregation
  // when k is 0) and off the local-speaker list; with k = 0 also off xtend.dat,
  // blackout.dat and every week of the window.
  bool DetachSpeaker(int i, std::uint16_t k);
  // Detaches brother i, frees his record and removes him from the index.
  bool DeleteSpeaker(int i);
  // Brothers of the congregation with key k are left without one, in
  // their records and in the index. False when a write failed.
  bool DetachBrothersFrom(std::uint16_t k);

private:
  bool DetachRoles(std::uint16_t speakerKey, std::uint16_t k);
  bool ClearRolesAt(int pos, std::uint16_t speakerKey);
  // Some congregation names him as a coordinator or secretary.
  bool HoldsRole(std::uint16_t speakerKey) const;
  void RemoveLocal(std::uint16_t speakerKey);
  bool DetachEverywhere(std::uint16_t speakerKey, std::uint16_t extraRecord);
  std::uint32_t StoreExtra(std::uint32_t current, const SpeakerExtraRecord &extra);

  CQrDoc &doc;
};
