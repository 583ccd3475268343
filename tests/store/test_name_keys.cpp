// Name keys order names exactly as the collator's own sort keys do, for
// the letters they rank themselves and for every other name.
#include "store/NameKey.h"
#include "store/NameSort.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QtTest>

#include <vector>

namespace {

QCollator CollatorOf(const QString &locale) {
  QCollator collator{QLocale(locale)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

int Sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// Names as coordinators type them, and names that lean on what the ranks
// leave to the collator: accents of the second level (â), letters that
// expand (æ, ß), a soft hyphen the collation ignores, Czech "ch", an
// apostrophe, white space to trim.
const QStringList Names = {
    "Çetin Çelik", "Cem Can",   "çağlar",   "Ilgaz Işık",  "ılgaz ışık", "İlker İnce",
    "ilker ince",  "ILKER",     "Irmak",    "Öztürk, Gül", "Ozan",       "özlem",
    "Şahin, Şule", "Saim",      "şule",     "Ümit Uysal",  "Umut",       "üzüm",
    "Ğ",           "Kâmil",     "Kamil",    "Kamil Ak",    "Kâzım",      "Kazım",
    "Hâlâ",        "Hala",      "Ærø",      "Aero",        "Straße",     "Strasse",
    "An\u00ADna",  "Anna",      "Anne",     "chalupa",     "hrad",       "Cihan",
    "O'Neil",      "ONeil",     "Ali-Rıza", "Ali Rıza",    "Ali, Rıza",  "Ali.Rıza",
    " Zeki ",      "zeki",      "\tzeki\n", "Zekiye",      "",           " ",
    "2. Mehmet",   "10 Mehmet", "Mehmet 2", "José",        "Jose",       "Ελένη",
    "Ирина",       "Zoë",       "Zoe",      "Ÿ",           "Y",          "Œuvre",
};

// Names, then a few thousand made up at random of ranked letters with a
// few others among them, the same every run.
QStringList ManyNames() {
  QStringList names = Names;
  const QString letters = QStringLiteral(" ',-.0123456789AaBbCcÇçDdEeFfGgĞğHhIıİiJjKkLlMmNnOo"
                                         "ÖöPpQqRrSsŞşTtUuÜüVvWwXxYyZzâÂéæß\u00AD");
  QRandomGenerator random(20261213);
  for (int n = 0; n < 3000; ++n) {
    QString name;
    for (int length = random.bounded(7); length > 0; --length)
      name += letters[random.bounded(letters.size())];
    names << name;
  }
  return names;
}

} // namespace

class NameKeysTest : public QObject {
  Q_OBJECT

private slots:
  void orderAsCollator_data() {
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"tr_TR", "C", "es_ES", "cs_CZ", "hr_HR", "ru_RU", "el_GR"})
      QTest::newRow(locale) << QString::fromLatin1(locale);
  }

  // Every two names, and every two of a few thousand made up of ranked
  // letters with a few others among them, compare as their full keys do.
  void orderAsCollator() {
    QFETCH(QString, locale);
    const QCollator collator = CollatorOf(locale);
    const NameCollation collation(collator);
    // Keys made before the letters are ranked are the collator's own.
    std::vector<NameKey> early;
    for (const QString &name : Names)
      early.push_back(collation.Key(name));
    collation.RankLetters();
    if (locale == u"tr_TR" || locale == u"C")
      QVERIFY(collation.HasRanks());

    const QStringList names = ManyNames();
    std::vector<NameKey> keys;
    std::vector<QCollatorSortKey> full;
    for (const QString &name : names) {
      keys.push_back(collation.Key(name));
      full.push_back(collator.sortKey(TrimBoth(name)));
    }
    // The first pair in the wrong order, if any.
    QString wrong;
    const auto check = [&](const NameKey &key, qsizetype a, qsizetype b) {
      if (wrong.isEmpty() && Sign(key.compare(keys[b])) != Sign(full[a].compare(full[b])))
        wrong = QStringLiteral("\"%1\" and \"%2\"").arg(names[a], names[b]);
    };
    for (qsizetype a = 0; a < Names.size(); ++a)
      for (qsizetype b = 0; b < names.size(); ++b) {
        check(keys[a], a, b);
        check(early[a], a, b);
      }
    QRandomGenerator random(7);
    for (int n = 0; n < 50000; ++n) {
      const qsizetype a = random.bounded(names.size());
      check(keys[a], a, random.bounded(names.size()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // A sort by name keys puts a table long enough for ranked letters in the
  // collator's order, equal names in the order they came.
  void sortsAsCollator() {
    const QCollator collator = CollatorOf(QStringLiteral("tr_TR"));
    const QStringList names = ManyNames();
    std::vector<std::pair<QString, int>> table;
    for (qsizetype i = 0; i < names.size(); ++i)
      table.emplace_back(names[i], int(i));
    std::vector<std::pair<QString, int>> expected = table;
    std::stable_sort(expected.begin(), expected.end(), [&](const auto &a, const auto &b) {
      return collator.sortKey(TrimBoth(a.first)).compare(collator.sortKey(TrimBoth(b.first))) < 0;
    });
    SortByCollatedName(table, collator, [](const auto &e) { return e.first; });
    QCOMPARE(table, expected);
  }
};

QTEST_GUILESS_MAIN(NameKeysTest)
#include "test_name_keys.moc"
