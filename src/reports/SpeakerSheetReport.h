#pragma once

#include "reports/EntryListReport.h"

#include <vector>

// The readable pages of a speaker sheet: the congregation (hall, circuit,
// meeting), both coordinators with their phones and e-mails, then each
// brother given with his first phone and his talk numbers. The brothers
// are given (speaker index positions), so that the pages list exactly
// those the sheet's data holds.
class CSpeakerSheetReport : public CEntryListReport {
public:
  CSpeakerSheetReport(const CQrDoc &doc, int congregationKey, std::vector<int> speakers);

  const std::vector<int> &Entries() const { return entries; }
  // The PDF's title: the list and the congregation.
  QString JobName() const override;

protected:
  QString Title() const override;
  void Prepare() override;
  int LineHeight() const override;
  int EntryCount() const override { return int(entries.size()); }
  Shape ShapeOf(int entry) const override;
  void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const override;
  void DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const override;
  int FirstPageLead() const override;
  void DrawFirstPageLead(CPageBuilder &page) const override;

private:
  // His talks as the sheet gives them: of our own congregation only an
  // outgoing speaker's.
  std::vector<int> TalksOf(int entry) const;
  int DrawCoordinator(CPageBuilder &page, int y, const QString &label, int key) const;
  int ValueX() const;

  int congregationKey;
  std::vector<int> speakers;
  std::vector<int> entries; // the valid ones of speakers
};
