#pragma once

#include "exchange/CsvColumns.h"
#include "exchange/CsvRows.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class CQrDoc;

// One row of the file that can be taken, and what taking it does.
struct CsvPlanRow {
  enum class Action { Add, Change, Same };
  int line = 0;
  int item = 0; // position in CsvPlan::congregations or CsvPlan::brothers
  Action action = Action::Add;
  std::uint16_t key = 0; // the congregation or brother here (Change, Same)
  QString name;          // as the plan lists it
  QStringList changes;   // Change: the columns whose values change

  // Brothers: the key of his congregation (0: none).
  std::uint16_t congregationKey = 0;
  // Congregations: the circuit's key, 0 for none or one the import creates
  // (CsvPlan::newCircuits); each coordinator's key, 0 for none or one the
  // import creates as a brother of the congregation (createCoordinator).
  std::uint16_t circuitKey = 0;
  std::array<std::uint16_t, 3> coordinators = {};
  std::array<bool, 3> createCoordinator = {};
};

// What importing a spreadsheet file would do, worked out before anything
// is changed; the import dialog shows it and the companion prints it.
struct CsvPlan {
  CsvKind kind = CsvKind::Congregations;
  // Not empty: the file is refused and nothing may be applied.
  QString refusal;
  std::vector<CsvCongregation> congregations;
  std::vector<CsvBrother> brothers;
  std::vector<CsvPlanRow> rows;
  std::vector<CsvBadRow> bad; // in line order
  QStringList newCircuits;    // circuits the file names that are not here yet
  QStringList newBrothers;    // coordinators the congregations file names who are not here yet

  int Count(CsvPlanRow::Action action) const;
  // Something would be written.
  bool HasChanges() const;
};

// Matching: a congregation by its name, a brother by his first name and
// surname within the congregation the row names, a circuit by its name,
// a coordinator among the brothers of his congregation; names ignoring
// case. A congregations file is best imported before the brothers file:
// a brother whose congregation is not here is not taken.
class CCsvPlanner {
public:
  static CsvPlan Plan(const CQrDoc &doc, CsvKind kind, QByteArrayView bytes);
  // A regular file of at most CsvFile::MaxBytes; false with the reason.
  static bool ReadFile(const QString &path, QByteArray *bytes, QString *error);
  // The key of the circuit with this name ignoring case; 0 when none.
  static std::uint16_t CircuitKeyOfName(const CQrDoc &doc, const QString &name);

private:
  static void PlanCongregations(const CQrDoc &doc, CsvPlan &plan);
  static void PlanBrothers(const CQrDoc &doc, CsvPlan &plan);
  static void CheckKeys(const CQrDoc &doc, CsvPlan &plan);
};
