#pragma once

#include "reports/Picture.h"

#include <QString>

class Prompter;

// The map dialog without widgets: a congregation's map picture, a bare
// file name in the data directory, and the choice of another one. Every
// problem is reported through the Prompter when the picture is loaded,
// never while it is drawn; a failed choice keeps the picture and the name
// held before.
class CMapLogic {
public:
  // The stored field is 28 bytes with its terminating NUL.
  static constexpr int MaxNameLength = 27;

  CMapLogic(const QString &dataDirectory, const QString &storedName, Prompter &prompter);

  bool PictureLoaded() const { return !picture.IsEmpty(); }
  const CPicture &Picture() const { return picture; }
  // "Harita Kullanımı" is offered while no picture is shown.
  bool OffersHelp() const { return !PictureLoaded(); }
  // A file the user chose: its name is taken without the folder and looked
  // for in the data directory. False (reported) when refused or unreadable.
  bool Choose(const QString &chosenPath);
  // What OK gives back: the chosen name, or the stored name unchanged
  // when nothing new was chosen.
  QString Result() const { return chosen ? name : storedName; }

  // No folder, no "..", fits the record and its code page.
  static bool IsAcceptableName(const QString &name);
  static QString HelpText();

private:
  bool Load(const QString &fileName);

  QString dataDirectory;
  QString storedName;
  QString name;
  bool chosen = false;
  Prompter &prompter;
  CPicture picture;
};
