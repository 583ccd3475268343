/*
 * Shows the help. CHelpBrowser answers the generated page names itself and leaves every other page
 * to QTextBrowser's own loading. CHelpWindow places that browser under a row of buttons and a
 * search field. Every way of opening a page ends in ShowPage, which loads the page, places the
 * window beside its anchor on first showing, and re-points the window's transient parent. CHelpKey
 * is an event filter that turns F1 into a callback with the window that had the key.
 */
#include "app/HelpWindow.h"

#include "app/HelpPages.h"
#include "app/WindowPlacement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Every page is loaded under this base, so relative links such as "commands.html#c5" resolve
// within it.
const QString helpBase = QStringLiteral("qrc:/help/");

} // namespace

CHelpBrowser::CHelpBrowser(const CCommandTable &commands, QWidget *parent)
    : QTextBrowser(parent), commands(commands) {
  setObjectName(QStringLiteral("helpBrowser"));
  setOpenExternalLinks(false);
}

// Only HTML requests are checked. fileName() drops the path and the fragment, so
// "qrc:/help/commands.html#c5" is answered as "commands.html".
QVariant CHelpBrowser::loadResource(int type, const QUrl &name) {
  if (type == QTextDocument::HtmlResource) {
    const QString page = GeneratedHelpPage(name.fileName(), commands);
    if (!page.isEmpty())
      return page;
  }
  return QTextBrowser::loadResource(type, name);
}

CHelpWindow::CHelpWindow(const CCommandTable &commands, QWidget *parent)
    : QWidget(parent, Qt::Window), commands(commands) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Quoril Yardım"));
  browser = new CHelpBrowser(commands, this);

  auto *contents = new QPushButton(QStringLiteral("İç&indekiler"), this);
  auto *index = new QPushButton(QStringLiteral("&Dizin"), this);
  auto *back = new QPushButton(QStringLiteral("&Geri"), this);
  connect(contents, &QPushButton::clicked, this, &CHelpWindow::ShowContents);
  connect(index, &QPushButton::clicked, this, &CHelpWindow::ShowIndex);
  connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
  connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // The history starts empty; backwardAvailable enables the button later.
  back->setEnabled(false);
  contents->setObjectName(QStringLiteral("contentsButton"));
  index->setObjectName(QStringLiteral("indexButton"));
  back->setObjectName(QStringLiteral("backButton"));

  searchEdit = new QLineEdit(this);
  searchEdit->setObjectName(QStringLiteral("searchEdit"));
  searchEdit->setPlaceholderText(QStringLiteral("Tüm sayfalarda ara"));
  searchEdit->setClearButtonEnabled(true);
  auto *searchLabel = new QLabel(QStringLiteral("&Ara:"), this);
  searchLabel->setBuddy(searchEdit);
  searchResults = new QListWidget(this);
  searchResults->setObjectName(QStringLiteral("searchResults"));
  searchResults->setAccessibleName(QStringLiteral("Bulunan sayfalar"));
  searchResults->hide();
  // Typing alone does not search; Enter runs the search. Emptying the field, or leaving only
  // spaces, clears and hides the list right away.
  connect(searchEdit, &QLineEdit::returnPressed, this, [this] { Search(searchEdit->text()); });
  connect(searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (text.trimmed().isEmpty())
      Search(QString());
  });
  // Search fills the list with signals blocked, so this fires only on the user's own choice.
  // Search then calls OpenHit for the first row itself.
  connect(searchResults, &QListWidget::currentRowChanged, this, &CHelpWindow::OpenHit);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(index);
  buttons->addWidget(back);
  buttons->addSpacing(12);
  buttons->addWidget(searchLabel);
  buttons->addWidget(searchEdit, 1);
  auto *split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(searchResults);
  split->addWidget(browser);
  split->setStretchFactor(1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(split, 1);
  for (const QKeySequence &keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(QKeySequence::Find), this), &QShortcut::activated, this,
          [this] { searchEdit->setFocus(Qt::ShortcutFocusReason); });
  resize(720, 600);
}

// Every Show method ends in ShowPage.
void CHelpWindow::ShowContents() { ShowPage(QStringLiteral("index.html")); }

void CHelpWindow::ShowIndex() { ShowPage(QStringLiteral("keywords.html")); }

void CHelpWindow::ShowContext(int context) { ShowPage(HelpPageOfContext(context, commands)); }

void CHelpWindow::ShowForWindow(QWidget *window) {
  ShowPage(HelpPageOfWindow(window), window ? window->window() : nullptr);
}

// The anchor is the owner, else the main window. The window is placed only when it is hidden, so a
// help window that is already open keeps the spot the user moved it to.
void CHelpWindow::ShowPage(const QString &page, QWidget *owner) {
  browser->setSource(QUrl(helpBase + page));
  const QWidget *anchor = owner ? owner : (parentWidget() ? parentWidget()->window() : nullptr);
  if (!isVisible())
    PlaceBeside(anchor);
  show();
  // After show(): showing may set the transient parent from the parent.
  StayUsableBeside(owner);
  raise();
  activateWindow();
}

// A modal dialog blocks every window but its own descendants; with the
// dialog as its transient parent the help stays usable beside it. Another
// window gives it back to the main window.
void CHelpWindow::StayUsableBeside(QWidget *owner) {
  // The owner != this check covers F1 inside the help itself, where ShowForWindow passes the help
  // window. Without it the help would become its own transient parent. The parent is only set when
  // it actually changes.
  QWindow *handle = windowHandle();
  QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
  QWidget *anchor = owner && owner != this ? owner : main;
  QWindow *transient = anchor ? anchor->windowHandle() : nullptr;
  if (handle && handle->transientParent() != transient)
    handle->setTransientParent(transient);
}

void CHelpWindow::Search(const QString &words) {
  // Kept trimmed, so OpenHit can mark the first word.
  searched = words.trimmed();
  const QSignalBlocker block(searchResults);
  searchResults->clear();
  if (searched.isEmpty()) {
    searchResults->hide();
    return;
  }
  const std::vector<HelpHit> hits = SearchHelp(searched, commands);
  for (const HelpHit &hit : hits) {
    // A page without a title is listed by its file name.
    auto *item = new QListWidgetItem(hit.title.isEmpty() ? hit.page : hit.title, searchResults);
    item->setData(Qt::UserRole, hit.page);
  }
  if (hits.empty())
    new QListWidgetItem(QStringLiteral("Bulunamadı"), searchResults);
  searchResults->show();
  if (!hits.empty()) {
    searchResults->setCurrentRow(0);
    OpenHit(0);
  }
}

// A cleared list reports row -1; item() then returns null and nothing opens.
void CHelpWindow::OpenHit(int row) {
  const QListWidgetItem *item = searchResults->item(row);
  const QString page = item ? item->data(Qt::UserRole).toString() : QString();
  if (page.isEmpty())
    return;
  browser->setSource(QUrl(helpBase + page));
  // The first place of the first word, found as the search finds it (with
  // Turkish case folding, which the browser's own find does not know).
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  const QString first = turkish.toLower(searched.section(u' ', 0, 0, QString::SectionSkipEmpty));
  const int at = turkish.toLower(browser->document()->toPlainText()).indexOf(first);
  QTextCursor cursor(browser->document());
  // When the word is not found, the cursor stays at the start and the page shows from the top.
  if (at >= 0 && !first.isEmpty()) {
    cursor.setPosition(at);
    cursor.setPosition(at + int(first.size()), QTextCursor::KeepAnchor);
  }
  browser->setTextCursor(cursor);
  browser->ensureCursorVisible();
}

// Opened beside its window rather than over it; the window system may
// still place it elsewhere.
void CHelpWindow::PlaceBeside(const QWidget *anchor) {
  // Without an anchor the window is only shrunk to fit the screen.
  const QScreen *where = anchor ? anchor->screen() : screen();
  const QRect available = where->availableGeometry();
  if (!anchor) {
    resize(size().boundedTo(available.size()));
    return;
  }
  // The frame around the client area, as the anchor has it.
  const QMargins frame(anchor->geometry().left() - anchor->frameGeometry().left(),
                       anchor->geometry().top() - anchor->frameGeometry().top(),
                       anchor->frameGeometry().right() - anchor->geometry().right(),
                       anchor->frameGeometry().bottom() - anchor->geometry().bottom());
  // The placement is worked out on outer frames. move() takes the frame's position, but resize()
  // takes the client size, so the frame is taken off again.
  const QRect outer = ::PlaceBeside(anchor->frameGeometry(), size().grownBy(frame), available);
  move(outer.topLeft());
  resize(outer.size().shrunkBy(frame));
}

CHelpKey::CHelpKey(std::function<void(QWidget *window)> show, QObject *parent)
    : QObject(parent), show(std::move(show)) {}

// Returning true consumes F1, so the widget does not also act on it. Every other key and event
// passes through.
bool CHelpKey::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  // Shift+F1 stays the what's-this help of single controls.
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
    return false;
  // The key comes to the window system's window first, then to the
  // widget with the focus; the widget tells which window it is.
  auto *widget = qobject_cast<QWidget *>(watched);
  // Objects that are not widgets let the key pass on, so it is handled once, at the widget.
  if (!widget)
    return false;
  show(widget->window());
  return true;
}
