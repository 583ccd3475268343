#include "app/HelpWindow.h"

#include "app/HelpPages.h"
#include "app/WindowPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString helpBase = QStringLiteral("qrc:/help/");

} // namespace

CHelpBrowser::CHelpBrowser(const CommandTable &commands, QWidget *parent)
    : QTextBrowser(parent), commands(commands) {
  setObjectName(QStringLiteral("helpBrowser"));
  setOpenExternalLinks(false);
}

QVariant CHelpBrowser::loadResource(int type, const QUrl &name) {
  if (type == QTextDocument::HtmlResource) {
    const QString page = GeneratedHelpPage(name.fileName(), commands);
    if (!page.isEmpty())
      return page;
  }
  return QTextBrowser::loadResource(type, name);
}

CHelpWindow::CHelpWindow(const CommandTable &commands, QWidget *parent)
    : QWidget(parent, Qt::Window), commands(commands) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Quoril Yardım"));
  browser = new CHelpBrowser(commands, this);

  auto *contents = new QPushButton(QStringLiteral("İçindekiler"), this);
  auto *index = new QPushButton(QStringLiteral("Dizin"), this);
  auto *back = new QPushButton(QStringLiteral("Geri"), this);
  connect(contents, &QPushButton::clicked, this, &CHelpWindow::ShowContents);
  connect(index, &QPushButton::clicked, this, &CHelpWindow::ShowIndex);
  connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
  connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(index);
  buttons->addWidget(back);
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser);
  for (const QKeySequence &keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  resize(640, 560);
}

void CHelpWindow::ShowContents() { ShowPage(QStringLiteral("index.html")); }

void CHelpWindow::ShowIndex() { ShowPage(QStringLiteral("keywords.html")); }

void CHelpWindow::ShowContext(int context) { ShowPage(HelpPageOfContext(context, commands)); }

void CHelpWindow::ShowPage(const QString &page) {
  browser->setSource(QUrl(helpBase + page));
  if (!isVisible())
    PlaceBesideParent();
  show();
  raise();
  activateWindow();
}

// Opened beside its window rather than over it; the window system may
// still place it elsewhere.
void CHelpWindow::PlaceBesideParent() {
  const QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen *where = anchor ? anchor->screen() : screen();
  const QRect available = where->availableGeometry();
  if (!anchor) {
    resize(size().boundedTo(available.size()));
    return;
  }
  // The frame around the client area, as the main window has it.
  const QMargins frame(anchor->geometry().left() - anchor->frameGeometry().left(),
                       anchor->geometry().top() - anchor->frameGeometry().top(),
                       anchor->frameGeometry().right() - anchor->geometry().right(),
                       anchor->frameGeometry().bottom() - anchor->geometry().bottom());
  const QRect outer = PlaceBeside(anchor->frameGeometry(), size().grownBy(frame), available);
  move(outer.topLeft());
  resize(outer.size().shrunkBy(frame));
}
