#pragma once

#include "store/TalkSet.h"
#include "store/Week.h"

#include <QString>

#include <optional>
#include <vector>

class CQrDoc;

// What the caller gives the talk picker.
struct TalkPickerInput {
  QString caption;
  // Single choice: one week's talk. Otherwise the wish list's membership.
  bool singleChoice = true;
  // Single choice: the talk to preselect.
  int selectedTalk = 0;
  // Single choice: the wish list's wanted set (for its filter). Multiple
  // choice: the set being edited.
  TalkSet talkSet;
  std::uint16_t speakerKey = 0;      // only talks he holds; 0 = off
  std::uint16_t congregationKey = 0; // only talks one of its brothers holds; 0 = off
  bool wishFilter = false;
  bool hideWishBox = false;
  CWeek plannedWeek; // the console's first week, which the histories look from
};

// The talk picker without widgets: the filters, the talks the grid shows
// (talk numbers 1..200 in ascending order), the information area and what
// OK gives back.
class CTalkPickerLogic {
public:
  static constexpr int GridTalks = 200;
  static constexpr int PeriodCount = 8;

  // What the three-line information area and the priority label show.
  struct Info {
    QString title;
    QString lastGiven;
    QString lastSpeaker;
    QString priority;
  };

  CTalkPickerLogic(const CQrDoc &doc, const TalkPickerInput &input);

  const TalkPickerInput &Input() const { return input; }
  bool SingleChoice() const { return input.singleChoice; }

  // -- filters; each setter refills the grid
  bool WishFilter() const { return wishFilter; }
  void SetWishFilter(bool on);
  int TopicRows() const;
  QString TopicText(int row) const;
  void SetTopic(int row);
  static QString PeriodText(int row);
  // Weeks looked back by a period row; -1 for row 0 (no filter).
  static int PeriodWeeks(int row);
  void SetPeriod(int row);

  // -- the grid
  int Rows() const { return int(rows.size()); }
  int TalkAt(int row) const;
  QString RowText(int row) const;
  // -1 when the talk is not listed.
  int RowOfTalk(int talk) const;
  bool Listed(int talk) const;

  // -- single choice: the selected talk (0 none) and the history button
  int SelectedTalk() const { return selectedTalk; }
  // The selection step: the talk of the selected row (none: nothing changes).
  void SelectRow(int row);
  // The history button's text; empty when it is hidden.
  QString HistoryButtonText() const;

  Info InfoFor(int talk) const;

  // -- results
  // Single choice, OK: the talk of the selected row; none when no row is
  // selected, which leaves the week's talk as it was.
  std::optional<int> ChosenTalk(int selectedRow) const;
  // Multiple choice: the talk set as the user marks it. A row's mark is its
  // talk's bit; marks of talks the filters hide (and of talks above 200)
  // stay as they are, so a refill keeps what was marked before it.
  bool Marked(int row) const { return marks.Has(TalkAt(row)); }
  void SetMarked(int row, bool on) { marks.Set(TalkAt(row), on); }
  const TalkSet &Marks() const { return marks; }

private:
  void Refill();
  bool Passes(int talk) const;
  bool AnyFreeWish() const;

  const CQrDoc &doc;
  TalkPickerInput input;
  bool wishFilter = false;
  int topicRow = 0;
  int periodRow = 0;
  int selectedTalk = 0;
  int speakerIndex = -1;
  int congregationPos = -1;
  std::vector<int> rows;
  TalkSet marks;
};
