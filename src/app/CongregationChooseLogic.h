#pragma once

#include <QString>

#include <cstdint>
#include <unordered_set>
#include <vector>

class CQrDoc;

// The congregation chooser without widgets: the congregations of a chosen
// circuit (or all), optionally only those we exchange speakers with, and
// the key OK gives.
class CCongregationChooseLogic {
public:
  enum Mode {
    All = 0,       // a first row "Tüm Cemaatler" (key 0), then every congregation
    Exchanged = 1, // only congregations we exchanged speakers with lately
    Package = 2,   // every congregation, our own preselected
  };

  CCongregationChooseLogic(const CQrDoc &doc, int mode);

  bool CircuitChoiceShown() const;
  // Row 0 "Tüm Çevreler", then every circuit.
  int CircuitRows() const;
  QString CircuitText(int row) const;
  void SetCircuitRow(int row);
  // The key of the chosen circuit; 0 for "Tüm Çevreler".
  int CircuitKey() const;

  int Rows() const { return int(rows.size()); }
  QString RowText(int row) const;
  // The key OK gives for a row: 0 for "Tüm Cemaatler" or no row.
  int KeyAt(int row) const;
  int PreselectedRow() const;
  // The first row shown: ten rows above the preselected one.
  int TopRow() const { return PreselectedRow() > 9 ? PreselectedRow() - 10 : 0; }

  // Congregations whose speakers came here, or to which ours went, from
  // the week before today to 154 weeks after it; never our own.
  static std::unordered_set<std::uint16_t> ExchangedKeys(const CQrDoc &doc);

private:
  void Fill();

  const CQrDoc &doc;
  int mode = All;
  int circuitRow = 0;
  std::unordered_set<std::uint16_t> exchanged;
  std::vector<int> rows; // congregation positions; -1 for "Tüm Cemaatler"
};
