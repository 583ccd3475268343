#include "exchange/StagedSet.h"

#include "exchange/BackupSet.h"
#include "store/CongregationRecords.h"
#include "store/DataFiles.h"
#include "store/ExtraFile.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/SpeakerRecords.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace StagedSet {

namespace {

// The load's messages are the set's problems: nothing is asked.
class Collector : public Prompter {
public:
  QStringList shown;
  void ShowMessage(const QString &text) override { shown << text; }
  bool AskYesNo(const QString &text) override {
    shown << text;
    return false;
  }
};

struct Field {
  const char *name;
  std::size_t offset;
  std::size_t width;
};

#define QUORIL_FIELD(Record, member, label)                                                        \
  Field { label, offsetof(Record, member), sizeof(Record::member) }

bool Ends(const char *record, const Field &field) {
  return std::memchr(record + field.offset, 0, field.width) != nullptr;
}

QString RecordProblem(const QString &file, qint64 n, const QString &why) {
  return QStringLiteral("%1, kayıt %2: %3").arg(file).arg(n).arg(why);
}

// Whole records only: a copy about to replace good files has no reason to
// end in a partial one.
QString WholeRecords(const QString &path, const QString &name, std::size_t recordSize) {
  const qint64 size = QFileInfo(path).size();
  if (size % qint64(recordSize) == 0)
    return {};
  return QStringLiteral("%1: %2 bayt, %3 baytlık tam kayıtlardan oluşmuyor (son kayıt yarım).")
      .arg(name)
      .arg(size)
      .arg(recordSize);
}

// Keys and texts of a file of keyed records. key: where the record's key
// is; keyIsNumber: the key must equal the record number (counted from
// base); a record with key 0 is free and not looked at further.
QString KeyedRecords(const QString &path, const QString &name, std::size_t recordSize,
                     std::size_t keyOffset, bool keyIsNumber, qint64 base,
                     std::initializer_list<Field> texts) {
  QFile file(path);
  if (!file.exists())
    return {};
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("%1 okunamadı.").arg(name);
  // Reading asks for no more than the file holds: a read of the limit
  // would first allocate all of it.
  const QByteArray bytes = file.read(std::min(file.size(), BackupSet::MaxDataFileBytes));
  const qint64 count = bytes.size() / qint64(recordSize);
  for (qint64 i = 0; i < count; ++i) {
    const char *record = bytes.constData() + i * qint64(recordSize);
    std::uint16_t key = 0;
    std::memcpy(&key, record + keyOffset, sizeof key);
    if (key == 0)
      continue;
    const qint64 n = i + base;
    if (keyIsNumber && key != n)
      return RecordProblem(name, n,
                           QStringLiteral("anahtar %1, kayıt numarası değil ve 0 değil").arg(key));
    for (const Field &field : texts)
      if (!Ends(record, field))
        return RecordProblem(name, n,
                             QStringLiteral("%1 alanı sonlanmıyor").arg(QLatin1String(field.name)));
  }
  return {};
}

QString FileChecks(const QDir &dir) {
  const std::pair<QString, std::size_t> files[] = {
      {LoadText(DataFile::Speakers), RecordSize::Speaker},
      {LoadText(DataFile::Congregations), RecordSize::Congregation},
      {LoadText(DataFile::Circuits), RecordSize::Circuit},
      {LoadText(DataFile::Hosts), RecordSize::Host},
      {LoadText(DataFile::Topics), RecordSize::Topic},
      {LoadText(DataFile::Weeks), RecordSize::Week},
      {LoadText(DataFile::Availability), RecordSize::Availability},
      {LoadText(DataFile::Events), RecordSize::Event},
      {LoadText(DataFile::Talks), RecordSize::Talk},
      {LoadText(DataFile::WishList), RecordSize::WishList},
      {LoadText(DataFile::Extras), RecordSize::Extra},
      {BackupSet::OldExtraFileName(), RecordSize::OldExtra},
  };
  for (const auto &[name, size] : files)
    if (QFileInfo::exists(dir.filePath(name)))
      if (QString problem = WholeRecords(dir.filePath(name), name, size); !problem.isEmpty())
        return problem;

  using C = CongregationRecord;
  const QString congregations = LoadText(DataFile::Congregations);
  if (QString problem = KeyedRecords(
          dir.filePath(congregations), congregations, sizeof(C), offsetof(C, key), true, 0,
          {QUORIL_FIELD(C, name, "ad"), QUORIL_FIELD(C, hallAddress1, "salon adresi 1"),
           QUORIL_FIELD(C, hallAddress2, "salon adresi 2"), QUORIL_FIELD(C, phone1, "telefon 1"),
           QUORIL_FIELD(C, phone2, "telefon 2"), QUORIL_FIELD(C, meetingTimeOdd, "toplantı saati"),
           QUORIL_FIELD(C, meetingTimeEven, "toplantı saati (çift yıl)"),
           QUORIL_FIELD(C, mapFile, "harita")});
      !problem.isEmpty())
    return problem;

  // The first address line may fill its field.
  using S = SpeakerRecord;
  const QString speakers = LoadText(DataFile::Speakers);
  if (QString problem = KeyedRecords(
          dir.filePath(speakers), speakers, sizeof(S), offsetof(S, key), true, 0,
          {QUORIL_FIELD(S, firstName, "ad"), QUORIL_FIELD(S, lastName, "soyad"),
           QUORIL_FIELD(S, address2, "adres 2"), QUORIL_FIELD(S, phone1, "telefon 1")});
      !problem.isEmpty())
    return problem;

  // Extra records are counted from 1 and hold their owner's key.
  using E = SpeakerExtraRecord;
  const QString extras = LoadText(DataFile::Extras);
  return KeyedRecords(dir.filePath(extras), extras, sizeof(E), offsetof(E, speakerKey), false, 1,
                      {QUORIL_FIELD(E, phone2, "telefon 2"), QUORIL_FIELD(E, phone3, "telefon 3"),
                       QUORIL_FIELD(E, email, "e-posta"), QUORIL_FIELD(E, note, "not")});
}

} // namespace

QString Check(const QString &folder, const QString &settingsName, const QDate &today) {
  const QDir dir(folder);
  if (QString problem = FileChecks(dir); !problem.isEmpty())
    return problem;
  Collector collector;
  DocumentSetup setup;
  setup.today = today;
  setup.dataDirectory = folder;
  setup.settingsPath = dir.filePath(settingsName);
  setup.prompter = &collector;
  CQrDoc doc(setup);
  doc.ReadFonts(false);
  if (!collector.shown.isEmpty())
    return QStringLiteral("yüklenirken: %1").arg(collector.shown.front());
  // An extend.dat turned into the current file at start-up is held to the
  // same rules.
  return FileChecks(dir);
}

} // namespace StagedSet
