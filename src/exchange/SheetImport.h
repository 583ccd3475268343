#pragma once

#include "exchange/SheetPlan.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

// What an import of a speaker sheet did.
struct SheetImportResult {
  bool applied = false;
  QString refusal; // why nothing was changed, when refused before starting
  int added = 0;
  int updated = 0;
  int unreadable = 0; // brothers here whose record could not be read: left as they were
};

// Applies a sheet's plan: the congregation is added or updated (name of a
// new one, hall address, circuit, meeting times, the two coordinators), and
// the chosen rows add brothers or update the first phone, the talks and a
// coordinator's e-mail of brothers already here. Everything else keeps its
// value; nobody leaves his congregation. When a write fails halfway, every
// data file the import writes is put back as it was and the document
// reloaded; the failed write has been reported (TextId::FileWriteFailed).
class CSheetImport {
public:
  CSheetImport(CQrDoc &doc, const SheetPlan &plan) : doc(doc), plan(plan) {}

  SheetImportResult Apply(const std::vector<bool> &selection);

private:
  bool ApplyAll(const std::vector<bool> &selection);
  bool PutCongregation();
  bool AddBrother(const SheetBrother &brother, std::uint16_t &key);
  bool UpdateBrother(const SheetBrother &brother, std::uint16_t key);
  bool PutOffices();

  CQrDoc &doc;
  const SheetPlan &plan;
  SheetImportResult result;
  int congregationPos = -1;
  std::uint16_t congregationKey = 0;
  std::uint16_t eldersCoordinator = 0;
  std::uint16_t talkCoordinator = 0;
};
