/*
 * Builds a congregation package in memory: the congregation record first, then one 384-byte record
 * per brother that Wanted picks, in speaker index order, with texts taken from the speaker record
 * and its extra record. FileName turns the congregation's name into a file name. WriteTo writes
 * the bytes atomically, asking first before it replaces an existing file. ExportPackage puts the
 * file in the data directory and shows a message.
 */
#include "exchange/PackageExport.h"

#include "exchange/PackageFormat.h"
#include "exchange/PackageText.h"
#include "store/AtomicFile.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

bool HoldsOffice(const CongregationIndexEntry &c, std::uint16_t key) {
  return c.eldersCoordinatorKey == key || c.talkCoordinatorKey == key || c.secretaryKey == key;
}

// A brother who is both elders coordinator and secretary gets 0x20 | 0x80 = 0xA0.
std::uint8_t OfficeBits(const CongregationIndexEntry &c, std::uint16_t key) {
  std::uint8_t bits = 0;
  if (c.eldersCoordinatorKey == key)
    bits |= PackageFormat::EldersCoordinator;
  if (c.talkCoordinatorKey == key)
    bits |= PackageFormat::TalkCoordinator;
  if (c.secretaryKey == key)
    bits |= PackageFormat::Secretary;
  return bits;
}

void CopyTexts(const SpeakerRecord &rec, const SpeakerExtraRecord &extra,
               PackageBrotherRecord &out) {
  for (const PackageBrotherText &text : PackageBrotherTexts) {
    const BrotherFieldInfo &info = FieldInfo(text.field);
    PackageText::Copy(text.member.In(out), text.member.width, info.In(rec, extra), info.Width());
  }
}

QByteArray CongregationRecordOf(const CQrDoc &doc, int pos) {
  PackageCongregationRecord out{};
  CongregationRecord rec;
  // A record that fails its key check still gives the indexed name.
  if (doc.Congregations().ReadCongregation(pos, rec) == 0) {
    // The rest of the record is cleared, so its other texts go out empty and its circuit key is 0.
    rec = CongregationRecord{};
    std::memcpy(rec.name, doc.Congregations().EntryAt(pos)->name, sizeof rec.name);
  }
  for (const PackageCongregationText &text : PackageCongregationTexts) {
    const RecordTextMember<CongregationRecord> &stored = FieldInfo(text.field).stored;
    PackageText::Copy(text.member.In(out), text.member.width, stored.In(rec), stored.width);
  }
  // At most 49 bytes go into the 50-byte field, and out was zero-filled, so the name always ends
  // with a NUL.
  const QByteArray circuit =
      RecordText::Encode(doc.Circuits().CircuitNameByKey(rec.circuitKey)).left(49);
  std::memcpy(out.circuitName, circuit.constData(), std::size_t(circuit.size()));
  return QByteArray(reinterpret_cast<const char *>(&out), sizeof out);
}

} // namespace

// Brothers who can give a talk or hold an office; of our own congregation
// only outgoing speakers and office holders.
bool CPackageExport::Wanted(const CQrDoc &doc, int i, const CongregationIndexEntry &c) {
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(i);
  const int key = c.key;
  const bool office = HoldsOffice(c, entry.key);
  // A brother with neither talks nor an office is never packed; beyond that, every brother of
  // another congregation is.
  if (!entry.talks.Any() && !office)
    return false;
  return key != doc.ourCongregationKey || office || doc.IsLocalOutgoingSpeaker(i);
}

std::vector<int> CPackageExport::Brothers(const CQrDoc &doc, int key) {
  std::vector<int> out;
  // FindCongregationByKey gives a one-based position and 0 when no congregation has the key, so
  // pos is -1 in that case.
  const int pos = doc.Congregations().FindCongregationByKey(key) - 1;
  if (key <= 0 || pos < 0)
    return out;
  const CongregationIndexEntry &c = *doc.Congregations().EntryAt(pos);
  for (int i = 0; i < doc.Speakers().Count(); ++i)
    if (doc.Speakers().Entry(i).congregationKey == key && Wanted(doc, i, c))
      out.push_back(i);
  return out;
}

QByteArray CPackageExport::Build(const CQrDoc &doc, int key) {
  const int pos = doc.Congregations().FindCongregationByKey(key) - 1;
  if (key <= 0 || pos < 0)
    return {};
  const CongregationIndexEntry &c = *doc.Congregations().EntryAt(pos);
  QByteArray bytes = CongregationRecordOf(doc, pos);
  const bool ours = key == doc.ourCongregationKey;
  const CSpeakerTable &speakers = doc.Speakers();
  // The speaker file is read once, and each record is taken from it by RecordOf. A brother whose
  // record it cannot give is left out, so Build may hold fewer brothers than Brothers returns.
  const QByteArray speakerFile = speakers.ReadSpeakerFile();
  for (int i = 0; i < speakers.Count(); ++i) {
    const SpeakerIndexEntry &entry = speakers.Entry(i);
    SpeakerRecord rec;
    if (entry.congregationKey != key || !Wanted(doc, i, c) ||
        !CSpeakerTable::RecordOf(speakerFile, entry, rec))
      continue;
    PackageBrotherRecord out{};
    SpeakerExtraRecord extra;
    // Without a readable extra record, his extra texts go out empty.
    if (rec.extraRecord == 0 || !doc.ReadExtraRecord(rec.extraRecord, rec.key, extra))
      extra = SpeakerExtraRecord{};
    CopyTexts(rec, extra, out);
    // An office holder of our own congregation who is not an outgoing speaker goes out with no
    // talks, since out was zero-filled.
    if (!ours || doc.IsLocalOutgoingSpeaker(i))
      out.talks = rec.talks;
    out.status = rec.status;
    // Only the five duty-role bits of localRoles are kept, so the office bits come only from the
    // congregation's office keys.
    out.roles = std::uint8_t((rec.localRoles & 0x1F) | OfficeBits(c, rec.key));
    // UnavailableWeeks is asked for WeekSlots weeks, the package's slot count; slots left unfilled
    // stay 0, which means none.
    const std::vector<CWeek> weeks = doc.UnavailableWeeks(rec.key, PackageFormat::WeekSlots);
    std::ranges::transform(weeks, out.unavailableWeeks, &CWeek::Stored);
    bytes.append(reinterpret_cast<const char *>(&out), sizeof out);
  }
  return bytes;
}

QString CPackageExport::FileName(const QString &congregationName) {
  QString name = congregationName;
  // "../a/b" becomes ".._a_b" here and "___a_b" after the replace below, giving "___a_b.c1d".
  for (QChar &c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
      c = u'_';
  name.replace(QStringLiteral(".."), QStringLiteral("__"));
  // Leading dots left after that become underscores, so ".x" gives "_x".
  for (QChar &c : name) {
    if (c != u'.')
      break;
    c = u'_';
  }
  if (name.trimmed().isEmpty())
    name = QStringLiteral("cemaat");
  return name + QStringLiteral(".c1d");
}

CPackageExport::Outcome CPackageExport::WriteTo(CQrDoc &doc, int key, const QString &path) {
  const QByteArray bytes = Build(doc, key);
  // An empty result only means no congregation has the key, so this returns before any question is
  // asked.
  if (bytes.isEmpty())
    return Outcome::NoCongregation;
  const QFileInfo info(path);
  if (info.exists() && !doc.Prompts().AskYesNo(
                           QStringLiteral("\"%1\" dosyası zaten var. Yenisiyle değiştirilsin mi?")
                               .arg(QDir::toNativeSeparators(info.absoluteFilePath()))))
    return Outcome::Declined;
  if (!WriteFileAtomically(path, bytes)) {
    doc.ReportWriteFailure(QDir::toNativeSeparators(info.absoluteFilePath()));
    return Outcome::Failed;
  }
  return Outcome::Written;
}

CPackageExport::Outcome CPackageExport::ExportPackage(CQrDoc &doc, int key) {
  const QString name = doc.Congregations().CongregationNameByKey(key, false);
  const QString fileName = FileName(name);
  const Outcome outcome = WriteTo(doc, key, doc.Files().PathOf(fileName));
  if (outcome != Outcome::Written)
    return outcome;
  // Our own congregation's message joins two texts about the file; another congregation's message
  // names the congregation.
  if (key == doc.ourCongregationKey)
    doc.Prompts().ShowMessage(FormatText2(fileName, TextId::PackageWritten) +
                              FormatText2(fileName, TextId::SendPackageToCoordinators));
  else
    doc.Prompts().ShowMessage(FormatText2(name, TextId::CongregationPackageWritten));
  return outcome;
}
