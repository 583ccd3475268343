#pragma once

#include "store/Week.h"

#include "store/WeekQueries.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CQrDoc;

// What the caller gives the speaker picker.
struct SpeakerPickerInput {
  QString caption;
  int talkFilter = 0;                   // only brothers who hold it; 0 = any talk
  std::uint16_t preselectedSpeaker = 0; // key; 0 = none
  std::uint16_t fixedCongregation = 0;  // key; 0 = choose with the boxes
  CWeek week;                           // the week he is chosen for
  std::uint16_t firstCongregation = 0;  // key; its brothers head the list (0: index order)
  CWeek plannedWeek;                    // the console's first week: last visits up to it + 21
};

// The speaker picker without widgets: the circuit and congregation boxes,
// the brothers listed (speaker index positions), each row's text, the
// buttons' texts, the refusal of an unavailable brother and what OK gives
// back: the brother's position and, when one was chosen with the talk
// button, his talk.
class CSpeakerPickerLogic {
public:
  CSpeakerPickerLogic(const CQrDoc &doc, const SpeakerPickerInput &input);

  const SpeakerPickerInput &Input() const { return input; }
  bool BoxesShown() const { return input.fixedCongregation == 0; }

  // -- circuit box: row 0 all circuits, then the circuits in table order
  int CircuitRows() const;
  QString CircuitText(int row) const;
  void SetCircuit(int row);
  // -- congregation box: row 0 all (of the chosen circuit), then positions
  int CongregationRows() const { return int(congregations.size()) + 1; }
  QString CongregationText(int row) const;
  void SetCongregation(int row);

  // -- the list
  int Rows() const { return int(rows.size()); }
  int SpeakerAt(int row) const;
  QString RowText(int row) const;
  // The row to select on opening; -1 when the preselected brother is not
  // listed (or none was given).
  int PreselectedRow() const;

  // -- the chosen brother (speaker index position, -1 none)
  int Chosen() const { return chosen; }
  // A selection change: a talk picked for the brother chosen before is
  // dropped.
  void Choose(int row);
  bool ChosenAvailable() const;
  QString HistoryButtonText() const;      // empty: hidden
  QString AvailabilityButtonText() const; // empty: hidden
  // Empty while a talk filter is set.
  QString TalkButtonText() const;
  // Whether a chosen brother can bring the talk button at all.
  bool TalkButtonOffered() const { return input.talkFilter == 0; }
  QString NoteText() const;
  // The talk picker's caption for the chosen brother.
  QString TalkPickerCaption() const;
  // The refusal message for the chosen brother.
  QString UnavailableText() const;

  // A talk chosen with the talk button for the chosen brother.
  void SetPickedTalk(int talk) { pickedTalk = talk; }
  std::optional<int> PickedTalk() const { return pickedTalk; }

private:
  void FillCongregations();
  void Refill();
  bool Passes(int i, std::uint16_t circuitKey, std::uint16_t congregationKey) const;
  // The latest week a row's last visit may lie in.
  CWeek LastLooked() const { return input.plannedWeek + CWeekQueries::ListWeeksAhead; }

  const CQrDoc &doc;
  SpeakerPickerInput input;
  int circuitRow = 0;
  int congregationRow = 0;
  std::vector<int> congregations; // positions of box rows 1..
  std::vector<int> rows;          // speaker index positions
  int chosen = -1;
  std::optional<int> pickedTalk;
};
