#pragma once

#include "reports/TalkNumbersReport.h"

#include <vector>

// The readable pages of a speaker sheet: the congregation (hall, circuit,
// meeting), both coordinators with their phones and e-mails, then each
// brother given with his first phone and his talk numbers. The brothers
// are given (speaker index positions), so that the pages list exactly
// those the sheet's data holds.
class CSpeakerSheetReport : public CTalkNumbersReport {
public:
  CSpeakerSheetReport(const CQrDoc &doc, int congregationKey, std::vector<int> speakers);

  // The PDF's title: the list and the congregation.
  QString JobName() const override;

protected:
  QString Title() const override;
  void Prepare() override;
  Shape ShapeOf(int entry) const override;
  void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const override;
  QString RowsLabel() const override;
  int FirstPageLead() const override;
  void DrawFirstPageLead(CPageBuilder &page) const override;

private:
  // His talks as the sheet gives them: of our own congregation only an
  // outgoing speaker's.
  std::vector<int> TalksOf(int entry) const override;
  int DrawCoordinator(CPageBuilder &page, int y, const QString &label, int key) const;
  int ValueX() const;

  int congregationKey;
  std::vector<int> speakers;
};
