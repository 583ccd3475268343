/*
 * Splits the program title text at its line break into a window title and an application name.
 */
#include "app/WindowTitle.h"

#include "store/StringTable.h"

QString WindowTitle() { return LoadText(TextId::ProgramTitle).section(u'\n', 0, 0); }

QString ApplicationTitle() {
  const QString text = LoadText(TextId::ProgramTitle);
  // Without a line break, both names are the whole text.
  return text.contains(u'\n') ? text.section(u'\n', 1, 1) : text;
}
