#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"

#include <array>

struct WeekRecord;

// A ruled form of the local talks over a run of weeks, 36 weeks a page:
// date, talk number, speaker, his congregation and telephone, and a note:
// whether the talk is requested or confirmed from the current week on, the
// speaker's own note before it.
class CLocalTalkFormReport : public CWeekListReport {
public:
  static constexpr int RowsPerPage = 36;
  static constexpr int MaxWeeks = 144; // what the week range picker offers
  static constexpr int NoteLength = 20;

  CLocalTalkFormReport(const CQrDoc &doc, CWeek firstWeek, int weekCount);

protected:
  QString Title() const override;
  int CountPages() override;
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  // x0 (the grid's left edge) and the right edges x1 .. x6 of its columns.
  using Columns = std::array<int, 7>;
  Columns ColumnEdges() const;
  // Between a cell's text and its rules.
  int Gap() const;
  void DrawHeadings(CPageBuilder &page, const Columns &x, int top) const;
  void DrawWeek(CPageBuilder &page, const Columns &x, CWeek week, int cursorY) const;
  QString SpeakerText(const WeekRecord &record) const;
  QString PhoneText(int speaker) const;
  QString NoteText(const WeekRecord &record, CWeek week, int speaker) const;

  CWeek firstWeek;
  int weekCount;
};
