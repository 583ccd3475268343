/*
 * Produces the help's pages and finds the page for a context, a window or a search. Three pages
 * are built as HTML from the command table and the panel groups; their anchors "c<id>" and "b<id>"
 * are the targets that HelpPageOfContext and the keyword index link to. Every other page is read
 * from the ":/help" resources. SearchHelp walks HelpPageFiles, turns each page's HTML into plain
 * text and matches the words after Turkish case folding.
 */
#include "app/HelpPages.h"

#include "app/CommandTable.h"
#include "app/PanelLayout.h"
#include "store/NameSort.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

#include <vector>

namespace {

// The title fills both %1 markers, the <title> and the <h1>, and is escaped; the body goes in as
// it is, so callers escape their own text. The two-argument arg fills both markers in one pass, so
// a '%' inside the body is never read as a marker. HelpPageTitle later reads the title back from
// the <title>.
QString Page(const QString &title, const QString &body) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>"
                        "<h1>%1</h1>%2<p><a href=\"index.html\">İçindekiler</a></p></body></html>")
      .arg(title.toHtmlEscaped(), body);
}

// One definition entry per command, in the order of All(). A shortcut is appended in the
// platform's native text, for example "Kaydet (Ctrl+S)".
QString CommandsPage(const CCommandTable &commands) {
  QString body = QStringLiteral("<p>Menülerin, araç çubuğunun ve kısayol tuşlarının komutları. "
                                "Soluk gösterilen bir komut o anda kullanılamaz.</p><dl>");
  for (const Command &c : commands.All()) {
    QString name = CCommandTable::PlainText(c.text).toHtmlEscaped();
    if (!c.shortcut.isEmpty())
      name += QStringLiteral(" (%1)").arg(c.shortcut.toString(QKeySequence::NativeText));
    // The id is filled in alone first. The two-string arg then fills the lowest markers that are
    // left, %2 and %3, in a single pass.
    body += QStringLiteral("<dt><a name=\"c%1\"></a><b>%2</b></dt><dd>%3</dd>")
                .arg(c.id)
                .arg(name, c.whatsThis.toHtmlEscaped());
  }
  return Page(QStringLiteral("Komutlar"), body + QStringLiteral("</dl>"));
}

// A plain button gets its command's whatsThis, or an empty text when the command is not in the
// table. A menu button instead lists links to the commands.html anchor of each item.
QString ButtonText(const PanelButton &button, const CCommandTable &commands) {
  if (button.menu.empty()) {
    const Command *command = commands.Find(button.command);
    return command ? command->whatsThis.toHtmlEscaped() : QString();
  }
  QStringList items;
  for (const PanelMenuItem &item : button.menu)
    items << QStringLiteral("<a href=\"commands.html#c%1\">%2</a>")
                 .arg(item.command)
                 .arg(LoadText(item.textId).toHtmlEscaped());
  return QStringLiteral("Bir menü açar: %1.").arg(items.join(QStringLiteral(", ")));
}

// One heading and one definition list per panel group, with the anchor "b<id>" on each button.
QString PanelPage(const CCommandTable &commands) {
  QString body =
      QStringLiteral("<p>Ana pencere, program açıldığında ve bir rapor kapatıldığında gösterilir. "
                     "Düğmeleri üç grupta toplanmıştır; soluk bir düğme o anda kullanılamaz.</p>");
  for (const PanelGroup &group : PanelGroups()) {
    body += QStringLiteral("<h2>%1</h2><dl>").arg(group.title.toHtmlEscaped());
    for (const PanelButton &button : group.buttons)
      body += QStringLiteral("<dt><a name=\"b%1\"></a><b>%2</b></dt><dd>%3</dd>")
                  .arg(button.id)
                  .arg(button.text.toHtmlEscaped(), ButtonText(button, commands));
    body += QStringLiteral("</dl>");
  }
  return Page(QStringLiteral("Ana Pencere"), body);
}

// Takes commands and buttons together, so a name used by both shows up twice, each time with its
// own page.
QString KeywordsPage(const CCommandTable &commands) {
  std::vector<std::pair<QString, QString>> entries; // text, link
  for (const Command &c : commands.All())
    entries.emplace_back(CCommandTable::PlainText(c.text),
                         QStringLiteral("commands.html#c%1").arg(c.id));
  for (const PanelGroup &group : PanelGroups())
    for (const PanelButton &button : group.buttons)
      entries.emplace_back(button.text, QStringLiteral("panel.html#b%1").arg(button.id));
  // The sorting locale comes from the program's date-language text, so the index follows that
  // language's alphabet rather than code-point order.
  QCollator collator{QLocale(CQrDoc::CollationLocaleName(LoadText(TextId::DateLanguage)))};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  SortByCollatedName(entries, collator, [](const auto &entry) { return entry.first; });
  QString body = QStringLiteral("<ul>");
  for (const auto &[text, link] : entries)
    body += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(link, text.toHtmlEscaped());
  return Page(QStringLiteral("Dizin"), body + QStringLiteral("</ul>"));
}

} // namespace

// The empty result for any other name is what HelpPageHtml and the browser test before they fall
// back to the resources.
QString GeneratedHelpPage(const QString &name, const CCommandTable &commands) {
  if (name == u"commands.html")
    return CommandsPage(commands);
  if (name == u"panel.html")
    return PanelPage(commands);
  if (name == u"keywords.html")
    return KeywordsPage(commands);
  return {};
}

// The checks run in a fixed order: the panel's own context, then button ids, then command ids. An
// id that is both a button and a command therefore opens the panel page.
QString HelpPageOfContext(int context, const CCommandTable &commands) {
  if (context == PanelHelpContext)
    return QStringLiteral("panel.html");
  for (const PanelGroup &group : PanelGroups())
    for (const PanelButton &button : group.buttons)
      if (button.id == context)
        return QStringLiteral("panel.html#b%1").arg(context);
  if (commands.Find(context))
    return QStringLiteral("commands.html#c%1").arg(context);
  return QStringLiteral("index.html");
}

// Built once, on the first call. PageOfClass returns the first entry whose name matches exactly,
// so a class listed twice would only ever get its first page.
const std::vector<WindowHelp> &WindowHelpTable() {
  static const std::vector<WindowHelp> table = {
      // the main window, its welcome and the report view
      {"CMainFrame", "panel.html"},
      {"CMainPanel", "panel.html"},
      {"CFirstStartPage", "first-steps.html"},
      {"CQrView", "printing.html"},
      {"CHelpWindow", "index.html"},
      {"CAboutDlg", "index.html"},
      // the console and its pages
      {"CConsoleDlg", "console.html"},
      {"CSummaryPage", "console.html#summary"},
      {"CLocalTalksPage", "incoming.html"},
      {"CDutyPage", "duties.html"},
      {"COutgoingPage", "outgoing.html"},
      {"CEventsPage", "events.html"},
      {"CEventEditorDlg", "events.html#editor"},
      // planning aids
      {"CTalkPickerDlg", "incoming.html#talk"},
      {"CSpeakerPickerDlg", "incoming.html#speaker"},
      {"CCongregationVisitsDlg", "incoming.html#speaker"},
      {"CWishListDlg", "incoming.html#wishes"},
      {"CSpeakerHistoryDlg", "incoming.html#history"},
      {"CTalkHistoryDlg", "incoming.html#history"},
      {"CContactCardDlg", "incoming.html#contact"},
      {"CMapDlg", "data.html#map"},
      {"CAvailabilityDlg", "data.html#availability"},
      // entering data
      {"CCongregationListDlg", "data.html#congregations"},
      {"CCongregationDlg", "data.html#congregations"},
      {"CBrotherListDlg", "data.html#brothers"},
      {"CBrotherDlg", "data.html#brothers"},
      {"CTalkListDlg", "data.html#talks"},
      {"CTalkDlg", "data.html#talks"},
      {"CTopicListDlg", "data.html#talks"},
      {"CTalkImportDlg", "data.html#talks"},
      {"CCircuitListDlg", "data.html#circuits"},
      {"CHistoryEditDlg", "data.html#history"},
      {"COurCongregationDlg", "duties.html#lists"},
      {"CDutyListDlg", "duties.html#lists"},
      // reports, exchange, backup, options
      {"CWeekRangeDlg", "printing.html#weeks"},
      {"CCongregationChooseDlg", "printing.html#weeks"},
      {"CPackageImportDlg", "exchange.html#package"},
      {"CSheetImportDlg", "exchange.html#sheet"},
      {"CCsvImportDlg", "exchange.html#csv"},
      {"CBackupDlg", "backup.html"},
      {"COptionsDlg", "options.html"},
  };
  return table;
}

namespace {

// A linear, case-sensitive comparison of class names; nullptr means the class has no page.
const char *PageOfClass(const char *className) {
  for (const WindowHelp &entry : WindowHelpTable())
    if (qstrcmp(entry.className, className) == 0)
      return entry.page;
  return nullptr;
}

} // namespace

// A null window falls back to the contents.
QString HelpPageOfWindow(const QWidget *window) {
  if (!window)
    return QStringLiteral("index.html");
  // Works from the top-level window, so a child widget can be passed in as well.
  window = window->window();
  // From the focus up to the window, but not the window itself yet.
  for (const QWidget *w = window->focusWidget(); w && w != window; w = w->parentWidget())
    if (const char *page = PageOfClass(w->metaObject()->className()))
      return QString::fromLatin1(page);
  // Searches all descendants, not just direct children. The first visible tab widget whose current
  // page is in the table decides the page.
  for (const QTabWidget *tabs : window->findChildren<QTabWidget *>())
    if (tabs->isVisibleTo(window) && tabs->currentWidget())
      if (const char *page = PageOfClass(tabs->currentWidget()->metaObject()->className()))
        return QString::fromLatin1(page);
  if (const char *page = PageOfClass(window->metaObject()->className()))
    return QString::fromLatin1(page);
  return QStringLiteral("index.html");
}

// The resource pages come first, sorted by name, followed by the three generated pages.
QStringList HelpPageFiles() {
  QStringList files =
      QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  files << QStringLiteral("commands.html") << QStringLiteral("panel.html")
        << QStringLiteral("keywords.html");
  return files;
}

// Generated names take priority, so a resource file with the same name is never read.
QString HelpPageHtml(const QString &file, const CCommandTable &commands) {
  const QString generated = GeneratedHelpPage(file, commands);
  if (!generated.isEmpty())
    return generated;
  // A name containing a path separator is refused, so only files directly inside ":/help" can be
  // read.
  if (file.contains(u'/') || file.contains(u'\\'))
    return {};
  QFile page(QStringLiteral(":/help/") + file);
  if (!page.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(page.readAll());
}

// The lazy match with dot-matches-everything takes the first <title>, even when it spans lines.
// The pattern is compiled only once.
QString HelpPageTitle(const QString &html) {
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = title.match(html);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Example: for "Dizin rapor", a page holding "dizin" three times and "rapor" once is a hit with
// count 3. A page without "rapor" is dropped. Pages with equal counts keep the order of
// HelpPageFiles, because the sort is stable.
std::vector<HelpHit> SearchHelp(const QString &words, const CCommandTable &commands) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  // The Turkish locale folds "I" to "ı" and "İ" to "i", so a search typed in capitals matches the
  // page text.
  const QStringList wanted = turkish.toLower(words).split(u' ', Qt::SkipEmptyParts);
  std::vector<HelpHit> hits;
  // Blank input returns no hits, rather than matching every page.
  if (wanted.isEmpty())
    return hits;
  for (const QString &file : HelpPageFiles()) {
    const QString html = HelpPageHtml(file, commands);
    // The HTML is rendered first, so tags and link targets are not searched and entities are
    // decoded.
    QTextDocument document;
    document.setHtml(html);
    const QString text = turkish.toLower(document.toPlainText());
    if (!std::all_of(wanted.begin(), wanted.end(),
                     [&text](const QString &word) { return text.contains(word); }))
      continue;
    hits.push_back({file, HelpPageTitle(html), int(text.count(wanted.front()))});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const HelpHit &a, const HelpHit &b) { return a.count > b.count; });
  return hits;
}
