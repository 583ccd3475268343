#pragma once

#include <QRect>

class QSettings;
class CMainFrame;

// Where a window of size wanted goes beside anchor: on its right, else on
// its left, else on the side with more room, narrowed to it when that
// still leaves a usable width. Always within available and never larger.
QRect PlaceBeside(const QRect &anchor, QSize wanted, const QRect &available);

// What of the main window is kept between runs: its position and the size
// of its report mode (the panel mode has its natural size). Best effort:
// some window systems do not let a program place its windows.
class CWindowMemory {
public:
  explicit CWindowMemory(QSettings &settings) : settings(settings) {}
  // Before the window is shown; a position that is on no screen any more
  // is not used.
  void Restore(CMainFrame &frame) const;
  void Save(const CMainFrame &frame);

private:
  QSettings &settings;
};
