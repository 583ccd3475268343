#include "app/HelpPages.h"

#include "app/CommandTable.h"
#include "app/PanelLayout.h"
#include "store/NameSort.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QLocale>

#include <vector>

namespace {

QString Page(const QString &title, const QString &body) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>"
                        "<h1>%1</h1>%2<p><a href=\"index.html\">İçindekiler</a></p></body></html>")
      .arg(title.toHtmlEscaped(), body);
}

QString CommandsPage(const CommandTable &commands) {
  QString body = QStringLiteral("<p>Menülerin, araç çubuğunun ve kısayol tuşlarının komutları. "
                                "Soluk gösterilen bir komut o anda kullanılamaz.</p><dl>");
  for (const Command &c : commands.All()) {
    QString name = CommandTable::PlainText(c.text).toHtmlEscaped();
    if (!c.shortcut.isEmpty())
      name += QStringLiteral(" (%1)").arg(c.shortcut.toString(QKeySequence::NativeText));
    body += QStringLiteral("<dt><a name=\"c%1\"></a><b>%2</b></dt><dd>%3</dd>")
                .arg(c.id)
                .arg(name, c.whatsThis.toHtmlEscaped());
  }
  return Page(QStringLiteral("Komutlar"), body + QStringLiteral("</dl>"));
}

QString ButtonText(const PanelButton &button, const CommandTable &commands) {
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

QString PanelPage(const CommandTable &commands) {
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

QString KeywordsPage(const CommandTable &commands) {
  std::vector<std::pair<QString, QString>> entries; // text, link
  for (const Command &c : commands.All())
    entries.emplace_back(CommandTable::PlainText(c.text),
                         QStringLiteral("commands.html#c%1").arg(c.id));
  for (const PanelGroup &group : PanelGroups())
    for (const PanelButton &button : group.buttons)
      entries.emplace_back(button.text, QStringLiteral("panel.html#b%1").arg(button.id));
  QCollator collator{QLocale(CQrDoc::CollationLocaleName(LoadText(1198)))};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  SortByCollatedName(entries, collator, [](const auto &entry) { return entry.first; });
  QString body = QStringLiteral("<ul>");
  for (const auto &[text, link] : entries)
    body += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(link, text.toHtmlEscaped());
  return Page(QStringLiteral("Dizin"), body + QStringLiteral("</ul>"));
}

} // namespace

QString GeneratedHelpPage(const QString &name, const CommandTable &commands) {
  if (name == u"commands.html")
    return CommandsPage(commands);
  if (name == u"panel.html")
    return PanelPage(commands);
  if (name == u"keywords.html")
    return KeywordsPage(commands);
  return {};
}

QString HelpPageOfContext(int context, const CommandTable &commands) {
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
