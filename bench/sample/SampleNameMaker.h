#pragma once

#include "SampleRandom.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// Plausible, distinct names, addresses and phone numbers for the sample
// set, all drawn from the generator's one random sequence.
class CSampleNameMaker {
public:
  explicit CSampleNameMaker(SampleRandom &random);

  // A first name and surname no earlier brother has; double first names
  // once the plain pairs run short.
  std::pair<QString, QString> BrotherName();
  // Town and district, numbered once the pairs are used up.
  QString CongregationName(int i) const;
  QString Town();
  QString District();
  QString StreetAddress();
  // "0ddd ddd dd dd": 14 characters.
  QString Phone();
  QString Email(const QString &first, const QString &last);
  QString Note();
  QString MeetingTime();

private:
  QString Name(bool doubleFirst) const;

  SampleRandom &random;
  QStringList congregationNames; // every town and district pair, shuffled
  QSet<QString> brothersNamed;
  int emailNumber = 0;
};
