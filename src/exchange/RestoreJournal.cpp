/*
 * Keeps a list of the files a restore has staged and set aside, one text line per file: a tag, a
 * tab, two paths and a tab between them. Encode writes the new files first, then the old ones;
 * Decode reads such text back and rejects any malformed line. Remove clears a restore's work
 * folder piece by piece.
 */
#include "exchange/RestoreJournal.h"

#include "exchange/FileActions.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

const QByteArray newTag = "yeni";
const QByteArray oldTag = "eski";

} // namespace

QByteArray RestoreJournal::Encode() const {
  QByteArray out;
  for (const NewFile &file : newFiles)
    out += newTag + '\t' + file.target.toUtf8() + '\t' + file.staged.toUtf8() + '\n';
  for (const OldFile &file : oldFiles)
    out += oldTag + '\t' + file.path.toUtf8() + '\t' + file.aside.toUtf8() + '\n';
  return out;
}

// The journal is cleared first; empty lines are skipped. A line without exactly three parts, with
// an empty path or an unknown tag fails the whole read, and so does a journal that names no new
// file.
bool RestoreJournal::Decode(const QByteArray &bytes, RestoreJournal *journal) {
  *journal = {};
  for (const QByteArray &line : bytes.split('\n')) {
    if (line.isEmpty())
      continue;
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() != 3 || parts[1].isEmpty() || parts[2].isEmpty())
      return false;
    const QString first = QString::fromUtf8(parts[1]);
    const QString second = QString::fromUtf8(parts[2]);
    if (parts[0] == newTag)
      journal->newFiles.push_back({first, second});
    else if (parts[0] == oldTag)
      journal->oldFiles.push_back({first, second});
    else
      return false;
  }
  return !journal->newFiles.empty();
}

// Removes the staged marker and the journal file, then the staged and aside folders, then the done
// marker and last the work folder, stopping with false at the first that stays. A work folder
// already gone counts as removed.
bool RestoreJournal::Remove(FileActions &actions, const QString &work) {
  const QDir dir(work);
  const auto present = [&](const QString &name) {
    const QFileInfo info(dir.filePath(name));
    // exists() follows links, so a dangling link is caught by isSymLink and still counts as
    // present.
    return info.exists() || info.isSymLink();
  };
  // Stops at the first that stays, so that what is left still reads right.
  for (const QString &name : {StagedMarker(), FileName()})
    if (present(name) && !actions.RemoveFile(dir.filePath(name)))
      return false;
  for (const QString &name : {StagedFolder(), AsideFolder()})
    if (present(name) && !actions.RemoveFolder(dir.filePath(name)))
      return false;
  if (present(DoneMarker()) && !actions.RemoveFile(dir.filePath(DoneMarker())))
    return false;
  return !QFileInfo::exists(work) || actions.RemoveFolder(work);
}
