#pragma once

#include "store/Week.h"

#include "pickers/SpeakerPickerLogic.h"

#include <QString>

#include <vector>

class CQrDoc;

// What the caller gives the congregation visit list.
struct CongregationVisitsInput {
  QString caption;
  int talkFilter = 0; // count only brothers who hold it; 0 = any talk
  CWeek week;         // the week a speaker is sought for
  CWeek plannedWeek;  // the console's first week: last visits up to it + 26
};

// The congregation visit list without widgets: the congregations that have
// brothers for the week's talk, narrowed by circuit, with their count and
// the last visit from each; the chosen congregation (index position).
class CCongregationVisitsLogic {
public:
  CCongregationVisitsLogic(const CQrDoc &doc, const CongregationVisitsInput &input);

  int CircuitRows() const;
  QString CircuitText(int row) const;
  void SetCircuit(int row);

  int Rows() const { return int(rows.size()); }
  // Congregation index position of a row; -1 outside the list.
  int CongregationAt(int row) const;
  QString RowText(int row) const;

  // The speaker button's text for a row; empty when no row is chosen.
  QString SpeakerButtonText(int row) const;
  // What the speaker button gives the speaker picker for a row.
  SpeakerPickerInput SpeakerPickerFor(int row) const;

private:
  struct Row {
    int position;
    int speakers;
  };
  void Refill();

  const CQrDoc &doc;
  CongregationVisitsInput input;
  int circuitRow = 0;
  std::vector<Row> rows;
};
