/*
 * Checks the welcome's fields against the fixed widths of the congregation and circuit records,
 * then stores our congregation. Its circuit is looked up by name or added and saved first; then
 * the congregation is added and sorted, written as ours, and only then are the meeting days set.
 * Any failure along the way returns key 0.
 */
#include "app/FirstStartLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

namespace {

std::uint8_t StoredDay(int day) { return std::uint8_t(day >= 0 && day < 6 ? day + 1 : 0); }

// The circuit's key: an existing one of that name, or a new one.
std::uint16_t CircuitKey(CQrDoc &doc, const QString &name) {
  if (name.trimmed().isEmpty())
    return 0;
  CCircuitTable &circuits = doc.Circuits();
  // A circuit already known by its trimmed name is reused without saving anything.
  if (const std::uint16_t key = circuits.CircuitKeyOfName(name.trimmed()))
    return key;
  CircuitRecord rec{};
  RecordText::Write(rec.name, name.trimmed());
  const std::uint16_t key = circuits.AddCircuit(rec);
  if (key == 0)
    return 0;
  // The circuit table is sorted and saved before the key is returned; a failed save gives 0, and
  // the caller then adds no congregation.
  circuits.SortCircuits();
  return circuits.SaveCircuits() ? key : 0;
}

} // namespace

QString FirstStartLogic::Problem(const FirstStartFields &f) {
  if (f.name.trimmed().isEmpty())
    return QStringLiteral("Cemaatimizin adını yazın.");
  const CongregationRecord rec{};
  const struct {
    const QString &text;
    std::size_t width;
    const char *label;
  } fields[] = {
      {f.name, sizeof rec.name, "Cemaatin adı"},
      {f.hallAddress1, sizeof rec.hallAddress1, "Salon adresi"},
      {f.hallAddress2, sizeof rec.hallAddress2, "Salon adresinin ikinci satırı"},
      {f.timeOdd, sizeof rec.meetingTimeOdd, "Tek yıllardaki toplantı saati"},
      {f.timeEven, sizeof rec.meetingTimeEven, "Çift yıllardaki toplantı saati"},
      {f.circuit, sizeof CircuitRecord::name, "Çevrenin adı"},
  };
  // The limit reported is the width minus one: a field of sizeof 32 is reported as at most 31
  // characters.
  for (const auto &field : fields)
    if (!RecordText::Fits(field.text.trimmed(), field.width))
      return QStringLiteral("%1 en çok %2 karakter olabilir ve yalnız Türkçe harfler içerebilir.")
          .arg(QString::fromUtf8(field.label))
          .arg(field.width - 1);
  return {};
}

std::uint16_t FirstStartLogic::AddOurCongregation(CQrDoc &doc, const FirstStartFields &f) {
  if (!Problem(f).isEmpty())
    return 0;
  CongregationRecord rec{};
  RecordText::Write(rec.name, f.name.trimmed());
  RecordText::Write(rec.hallAddress1, f.hallAddress1.trimmed());
  RecordText::Write(rec.hallAddress2, f.hallAddress2.trimmed());
  // One time typed serves both years, as the congregation editor shows it.
  const QString odd = f.timeOdd.trimmed().isEmpty() ? f.timeEven.trimmed() : f.timeOdd.trimmed();
  // With odd empty and even "10:00", odd takes "10:00" above and even keeps it; with both empty,
  // both stay empty.
  const QString even = f.timeEven.trimmed().isEmpty() ? odd : f.timeEven.trimmed();
  RecordText::Write(rec.meetingTimeOdd, odd);
  RecordText::Write(rec.meetingTimeEven, even);
  rec.meetingDayOdd = StoredDay(f.dayOdd);
  rec.meetingDayEven = StoredDay(f.dayEven);
  if (!f.circuit.trimmed().isEmpty()) {
    rec.circuitKey = CircuitKey(doc, f.circuit);
    if (rec.circuitKey == 0)
      return 0;
  }
  CCongregationTable &congregations = doc.Congregations();
  const std::uint16_t key = congregations.AddCongregation(rec);
  if (key == 0)
    return 0;
  congregations.SortCongregations();
  doc.changed = 1;
  // SetOurMeetingDays runs only after ours was written; a failed write returns 0 and leaves the
  // added congregation in the table.
  if (!doc.WriteOurCongregation(key))
    return 0;
  doc.SetOurMeetingDays();
  return key;
}
