/*
 * Makes the text values of the sample set from the fixed lists, drawing from the one shared
 * SampleRandom. The constructor builds every town and district pair and shuffles it, consuming
 * draws before anything else. BrotherName keeps a set of the names it has given, to avoid repeats,
 * and Email keeps a running number. Since every drawing call advances the sequence, the order of
 * calls decides every value.
 */
#include "SampleNameMaker.h"

#include "SampleNames.h"

namespace {

// E-mail addresses keep to ASCII.
QString Ascii(const QString &text) {
  // Letters map by position, twelve to twelve; toLower then folds the result, so "Şükrü" becomes
  // "sukru".
  static const QString from = QString::fromUtf8("çğıİöşüÇĞÖŞÜ");
  static const QString to = QStringLiteral("cgiIosuCGOSU");
  QString out;
  for (QChar c : text) {
    // Characters not in the table pass unchanged.
    const qsizetype at = from.indexOf(c);
    out += at >= 0 ? to[at] : c;
  }
  return out.toLower();
}

const char *const notes[] = {
    "Cumartesi günleri uygun", "Arabayla gelir, yol tarifi ister",
    "Eşiyle birlikte gelir",   "Konuşmadan önce aranmalı",
    "Öğle yemeğine kalabilir", "Akşam toplantılarını tercih eder",
    "Projektör kullanır",      "Uzun yolculukları sevmez",
};

const char *const meetingTimes[] = {"09:30", "10:00", "11:00", "13:00", "13:30",
                                    "14:00", "16:00", "17:30", "18:00", "19:00"};

} // namespace

CSampleNameMaker::CSampleNameMaker(SampleRandom &random) : random(random) {
  for (const char *town : SampleNames::Towns())
    for (const char *district : SampleNames::Districts())
      congregationNames << QString::fromUtf8(town) + u' ' + QString::fromUtf8(district);
  // Fisher–Yates shuffle: each position from the last down to 1 swaps with a position drawn from 0
  // to itself. With 40 towns and 7 districts this shuffles 280 names.
  for (qsizetype i = congregationNames.size() - 1; i > 0; --i)
    congregationNames.swapItemsAt(i, random.Below(int(i) + 1));
}

// Const, yet it advances the shared random sequence. The bar separates first names from the
// surname so BrotherName can split them.
QString CSampleNameMaker::Name(bool doubleFirst) const {
  QString first = QString::fromUtf8(random.Pick(SampleNames::FirstNames()));
  if (doubleFirst) {
    const QString second = QString::fromUtf8(random.Pick(SampleNames::FirstNames()));
    if (second != first)
      first += u' ' + second;
  }
  return first + u'|' + QString::fromUtf8(random.Pick(SampleNames::Surnames()));
}

std::pair<QString, QString> CSampleNameMaker::BrotherName() {
  QString name;
  // The first 20 attempts try a plain first name, out of 64 × 64 = 4096 pairs. Later attempts try
  // a double first name. The loop stops at the first unused name, after at most 200 draws.
  for (int attempt = 0; attempt < 200; ++attempt) {
    name = Name(attempt >= 20);
    if (!brothersNamed.contains(name))
      break;
  }
  brothersNamed.insert(name);
  // The first part may hold two names separated by a space.
  const qsizetype bar = name.indexOf(u'|');
  return {name.left(bar), name.mid(bar + 1)};
}

QString CSampleNameMaker::CongregationName(int i) const {
  const qsizetype pairs = congregationNames.size();
  // Beyond the pairs the name repeats with a number: with 280 pairs, i = 280 gives "… 2" and i =
  // 600 gives pair 40 with "3".
  const QString name = congregationNames[i % pairs];
  return i < pairs ? name : name + u' ' + QString::number(i / pairs + 1);
}

QString CSampleNameMaker::Town() { return QString::fromUtf8(random.Pick(SampleNames::Towns())); }

QString CSampleNameMaker::District() {
  return QString::fromUtf8(random.Pick(SampleNames::Districts()));
}

QString CSampleNameMaker::StreetAddress() {
  return QString::fromUtf8(random.Pick(SampleNames::Streets())) +
         QStringLiteral(" No: %1").arg(random.Between(1, 120));
}

// Each part is drawn in turn.
QString CSampleNameMaker::Phone() {
  return QStringLiteral("0%1 %2 %3 %4")
      .arg(random.Between(212, 552))
      .arg(random.Between(100, 999))
      .arg(random.Between(10, 99))
      .arg(random.Between(10, 99));
}

// One address in four has a long domain, as long as the 47 characters an
// address may have allow.
QString CSampleNameMaker::Email(const QString &first, const QString &last) {
  // The counter is raised before use, so numbers start at 1 and no two local parts are alike.
  const QString local =
      Ascii(first.section(u' ', 0, 0) + u'.' + last) + QString::number(++emailNumber);
  // On every fourth address the long domains are tried in order. "ahmet.yilmaz4" (13) with the
  // first domain (36) makes 49, too long, so the second (28) gives 41.
  if (emailNumber % 4 == 0)
    for (const QString &domain : {QStringLiteral("@konusma-koordinatorlugu.example.org"),
                                  QStringLiteral("@cemaat-iletisim.example.org")})
      if (local.size() + domain.size() <= 47)
        return local + domain;
  return local + QStringLiteral("@example.org");
}

QString CSampleNameMaker::Note() { return QString::fromUtf8(random.Pick(notes)); }

QString CSampleNameMaker::MeetingTime() { return QString::fromLatin1(random.Pick(meetingTimes)); }
