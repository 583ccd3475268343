#pragma once

#include "reports/EntryListReport.h"

#include <vector>

// An entry list of brothers, each with his talk numbers under his heading,
// twenty to a row and the first row labelled. The entries are speaker
// index positions, in order (a report may let -1 stand for an entry of
// its own).
class CTalkNumbersReport : public CEntryListReport {
public:
  const std::vector<int> &Entries() const { return entries; }
  // The talk numbers the entry's rows give.
  virtual std::vector<int> TalksOf(int entry) const = 0;

protected:
  using CEntryListReport::CEntryListReport;

  int LineHeight() const override;
  int EntryCount() const override { return int(entries.size()); }
  void DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const override;
  // The text before the first row's numbers.
  virtual QString RowsLabel() const = 0;
  // An entry whose heading is head high above the rows of talkCount numbers.
  Shape TalkRowsShape(int head, int talkCount) const;

  std::vector<int> entries;
};
