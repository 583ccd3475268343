/*
 * Builds and recognises the dated names of backup folders. NameFor composes a name from a date and
 * time. IsGeneratedName accepts a name only when parsing it and building it again with NameFor
 * gives the same text. GeneratedIn uses that test to list prunable folders in time order. The
 * unfinished prefix marks folders still being written, which the "Q1r_" tests do not match.
 */
#include "exchange/BackupFolders.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace BackupFolders {

namespace {

const QString prefix = QStringLiteral("Q1r_");
const QString unfinishedPrefix = QStringLiteral("yarim_");

// Only the last two digits are kept, zero-padded: 2024 gives "24", 7 gives "07".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QChar(u'0')); }

QStringList SubFolders(const QString &folder) {
  // Symbolic links to folders are left out; entries come sorted by name.
  return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
}

} // namespace

QLocale NameLocale() {
  return QLocale(CQrDoc::CollationLocaleName(LoadText(TextId::DateLanguage)));
}

QString NameFor(const QDateTime &when, const QLocale &locale) {
  const QDate date = when.date();
  const QTime time = when.time();
  // 11 June 2024 at 14:30 is day 163, giving "Q1r_24163_1430_11", then the locale's short month
  // name, then "24".
  return prefix + TwoDigits(date.year()) +
         QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QChar(u'0')) + u'_' +
         TwoDigits(time.hour()) + TwoDigits(time.minute()) + u'_' + TwoDigits(date.day()) +
         locale.monthName(date.month(), QLocale::ShortFormat) + TwoDigits(date.year());
}

bool IsGeneratedName(const QString &name, const QLocale &locale) {
  static const QRegularExpression pattern(
      QStringLiteral("^Q1r_(\\d\\d)(\\d\\d\\d)_(\\d\\d)(\\d\\d)_(\\d\\d)(\\D+)(\\d\\d)$"));
  const QRegularExpressionMatch match = pattern.match(name);
  // The year is written at both ends of the name and both must agree.
  if (!match.hasMatch() || match.captured(1) != match.captured(7))
    return false;
  // Two-digit years are read as 2000 to 2099.
  const int year = 2000 + match.captured(1).toInt();
  const QDate date = QDate(year, 1, 1).addDays(match.captured(2).toInt() - 1);
  const QTime time(match.captured(3).toInt(), match.captured(4).toInt());
  // Day 0 goes back to the year before, and day 366 in a non-leap year runs into the next year, so
  // both fail the year test; an hour over 23 or minute over 59 makes the time invalid.
  if (match.captured(2).toInt() < 1 || date.year() != year || !time.isValid())
    return false;
  // Every part must say the same date, as NameFor writes it.
  return NameFor(QDateTime(date, time), locale) == name;
}

bool IsBackupFolder(const QString &path) {
  // cleanPath drops a trailing separator, so fileName gives the folder's own name rather than an
  // empty string.
  return QFileInfo(QDir::cleanPath(path)).fileName().startsWith(prefix);
}

QString UnfinishedNameFor(const QString &datedName) { return unfinishedPrefix + datedName; }

bool IsUnfinishedFolder(const QString &path) {
  return QFileInfo(QDir::cleanPath(path)).fileName().startsWith(unfinishedPrefix);
}

QStringList BackupsIn(const QString &folder) {
  QStringList names;
  for (const QString &name : SubFolders(folder))
    if (name.startsWith(prefix))
      names << name;
  return names;
}

QStringList GeneratedIn(const QString &folder, const QLocale &locale) {
  QStringList names;
  for (const QString &name : SubFolders(folder))
    if (IsGeneratedName(name, locale))
      names << name;
  // Fixed-width numbers from the year to the minute come first.
  names.sort();
  return names;
}

} // namespace BackupFolders
