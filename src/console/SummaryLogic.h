#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class CPlanningWeek;
class CQrDoc;

// The summary grid without widgets: 20 weeks from the console week, each
// with its status and the texts of its cells, in the normal view or the
// chairman, host and reader view. One layout serves the painting, the
// mapping of a click to a page and a row, and what a screen reader reads.
class CSummaryLogic {
public:
  static constexpr int Rows = 20;
  static constexpr int Step = 10;
  // Name colours: window text, red (unavailable), blue (not confirmed),
  // purple (another duty).
  enum Colour { Plain, Red, Blue, Purple };

  // One text of the grid.
  struct Text {
    QString text;
    int x = 0;
    bool alignRight = false;
    Colour colour = Plain;
    int column = 0; // the heading it stands under
  };
  // Where everything lies for a grid of a given size.
  struct Geometry {
    QSize size;
    int headingBottom = 0;
    int rowHeight = 0;
    int dateRight = 0;
    QRect Row(int row) const;
    // Vertical lines after the date column.
    std::vector<int> columnLines;
    // Left edge of the outgoing column (the second swatch of status 6).
    int outgoingLeft = 0;
  };
  struct Target {
    int page = 0;
    int row = 0;
  };

  CSummaryLogic(CQrDoc &doc, CPlanningWeek &planning);

  // The console week, never before the window's first week.
  CWeek FirstWeek() const;
  // Ten weeks back (never before the window) or on (never past today +
  // 150); true when the console week moved.
  bool Spin(int direction);
  bool DutiesView() const { return duties; }
  void ToggleView() { duties = !duties; }
  QString ToggleText() const;
  QString StartLabel() const;

  Geometry Layout(QSize size) const;
  std::vector<Text> Headings(const Geometry &g) const;
  std::vector<QString> YearTexts() const;
  CWeek WeekOfRow(int row) const { return FirstWeek() + row; }
  int Status(int row) const;
  QString DateText(int row) const;
  std::vector<Text> Cells(int row, const Geometry &g) const;
  // The page and page row a click at point opens; none outside the rows
  // and columns that lead somewhere.
  std::optional<Target> HitTest(QPoint point, const Geometry &g) const;
  // The row as a screen reader reads it: week, status and names.
  QString Description(int row) const;
  // The statuses of the 20 rows that have a legend, for the legend
  // buttons: indexed by status.
  std::vector<bool> StatusesShown() const;
  static QString StatusName(int status);

private:
  std::vector<Text> NormalCells(int row, const Geometry &g) const;
  std::vector<Text> DutyCells(int row, const Geometry &g) const;
  Colour DutyColour(std::uint16_t key, CWeek week, int role) const;
  Text SpeakerCell(int row, int x) const;
  Text OutgoingCell(int row, int x) const;

  CQrDoc &doc;
  CPlanningWeek &planning;
  bool duties = false;
};
