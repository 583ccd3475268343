/*
 * Converts between the JSON held in a speaker sheet's form field and the SpeakerSheet struct.
 * Parse reads the document with small helpers. Text turns strings and whole numbers into trimmed
 * text, Phone merges the two phone layouts, and CoordinatorOf and SpeakerOf build the nested
 * parts. When Parse fails it leaves a Turkish reason in *error. Write goes the other way: it
 * writes the same keys and turns integral talk numbers back into JSON integers. Parse resets out
 * on entry and again when a speaker has too many talks.
 */
#include "exchange/SpeakerSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// A text the sheet gives: a string, or a number written as its integer
// when it is one; anything else is no text.
QString Text(const QJsonValue &value) {
  // The cut comes before the trim, so a result is never longer than MaxTextLength but can be
  // shorter.
  if (value.isString())
    return value.toString().left(SheetJson::MaxTextLength).trimmed();
  if (value.isDouble()) {
    const double d = value.toDouble();
    // Only finite whole numbers below 1e15 in size become text: 12.0 gives "12", while 12.5, NaN
    // or 1e20 give an empty text. Below that bound the double holds the integer exactly and the
    // qint64 cast stays in range.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
      return QString::number(qint64(d));
  }
  // Booleans, null, arrays, objects and missing keys all come out empty.
  return {};
}

// Older sheets write a phone as a text, newer ones as {countryCode, number}.
QString Phone(const QJsonValue &value) {
  if (!value.isObject())
    return Text(value);
  const QJsonObject phone = value.toObject();
  QString code = Text(phone.value(QLatin1String("countryCode")));
  const QString number = Text(phone.value(QLatin1String("number")));
  // Without a number the whole phone is empty, even when a country code is given.
  if (number.isEmpty())
    return {};
  // Example: {countryCode: 90, number: "1234"} gives "+90 1234". A code that already starts with +
  // is kept as it is, and a missing code gives just the number.
  if (!code.isEmpty() && !code.startsWith(u'+'))
    code.prepend(u'+');
  return code.isEmpty() ? number : code + u' ' + number;
}

// A value that is not an object gives an empty coordinator, since toObject yields an empty object
// and Text of every missing key is empty.
SpeakerSheet::Coordinator CoordinatorOf(const QJsonValue &value) {
  const QJsonObject o = value.toObject();
  return {Text(o.value(QLatin1String("name"))), Text(o.value(QLatin1String("email"))),
          Phone(o.value(QLatin1String("phone"))), Text(o.value(QLatin1String("address")))};
}

// An entry that is not an object or has no name returns false with *error untouched, and Parse
// counts it as skipped. Only an oversized talks list sets *error, which makes Parse fail.
bool SpeakerOf(const QJsonValue &value, SpeakerSheet::Speaker &out, QString *error) {
  if (!value.isObject())
    return false;
  const QJsonObject o = value.toObject();
  out.name = Text(o.value(QLatin1String("name")));
  if (out.name.isEmpty())
    return false;
  out.phone = Phone(o.value(QLatin1String("phone")));
  // toBool is false for anything but a JSON true, so missing flags are false.
  out.funeralTalk = o.value(QLatin1String("funeralTalk")).toBool();
  out.weddingTalk = o.value(QLatin1String("weddingTalk")).toBool();
  out.memorialTalk = o.value(QLatin1String("memorialTalk")).toBool();
  const QJsonArray talks = o.value(QLatin1String("talks")).toArray();
  if (talks.size() > SheetJson::MaxTalksPerSpeaker) {
    *error = QStringLiteral("Listede %1 için %2 konuşma var; bu kadarı alınmaz.")
                 .arg(out.name)
                 .arg(talks.size());
    return false;
  }
  for (const QJsonValue &t : talks) {
    const QJsonObject talk = t.toObject();
    // A talk that is not an object or has no usable number is dropped, and its language goes with
    // it.
    SpeakerSheet::Talk entry{Text(talk.value(QLatin1String("talkNumber"))),
                             Text(talk.value(QLatin1String("language")))};
    if (!entry.number.isEmpty())
      out.talks.push_back(entry);
  }
  return true;
}

// Parse clears the talk coordinator's address, and passing false here leaves it out, so a read
// followed by a write agrees on that field.
QJsonObject CoordinatorValue(const SpeakerSheet::Coordinator &c, bool withAddress) {
  QJsonObject o{{QStringLiteral("name"), c.name},
                {QStringLiteral("email"), c.email},
                {QStringLiteral("phone"), c.phone}};
  if (withAddress)
    o.insert(QStringLiteral("address"), c.address);
  return o;
}

// A talk number that is an integer is written as one, as the other tool
// writes it.
QJsonValue TalkNumberValue(const QString &number) {
  // Example: "12" is written as the integer 12, while "12a" or an empty number stays a string.
  bool ok = false;
  const int n = number.toInt(&ok);
  return ok ? QJsonValue(n) : QJsonValue(number);
}

} // namespace

namespace SheetJson {

bool Parse(const QByteArray &json, SpeakerSheet &out, QString *error) {
  // Fields from a previous sheet can never mix with this one.
  out = SpeakerSheet{};
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    *error = QStringLiteral("Listenin verileri (_meta) okunamadı: JSON bozuk (%1, konum %2).")
                 .arg(parseError.errorString())
                 .arg(parseError.offset);
    return false;
  }
  if (!document.isObject()) {
    *error = QStringLiteral("Listenin verileri (_meta) bir JSON nesnesi değil.");
    return false;
  }
  const QJsonObject root = document.object();
  // A missing or non-object congregation becomes an empty object and then fails the officialName
  // check.
  const QJsonObject congregation = root.value(QLatin1String("congregation")).toObject();
  out.congregation.officialName = Text(congregation.value(QLatin1String("officialName")));
  if (out.congregation.officialName.isEmpty()) {
    *error = QStringLiteral("Listenin verilerinde cemaatin adı (congregation.officialName) yok.");
    return false;
  }
  const QJsonValue speakers = root.value(QLatin1String("speakers"));
  if (!speakers.isArray()) {
    *error = QStringLiteral("Listenin verilerinde konuşmacı listesi (speakers) yok.");
    return false;
  }
  const QJsonArray list = speakers.toArray();
  // The bound is checked before any entry is read, so an oversized list is refused without parsing
  // speakers.
  if (list.size() > MaxSpeakers) {
    *error = QStringLiteral("Listede %1 konuşmacı var; en çok %2 konuşmacı alınır.")
                 .arg(list.size())
                 .arg(MaxSpeakers);
    return false;
  }
  out.templateVersion = Text(root.value(QLatin1String("templateVersion")));
  out.createdBy = Text(root.value(QLatin1String("createdBy")));
  out.congregation.nickname = Text(congregation.value(QLatin1String("nickname")));
  out.congregation.number = Text(congregation.value(QLatin1String("number")));
  out.congregation.address = Text(congregation.value(QLatin1String("address")));
  out.congregation.circuit = Text(congregation.value(QLatin1String("circuit")));
  out.congregation.meetingTime = Text(congregation.value(QLatin1String("meetingTime")));
  out.elderCoordinator = CoordinatorOf(root.value(QLatin1String("elderCoordinator")));
  out.talkCoordinator = CoordinatorOf(root.value(QLatin1String("talkCoordinator")));
  // Write leaves this address out, so it is dropped on read as well.
  out.talkCoordinator.address.clear();
  out.speakers.reserve(std::size_t(list.size()));
  for (const QJsonValue &value : list) {
    SpeakerSheet::Speaker speaker;
    QString tooMany;
    // tooMany stays empty unless SpeakerOf refused a talk count, and that tells a fatal entry
    // apart from one that is only skipped.
    if (SpeakerOf(value, speaker, &tooMany)) {
      out.speakers.push_back(std::move(speaker));
    } else if (!tooMany.isEmpty()) {
      *error = tooMany;
      // One speaker with too many talks throws away the whole sheet, including the speakers
      // already added.
      out = SpeakerSheet{};
      return false;
    } else {
      ++out.skippedSpeakers;
    }
  }
  return true;
}

// The struct's texts are written as they stand: the Max bounds are not applied and nothing is
// trimmed again.
QByteArray Write(const SpeakerSheet &sheet) {
  const SpeakerSheet::Congregation &c = sheet.congregation;
  QJsonArray speakers;
  for (const SpeakerSheet::Speaker &s : sheet.speakers) {
    QJsonArray talks;
    for (const SpeakerSheet::Talk &t : s.talks)
      talks.append(QJsonObject{{QStringLiteral("talkNumber"), TalkNumberValue(t.number)},
                               {QStringLiteral("language"), t.language}});
    speakers.append(QJsonObject{{QStringLiteral("name"), s.name},
                                {QStringLiteral("phone"), s.phone},
                                {QStringLiteral("funeralTalk"), s.funeralTalk},
                                {QStringLiteral("weddingTalk"), s.weddingTalk},
                                {QStringLiteral("memorialTalk"), s.memorialTalk},
                                {QStringLiteral("talks"), talks}});
  }
  const QJsonObject root{
      {QStringLiteral("templateVersion"), sheet.templateVersion},
      {QStringLiteral("createdBy"), sheet.createdBy},
      {QStringLiteral("congregation"), QJsonObject{{QStringLiteral("officialName"), c.officialName},
                                                   {QStringLiteral("nickname"), c.nickname},
                                                   {QStringLiteral("number"), c.number},
                                                   {QStringLiteral("address"), c.address},
                                                   {QStringLiteral("circuit"), c.circuit},
                                                   {QStringLiteral("meetingTime"), c.meetingTime}}},
      {QStringLiteral("elderCoordinator"), CoordinatorValue(sheet.elderCoordinator, true)},
      {QStringLiteral("talkCoordinator"), CoordinatorValue(sheet.talkCoordinator, false)},
      {QStringLiteral("speakers"), speakers},
  };
  // QJsonDocument writes UTF-8, with no indentation in compact mode.
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace SheetJson
