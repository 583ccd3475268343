/*
 * Places a window beside another and keeps the main window's position and report size in
 * QSettings. PlaceBeside is pure geometry within an available rectangle. CWindowMemory reads the
 * saved values before the window shows and writes them back.
 */
#include "app/WindowPlacement.h"

#include "app/MainFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

// Narrower than this, a window beside another is no use; it overlaps
// instead.
constexpr int usableWidth = 400;

const QString positionKey = QStringLiteral("MainWindow/position");
const QString reportSizeKey = QStringLiteral("MainWindow/reportSize");

// Some part of a window's title bar at pos is on a screen.
bool OnSomeScreen(const QPoint &pos) {
  // A 100 by 30 area at the saved position stands for the title bar.
  const QRect titleBar(pos, QSize(100, 30));
  for (const QScreen *screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(titleBar))
      return true;
  return false;
}

} // namespace

QRect PlaceBeside(const QRect &anchor, QSize wanted, const QRect &available) {
  QSize size = wanted.boundedTo(available.size());
  // QRect::right() is inclusive. With available 0 to 1919 and an anchor ending at 1199, roomRight
  // is 720, so a 600-wide window goes at x = 1200.
  const int roomRight = available.right() - anchor.right();
  const int roomLeft = anchor.left() - available.left();
  int x = 0;
  if (roomRight >= size.width()) {
    x = anchor.right() + 1;
  } else if (roomLeft >= size.width()) {
    x = anchor.left() - size.width();
  } else if (std::max(roomLeft, roomRight) >= usableWidth) {
    size.setWidth(std::max(roomLeft, roomRight));
    x = roomRight >= roomLeft ? anchor.right() + 1 : available.left();
  } else {
    // Too little room on both sides: the window overlaps the anchor, flush with the screen edge on
    // the roomier side.
    x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
  }
  // The window keeps the anchor's top where it fits. Because the height is bounded to available,
  // the clamp's upper bound is never below its lower.
  const int y = std::clamp(anchor.top(), available.top(), available.bottom() + 1 - size.height());
  return QRect(QPoint(x, y), size);
}

void CWindowMemory::Restore(CMainFrame &frame) const {
  const QSize reportSize = settings.value(reportSizeKey).toSize();
  if (reportSize.isValid())
    frame.SetReportSize(reportSize);
  const QVariant position = settings.value(positionKey);
  // A saved position on no current screen is ignored, and the window stays where the system put
  // it.
  if (position.isValid() && OnSomeScreen(position.toPoint()))
    frame.move(position.toPoint());
}

void CWindowMemory::Save(const CMainFrame &frame) {
  settings.setValue(positionKey, frame.pos());
  if (frame.ReportSize().isValid())
    settings.setValue(reportSizeKey, frame.ReportSize());
  // Writes the settings now instead of waiting for QSettings to do it later.
  settings.sync();
}
