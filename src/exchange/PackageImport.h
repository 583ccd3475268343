#pragma once

#include "exchange/PackagePlan.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;
struct CongregationRecord;
struct SpeakerRecord;

// What an import did.
struct PackageImportResult {
  bool applied = false;
  QString refusal; // why nothing was changed, when refused before starting
  int added = 0;
  int updated = 0; // moved brothers included
  int moved = 0;
  int takenOut = 0;
  int unreadable = 0; // brothers here whose record could not be read: left as they were
};

// Applies a plan: the congregation is added or updated, the chosen rows
// add, update or move brothers, and the brothers taken out leave the
// congregation. The brothers are sorted once at the end, and the
// availability is saved then. When a write fails halfway, every data file
// the import writes is put back as it was and the document reloaded; the
// failed write has been reported (TextId::FileWriteFailed).
class CPackageImport {
public:
  CPackageImport(CQrDoc &doc, const Package &package, const PackagePlan &plan)
      : doc(doc), package(package), plan(plan) {}

  PackageImportResult Apply(const std::vector<bool> &selection);

private:
  bool ApplyAll(const std::vector<bool> &selection);
  bool PutCongregation();
  bool ImportRow(const PackageRow &row);
  bool AddBrother(const PackageBrother &brother);
  bool UpdateBrother(const PackageBrother &brother, std::uint16_t key, bool move);
  void FillRecord(const PackageBrother &brother, SpeakerRecord &rec) const;
  void NoteOffices(const PackageBrother &brother, std::uint16_t key);
  void PutAvailability(const PackageBrother &brother, std::uint16_t key);
  bool TakeOut(std::uint16_t key);

  CQrDoc &doc;
  const Package &package;
  const PackagePlan &plan;
  PackageImportResult result;
  int congregationPos = -1;
  std::uint16_t congregationKey = 0;
  std::uint16_t offices[3] = {}; // elders coordinator, talk coordinator, secretary
};
