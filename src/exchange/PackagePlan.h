#pragma once

#include "exchange/Package.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

// One brother of the package and what importing him would do.
struct PackageRow {
  enum class Kind {
    New,      // nobody here has his name: he is added
    Matched,  // a brother of the imported congregation has his name: updated
    Namesake, // a brother of another congregation (or none) has his name:
              // moved here and updated when chosen, which he is unless he
              // belongs to our own congregation
    Repeated, // an earlier brother of the package has his name: left out
  };
  int brother = 0; // position in Package::brothers
  Kind kind = Kind::New;
  std::uint16_t speakerKey = 0; // the brother here (Matched, Namesake)
  QString elsewhere;            // Namesake: the congregation he is in now
  bool ours = false;            // Namesake: he is of our own congregation

  bool Preselected() const { return Selectable() && !ours; }
  bool Selectable() const { return kind != Kind::Repeated; }
};

// What importing a package would change, worked out before anything is
// changed; the import dialog shows it and the companion prints it.
struct PackagePlan {
  QString name;                      // the congregation's name as stored
  std::uint16_t congregationKey = 0; // the congregation it updates; 0 = a new one
  std::uint16_t circuitKey = 0;
  QString circuitName;         // as the package names it
  bool circuitMissing = false; // named, but no circuit here has that name
  std::vector<PackageRow> rows;
  // Brothers of the congregation whom the package no longer lists: they
  // leave the congregation and stay in the database, and keep the weeks
  // they are assigned to.
  std::vector<std::uint16_t> takeOut;
  // For each of takeOut: the weeks from today on in which he is still
  // assigned (a talk here or elsewhere, chairman, reader).
  std::vector<int> takeOutWeeks;
  // Not empty: the package is refused and nothing may be applied. Whether
  // the keys suffice depends on the rows chosen: CPackagePlanner::CheckSelection.
  QString refusal;

  bool IsNewCongregation() const { return congregationKey == 0; }
  // Every selectable row but namesakes of our own congregation; without
  // namesakes at all when withNamesakes is false.
  std::vector<bool> Preselection(bool withNamesakes = true) const;
  int Count(const std::vector<bool> &selection, PackageRow::Kind kind) const;
};

class CPackagePlanner {
public:
  // The plan for importing the package under name (the package's own name
  // when empty) into the circuit with circuitKey (-1: the congregation's
  // own, or the package's circuit found by name).
  static PackagePlan Plan(const CQrDoc &doc, const Package &package, const QString &name = {},
                          int circuitKey = -1);
  // Why these rows cannot be imported (the keys would not fit); empty when
  // they can.
  static QString CheckSelection(const CQrDoc &doc, const PackagePlan &plan,
                                const std::vector<bool> &selection);

private:
  static void PlanCongregation(const CQrDoc &doc, const Package &package, PackagePlan &plan,
                               int circuitKey);
  static void PlanBrothers(const CQrDoc &doc, const Package &package, PackagePlan &plan);
  static int AssignedWeeks(const CQrDoc &doc, std::uint16_t key);
};
