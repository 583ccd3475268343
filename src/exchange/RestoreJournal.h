#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class FileActions;

// What a restore is about to do, written into its work folder before it
// touches the data directory, so that a restore cut off by a crash or a
// power cut can be undone at the next start. Two markers say how far it
// got: "hazir" once every new file is staged and verified (the current
// files may be moving from then on), "tamam" once every new file is in
// place (only the leftovers remain to be removed).
struct RestoreJournal {
  // A file of the backup: where it goes and its staged copy.
  struct NewFile {
    QString target;
    QString staged;
  };
  // A current file: where it is and where it is set aside.
  struct OldFile {
    QString path;
    QString aside;
  };
  std::vector<NewFile> newFiles;
  std::vector<OldFile> oldFiles;

  static QString FileName() { return QStringLiteral("plan.txt"); }
  static QString StagedMarker() { return QStringLiteral("hazir"); }
  static QString DoneMarker() { return QStringLiteral("tamam"); }

  // The sub-folders of a work folder: the staged copies, the set-aside files.
  static QString StagedFolder() { return QStringLiteral("yeni"); }
  static QString AsideFolder() { return QStringLiteral("onceki"); }

  // Removes the journal, the markers, the (emptied) sub-folders and the
  // work folder itself in the one order that a crash between any two steps
  // still reads right: the staged marker, the journal, the sub-folders, the
  // done marker, the work folder. A work folder without either marker thus
  // always means that the data files were not touched (or were all put back).
  static bool Remove(FileActions &actions, const QString &work);

  QByteArray Encode() const;
  // False when the text is not a journal.
  static bool Decode(const QByteArray &bytes, RestoreJournal *journal);
};
