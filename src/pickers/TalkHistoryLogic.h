#pragma once

#include "store/Week.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

// What the opener of the talk history sets.
struct TalkHistoryInput {
  int talkFilter = 0;              // 0: every talk
  std::uint16_t speakerFilter = 0; // outgoing modes: only this brother
  bool outgoing = false;           // rows are outgoing slots
  bool incoming = false;           // with choice: the incoming chooser
  bool choice = false;             // chooser: OK returns the row value
  CWeek plannedWeek;               // the console's first week, which the rows reach past
};

// The talk history without widgets: the local talks given here or the
// outgoing talks of our brothers, narrowed by talk and brother; in the
// chooser modes, the week (and outgoing slot) the user picks. A row value
// is the week's number, plus slot × 65536 for an outgoing slot.
class CTalkHistoryLogic {
public:
  static CWeek WeekOfValue(std::uint32_t value) { return CWeek::OfNumber(int(value & 0xFFFF)); }
  static int SlotOfValue(std::uint32_t value) { return int(value >> 16); }

  // Talks offered in the talk list.
  static constexpr int LastListedTalk = 200;

  CTalkHistoryLogic(const CQrDoc &doc, const TalkHistoryInput &input);
  const TalkHistoryInput &Input() const { return in; }

  // Empty in the local history (the dialog keeps its own caption).
  QString Caption() const;
  bool OffersTalks() const { return !in.choice; }
  bool OffersBrothers() const { return in.outgoing && !in.choice; }
  bool OffersOk() const { return in.choice; }

  // Talk list: entry 0 is "Tümü" (every talk).
  int TalkRows() const { return int(talks.size()); }
  QString TalkText(int row) const;
  // The entry of the talk filter; -1 when that talk is not listed.
  int TalkRowOfFilter() const;
  void ChooseTalk(int row);

  // Brother list (outgoing history): entry 0 is "Tüm Konuşmacılar".
  int BrotherRows() const { return int(brothers.size()); }
  QString BrotherText(int row) const;
  void ChooseBrother(int row);

  // Rows of the mode, filled again by every choice above.
  int Rows() const { return int(rows.size()); }
  std::uint32_t RowValue(int row) const { return rows[std::size_t(row)]; }
  QString RowText(int row) const;

  // The row's talk line, speaker filter and history button.
  void SelectRow(int row);
  QString TalkLine() const { return talkLine; }
  // Empty while the history button is hidden.
  QString HistoryButtonText() const { return historyButton; }
  // Speaker index position for the speaker history (65535: none).
  int HistorySpeaker() const;
  bool DoubleClickOpensHistory() const;
  std::uint16_t SpeakerFilter() const { return in.speakerFilter; }
  int TalkFilter() const { return in.talkFilter; }

  // OK on a row: false (the dialog ends as cancelled) when there are no rows.
  bool Choose(int row, std::uint32_t &value) const;

private:
  void FillTalks();
  void FillBrothers();
  void FillRows();
  void AddWeekRows(CWeek week);
  bool TalkMatches(int talk) const;
  QString RowTalkPart(int talk) const;

  const CQrDoc &doc;
  TalkHistoryInput in;
  std::vector<int> talks;              // talk numbers, 0 first
  std::vector<std::uint16_t> brothers; // keys, 0 first
  std::vector<std::uint32_t> rows;
  QString talkLine;
  QString historyButton;
};
