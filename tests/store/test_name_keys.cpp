// Name keys order names exactly as the collator's own sort keys do, for
// the letters they rank themselves and for every other name.
#include "TestMain.h"
#include "store/NameKey.h"
#include "store/NameSort.h"
#include "store/RecordText.h"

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

// Names as record bytes: the encodable ones of ManyNames, then bytes the
// code page has no character for and white space of every kind at the
// ends, each split into up to three parts at random.
std::vector<QByteArrayList> RecordNames() {
  std::vector<QByteArrayList> split;
  QByteArrayList names;
  for (const QString &name : ManyNames()) {
    bool ok = false;
    const QByteArray bytes = RecordText::Encode(name, &ok);
    if (ok)
      names << bytes;
  }
  names << QByteArray("Ali\x81") << QByteArray("\x8D") << QByteArray("\t Veli\x0B\r ")
        << QByteArray(" \x0C") << QByteArray("Ka\xE2mil \n");
  QRandomGenerator random(5);
  for (const QByteArray &name : names) {
    const int a = random.bounded(name.size() + 1);
    const int b = a + random.bounded(name.size() - a + 1);
    split.push_back({name.left(a), name.mid(a, b - a), name.mid(b)});
  }
  return split;
}

struct NamedRecord {
  char name[24];
  int id;
};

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

  // A key made from record bytes, in parts, is the key of the decoded
  // name, before the letters are ranked and after.
  void recordTextKeysAsDecoded() {
    const QCollator collator = CollatorOf(QStringLiteral("tr_TR"));
    const NameCollation collation(collator);
    const std::vector<QByteArrayList> names = RecordNames();
    QRandomGenerator random(3);
    for (bool ranked : {false, true}) {
      if (ranked)
        collation.RankLetters();
      std::vector<NameKey> keys, decoded;
      for (const QByteArrayList &parts : names) {
        keys.push_back(collation.KeyOfRecordText({parts[0], parts[1], parts[2]}));
        decoded.push_back(collation.Key(RecordText::Decode(parts.join())));
      }
      for (std::size_t a = 0; a < keys.size(); ++a) {
        const std::size_t b = random.bounded(quint32(keys.size()));
        const QByteArray name = names[a].join();
        QVERIFY2(keys[a].compare(decoded[a]) == 0, name.constData());
        QVERIFY2(Sign(keys[a].compare(decoded[b])) == Sign(decoded[a].compare(decoded[b])),
                 name.constData());
      }
    }
  }

  // A table of records sorts by its names' bytes as a stable sort by the
  // collator's keys of the decoded names would: from one block of ranks
  // when every letter has a rank (names sharing their first sixteen
  // letters, equal names, white space at the ends), else by keys.
  void recordNamesSortAsCollator_data() {
    QTest::addColumn<QString>("letters");
    QTest::newRow("ranked letters") << QStringLiteral(" ,.0AaIıİiÇçĞğKkŞşÖöÜüZz");
    QTest::newRow("some without rank") << QStringLiteral(" ,AaIıİiÇçâÂéæ");
  }
  void recordNamesSortAsCollator() {
    QFETCH(QString, letters);
    const QCollator collator = CollatorOf(QStringLiteral("tr_TR"));
    const QStringList stems = {"", "Karaosmanoğlu Uz", "KARAOSMANOĞLU UZ", "Ayvalık Kuzey Ye"};
    QRandomGenerator random(9);
    std::vector<NamedRecord> table;
    for (int n = 0; n < 1000; ++n) {
      QString name = stems[random.bounded(stems.size())];
      for (int length = random.bounded(6); length > 0; --length)
        name += letters[random.bounded(letters.size())];
      NamedRecord record{};
      QVERIFY(RecordText::Write(record.name, name));
      record.id = n;
      table.push_back(record);
    }
    std::vector<int> expected;
    std::vector<NamedRecord> sorted = table;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto &a, const auto &b) {
      return collator.sortKey(TrimBoth(RecordText::Read(a.name)))
                 .compare(collator.sortKey(TrimBoth(RecordText::Read(b.name)))) < 0;
    });
    for (const NamedRecord &record : sorted)
      expected.push_back(record.id);
    SortByRecordName(table, collator, sizeof(NamedRecord::name),
                     [](const NamedRecord &r) { return RecordText::Bytes(r.name); });
    std::vector<int> ids;
    for (const NamedRecord &record : table)
      ids.push_back(record.id);
    QCOMPARE(ids, expected);
  }
};

QUORIL_TEST_GUILESS_MAIN(NameKeysTest)
#include "test_name_keys.moc"
