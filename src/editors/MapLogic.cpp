/*
 * Checks map picture names and loads pictures by bare file name from the data directory, reporting
 * each problem through the prompter. The constructor loads the stored name, and Choose swaps in a
 * new name only when its load succeeds.
 */
#include "editors/MapLogic.h"

#include "store/Prompter.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ErrorCaption = QStringLiteral("CPicture Error");

} // namespace

CMapLogic::CMapLogic(const QString &dataDirectory, const QString &storedName, Prompter &prompter)
    : dataDirectory(dataDirectory), storedName(storedName), prompter(prompter) {
  name = storedName;
  // Trailing white space is dropped from the working name only; storedName stays as given, so
  // Result returns it unchanged when nothing is chosen.
  while (!name.isEmpty() && name.back().isSpace())
    name.chop(1);
  if (name.isEmpty())
    return;
  if (!IsAcceptableName(name)) {
    prompter.ShowMessage(ErrorCaption + u'\n' + name + u'\n' + HelpText());
    return;
  }
  Load(name);
}

bool CMapLogic::IsAcceptableName(const QString &text) {
  return !text.isEmpty() && text.size() <= MaxNameLength && !text.contains(u'/') &&
         !text.contains(u'\\') && text != QStringLiteral(".") && text != QStringLiteral("..") &&
         RecordText::Fits(text, MaxNameLength + 1);
}

QString CMapLogic::HelpText() { return LoadText(TextId::MapInstructions); }

bool CMapLogic::Choose(const QString &chosenPath) {
  const QString fileName = QFileInfo(chosenPath).fileName();
  if (!IsAcceptableName(fileName)) {
    prompter.ShowMessage(HelpText());
    return false;
  }
  if (!Load(fileName))
    return false;
  name = fileName;
  chosen = true;
  return true;
}

bool CMapLogic::Load(const QString &fileName) {
  // Loading into a local first keeps the previous picture when the file cannot be read.
  CPicture loaded;
  QString error;
  if (!loaded.LoadFile(QDir(dataDirectory).filePath(fileName), &error)) {
    prompter.ShowMessage(ErrorCaption + u'\n' + error);
    return false;
  }
  picture = std::move(loaded);
  return true;
}
