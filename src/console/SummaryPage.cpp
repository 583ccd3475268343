/*
 * Builds the summary page around a CSummaryLogic it owns and a CSummaryGrid that draws from it.
 * The constructor installs the accessibility factory and creates the widgets. It wires the grid's
 * press straight to GoToPage, and Enter, the view button and the two move buttons to ToggleView
 * and Spin. Redraw refreshes the start label, the legends and the grid; it runs on Build, on each
 * later showing, after a view toggle and after a move. A move also emits SiblingsStale, so the
 * other built pages follow the new week.
 */
#include "console/SummaryPage.h"

#include "console/SummaryGrid.h"
#include "console/SummaryGridAccessible.h"
#include "console/SwatchButton.h"
#include "controls/AccessKey.h"
#include "store/WeekStatus.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSummaryPage::CSummaryPage(CQrDoc &doc, CPlanningWeek &planning, QWidget *parent)
    : CSchedulePage(parent), logic(doc, planning) {
  setObjectName(QStringLiteral("summaryPage"));
  // Every page may call this; only the first call registers the factory.
  CSummaryGridAccessible::Install();
  Layout();
  // Layout must run first, because these connections need the widgets it creates.
  connect(grid, &CSummaryGrid::Pressed, this, &CSummaryPage::GoToPage);
  connect(grid, &CSummaryGrid::EnterPressed, this, &CSummaryPage::ToggleView);
  connect(viewButton, &QPushButton::clicked, this, &CSummaryPage::ToggleView);
  connect(backButton, &QPushButton::clicked, this, [this] { Spin(-1); });
  connect(forwardButton, &QPushButton::clicked, this, [this] { Spin(1); });
}

void CSummaryPage::Layout() {
  auto button = [this](const QString &name, const QString &text) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    // No button becomes the default on focus, so Enter stays with the grid and the event filter.
    b->setAutoDefault(false);
    return b;
  };
  backButton = button(QStringLiteral("backButton"), QStringLiteral("▲ &10 hafta geri"));
  backButton->setAccessibleName(QStringLiteral("On hafta geri"));
  forwardButton = button(QStringLiteral("forwardButton"), QStringLiteral("▼ 10 hafta &ileri"));
  forwardButton->setAccessibleName(QStringLiteral("On hafta ileri"));
  startLabel = new QLabel(this);
  startLabel->setObjectName(QStringLiteral("startLabel"));
  // Alt keys of this page: 1, I and G (the console itself holds Z, A, P
  // and U).
  viewButton = button(QStringLiteral("viewButton"),
                      WithAccessKey(QStringLiteral("Başkan - Kalacak Yer - Gözcü Kulesi "
                                                   "Okuyucularını Görmek için Enter veya bu "
                                                   "düğmeye basın ( B - K - G )"),
                                    u'G'));
  viewButton->setAccessibleName(
      QStringLiteral("Başkan, kalacak yer ve Gözcü Kulesi okuyucularını göster"));
  grid = new CSummaryGrid(logic, this);
  const int statuses[] = {WeekStatus::Complete, WeekStatus::Unconfirmed, WeekStatus::Incomplete,
                          WeekStatus::Unavailable};
  const QString names[] = {QStringLiteral("legendComplete"), QStringLiteral("legendUnconfirmed"),
                           QStringLiteral("legendIncomplete"), QStringLiteral("legendUnavailable")};
  // A legend says which weeks its colour marks; "Tamam" alone would read as
  // the console's OK.
  const QString meanings[] = {
      QStringLiteral("Renk açıklaması: programı tamam olan haftalar"),
      QStringLiteral("Renk açıklaması: yerel konuşmacısı onaylanmamış haftalar"),
      QStringLiteral("Renk açıklaması: programı eksik olan haftalar"),
      QStringLiteral("Renk açıklaması: konuşmacısı gelemeyecek haftalar")};
  auto *legendRow = new QHBoxLayout;
  // Legends start hidden; Redraw shows those whose status appears in the window.
  for (std::size_t i = 0; i < legends.size(); ++i) {
    legends[i] = new CSwatchButton(statuses[i], CSummaryLogic::StatusName(statuses[i]), this);
    legends[i]->setObjectName(names[i]);
    legends[i]->setAccessibleName(meanings[i]);
    legends[i]->hide();
    legendRow->addWidget(legends[i]);
  }
  legendRow->addStretch();
  auto *spin = new QVBoxLayout;
  spin->addWidget(backButton);
  spin->addWidget(forwardButton);
  auto *top = new QHBoxLayout;
  top->addLayout(spin);
  top->addWidget(startLabel);
  top->addWidget(viewButton, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid, 1);
  layout->addLayout(legendRow);
}

void CSummaryPage::Build() { Redraw(); }

void CSummaryPage::Redraw() {
  startLabel->setText(logic.StartLabel());
  const std::vector<bool> shown = logic.StatusesShown();
  legends[0]->setVisible(shown[WeekStatus::Complete]);
  legends[1]->setVisible(shown[WeekStatus::Unconfirmed]);
  // The incomplete legend also stands for OutgoingGap weeks, which share its name and swatch
  // colour.
  legends[2]->setVisible(shown[WeekStatus::Incomplete] || shown[WeekStatus::OutgoingGap]);
  legends[3]->setVisible(shown[WeekStatus::Unavailable]);
  // update only schedules a repaint; the grid reads the logic again when it paints.
  grid->update();
}

void CSummaryPage::ToggleView() {
  logic.ToggleView();
  // The logic is flipped first, so the texts below match the new view.
  viewButton->setText(WithAccessKey(logic.ToggleText(), u'G'));
  viewButton->setAccessibleName(logic.DutiesView()
                                    ? QStringLiteral("Konuşmaları göster")
                                    : QStringLiteral("Başkan, kalacak yer ve Gözcü Kulesi "
                                                     "okuyucularını göster"));
  Redraw();
}

void CSummaryPage::Spin(int direction) {
  // When the week did not move, at either end of the window, nothing is redrawn or signalled.
  if (!logic.Spin(direction))
    return;
  Redraw();
  emit SiblingsStale();
}

void CSummaryPage::showEvent(QShowEvent *event) {
  CSchedulePage::showEvent(event);
  // Enter anywhere in the console while this page shows toggles the view;
  // it must not reach the console's default button.
  if (!filtering && window() != this) {
    // The filter goes on the top-level window only once: filtering stops later showings from
    // installing it again, and a page that is its own window installs nothing.
    window()->installEventFilter(this);
    filtering = true;
  }
  // Before the first build, drawing is left to Build, which calls Redraw.
  if (IsBuilt())
    Redraw();
  // Focus goes to the grid, whose own Enter handling toggles the view.
  grid->setFocus();
}

bool CSummaryPage::eventFilter(QObject *watched, QEvent *event) {
  // The window filter sees key presses for the whole window, so they pass untouched while the
  // summary is hidden.
  if (event->type() == QEvent::KeyPress && isVisible()) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ToggleView();
      // Returning true consumes the key, so no default button acts on it.
      return true;
    }
  }
  return CSchedulePage::eventFilter(watched, event);
}
