#include "exchange/PackageReader.h"

#include "exchange/PackageFormat.h"
#include "exchange/PackageText.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

template <std::size_t N> QString Text(const char (&field)[N], int maxChars) {
  return PackageText::Read(field, N, maxChars);
}

// Elder or servant (bits 0-1, 3 is no such status) and suspended (bit 5).
std::uint8_t DefinedStatus(std::uint8_t status) {
  std::uint8_t kind = status & 0x03;
  if (kind == 0x03)
    kind = 0;
  return kind | (status & 0x20);
}

// Outgoing speaker, chairman and reader.
constexpr std::uint8_t DutyRoleBits = 0x16;
constexpr std::uint8_t OfficeBits =
    PackageFormat::EldersCoordinator | PackageFormat::TalkCoordinator | PackageFormat::Secretary;

} // namespace

bool CPackageReader::ReadFile(const QString &path, Package &out, QString *error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = QStringLiteral("%1 bulunamadı.").arg(path);
    return false;
  }
  // A device or a pipe could be read for ever; only plain files are packages.
  if (!info.isFile()) {
    *error = QStringLiteral("%1 bir paket dosyası değil.").arg(path);
    return false;
  }
  if (std::size_t(info.size()) > PackageFormat::MaxBytes) {
    *error = QStringLiteral("%1 bir paket için fazla büyük (en çok %2 kayıt).")
                 .arg(path)
                 .arg(PackageFormat::MaxRecords);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1 okunamadı.").arg(path);
    return false;
  }
  // The file may have grown since it was looked at: read no more than allowed.
  const QByteArray bytes = file.read(qint64(PackageFormat::MaxBytes) + 1);
  if (std::size_t(bytes.size()) > PackageFormat::MaxBytes) {
    *error = QStringLiteral("%1 bir paket için fazla büyük.").arg(path);
    return false;
  }
  return Parse(bytes, out, error);
}

bool CPackageReader::Parse(QByteArrayView bytes, Package &out, QString *error) {
  out = Package{};
  const std::size_t size = std::size_t(bytes.size());
  const std::size_t records = size / PackageFormat::RecordSize;
  if (records == 0 || size > PackageFormat::MaxBytes) {
    *error = QStringLiteral("Paket dosyasında okunabilir bir cemaat kaydı yok.");
    return false;
  }
  out.congregation = ReadCongregation(bytes.data());
  if (out.congregation.name.isEmpty()) {
    *error = QStringLiteral("Paketteki cemaatin adı boş.");
    return false;
  }
  out.brothers.reserve(records - 1);
  for (std::size_t r = 1; r < records; ++r) {
    PackageBrother brother;
    brother.record = int(r);
    if (ReadBrother(bytes.data() + r * PackageFormat::RecordSize, brother))
      out.brothers.push_back(std::move(brother));
    else
      ++out.skippedRecords;
  }
  if (size % PackageFormat::RecordSize != 0)
    ++out.skippedRecords; // a record cut short at the end
  return true;
}

PackageCongregation CPackageReader::ReadCongregation(const char *bytes) {
  PackageCongregationRecord rec;
  std::memcpy(&rec, bytes, sizeof rec);
  PackageCongregation c;
  c.name = Text(rec.name, PackageWidth::CongregationName);
  c.hallAddress1 = Text(rec.hallAddress1, PackageWidth::HallAddress);
  c.hallAddress2 = Text(rec.hallAddress2, PackageWidth::HallAddress);
  c.phone1 = Text(rec.phone1, PackageWidth::CongregationPhone);
  c.phone2 = Text(rec.phone2, PackageWidth::CongregationPhone);
  c.meetingTimeOdd = Text(rec.meetingTimeOdd, PackageWidth::MeetingTime);
  c.meetingTimeEven = Text(rec.meetingTimeEven, PackageWidth::MeetingTime);
  c.circuitName = Text(rec.circuitName, PackageWidth::CircuitName);
  return c;
}

bool CPackageReader::ReadBrother(const char *bytes, PackageBrother &out) {
  PackageBrotherRecord rec;
  std::memcpy(&rec, bytes, sizeof rec);
  out.firstName = Text(rec.firstName, PackageWidth::Name);
  out.lastName = Text(rec.lastName, PackageWidth::Name);
  if (out.firstName.isEmpty() && out.lastName.isEmpty())
    return false;
  out.address1 = Text(rec.address1, PackageWidth::Address1);
  out.address2 = Text(rec.address2, PackageWidth::Address2);
  out.phone1 = Text(rec.phone1, PackageWidth::Phone);
  out.phone2 = Text(rec.phone2, PackageWidth::Phone);
  out.phone3 = Text(rec.phone3, PackageWidth::Phone);
  out.email = Text(rec.email, PackageWidth::Email);
  out.talks = rec.talks;
  out.status = DefinedStatus(rec.status);
  out.localRoles = rec.roles & DutyRoleBits;
  out.offices = rec.roles & OfficeBits;
  for (std::uint16_t week : rec.unavailableWeeks)
    if (week != 0)
      out.unavailableWeeks.push_back(week);
  return true;
}
