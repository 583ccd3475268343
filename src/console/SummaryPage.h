#pragma once

#include "console/SchedulePage.h"
#include "console/SummaryLogic.h"

#include <array>

class CSummaryGrid;
class CSwatchButton;
class QLabel;
class QPushButton;

// The summary page: 20 weeks of the programme in one grid with a status
// colour per week, a second view with the chairman, host and reader names
// (the view button or Enter), the ten-week moves of the whole console's
// window, and a click that opens the page and week of a cell.
class CSummaryPage : public CSchedulePage {
  Q_OBJECT
public:
  CSummaryPage(CQrDoc &doc, CPlanningWeek &planning, QWidget *parent = nullptr);

  const CSummaryLogic &Logic() const { return logic; }
  // Shows what the other pages changed: the grid, the legend and labels.
  void Redraw();
  void ToggleView();
  void Spin(int direction);
  bool WritesAtOk() const override { return false; }

  CSummaryGrid *grid = nullptr;
  QPushButton *backButton = nullptr;
  QPushButton *forwardButton = nullptr;
  QLabel *startLabel = nullptr;
  QPushButton *viewButton = nullptr;
  // Legends of statuses 1, 4, 2 (and 6) and 3.
  std::array<CSwatchButton *, 4> legends{};

protected:
  void Build() override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Layout();

  CSummaryLogic logic;
  bool filtering = false;
};
