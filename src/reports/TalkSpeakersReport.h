#pragma once

#include "reports/EntryListReport.h"

#include <vector>

// Every talk with the brothers who can give it, two to a line. The lists
// are read from the speakers at every pagination, so what the pages count
// is what they show.
class CTalkSpeakersReport : public CEntryListReport {
public:
  explicit CTalkSpeakersReport(const CQrDoc &doc) : CEntryListReport(doc) {}

  // Speaker index positions listed under talk t (1-based); empty outside.
  const std::vector<int> &SpeakersOf(int talk) const;

protected:
  QString Title() const override;
  void Prepare() override;
  int LineHeight() const override;
  int EntryCount() const override { return int(speakersOfTalk.size()); }
  Shape ShapeOf(int entry) const override;
  void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const override;
  void DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const override;

private:
  bool Listed(int speaker) const;
  QString SpeakerText(int speaker) const;

  std::vector<std::vector<int>> speakersOfTalk;
};
