#pragma once

#include "reports/TalkNumbersReport.h"
#include "store/TalkSet.h"

#include <vector>

// Brothers with the talks they have prepared, twenty numbers a row. The
// speakers of one congregation (or of all, or of a circuit), or, as the
// local list, our own brothers followed by the talks none of them has.
class CSpeakerTalksReport : public CTalkNumbersReport {
public:
  struct Choice {
    int congregationKey = 0; // 0: every congregation
    int circuitKey = 0;      // 0: every circuit
    bool local = false;      // our brothers and the talks nobody has
  };

  CSpeakerTalksReport(const CQrDoc &doc, Choice choice);
  // The local list: our congregation's brothers.
  static Choice LocalChoice(const CQrDoc &doc);

  // Entries() are the speaker index positions listed, in order; -1 stands
  // for the entry of the talks nobody listed has prepared.
  std::vector<int> TalksOf(int entry) const override;

protected:
  QString Title() const override;
  void Prepare() override;
  Shape ShapeOf(int entry) const override;
  void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const override;
  QString RowsLabel() const override;
  // One congregation chosen: its hall and coordinator above the speakers.
  int FirstPageLead() const override;
  void DrawFirstPageLead(CPageBuilder &page) const override;

private:
  bool Listed(int speaker) const;
  void DrawHeading(CPageBuilder &page, int speaker, int yh, bool continued) const;
  void DrawContactLine(CPageBuilder &page, int speaker, int base) const;
  int UnpreparedRange() const;

  Choice choice;
  TalkSet unprepared;
};
