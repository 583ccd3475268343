#include "TestMain.h"
#include "store/NameSort.h"
#include "store/RecordText.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <QTest>

#include <cstring>

class StringsTest : public QObject {
  Q_OBJECT
private slots:
  void table() {
    QCOMPARE(LoadText(TextId::DateLanguage), QStringLiteral("turkish"));
    QCOMPARE(LoadText(TextId::ProgramTitle),
             QStringLiteral("Umumi Konuşma Programlama Sistemi - Quoril\nQuoril"));
    QCOMPARE(LoadText(TextId::Monday), QStringLiteral("Pazartesi"));
    QCOMPARE(LoadText(99999), QString());
    QCOMPARE(LoadText(-1), QString());
  }

  void parse() {
    // number, name, text: the name is skipped, a tab inside the text kept; a
    // line without its text column or its number is no entry.
    const auto texts = StringTable::Parse("# comment\n\n7\tFirst\ta\\tb\\nc\\\\d  \n8\tNoText\n"
                                          "9\tEmpty\t\r\n10\tTabbed\tx\ty\nx\tName\ty\n11\n");
    QCOMPARE(texts.value(7), QStringLiteral("a\tb\nc\\d  "));
    QVERIFY(!texts.contains(8));
    QCOMPARE(texts.value(9), QString());
    QCOMPARE(texts.value(10), QStringLiteral("x\ty"));
    QCOMPARE(texts.size(), 3);
  }

  void formatting() {
    QCOMPARE(FormatText(TextId::NamedCongregation, 0), LoadText(TextId::NamedCongregation));
    QCOMPARE(FormatText2(QString(), TextId::NamedCongregation),
             LoadText(TextId::NamedCongregation));
    QCOMPARE(FormatText2(QStringLiteral("Merkez"), TextId::NamedCongregation),
             QStringLiteral("Merkez Cemaati"));
    // A placeholder inside an argument is not replaced again.
    QCOMPARE(FormatText2(QStringLiteral("%2"), TextId::NamedCongregation, QStringLiteral("x")),
             QStringLiteral("%2 Cemaati"));
  }

  void recordTexts() {
    // A field without its NUL is read only to its width.
    const char field[4] = {'\xde', '\xfe', '\xd0', '\xf0'};
    QCOMPARE(RecordText::Read(field), QStringLiteral("ŞşĞğ"));

    char target[6];
    std::memset(target, 'x', sizeof target);
    QVERIFY(RecordText::Write(target, QStringLiteral("İçöz")));
    QCOMPARE(QByteArray(target, 6), QByteArray("\xdd\xe7\xf6z\0\0", 6));
    // Too long (no room for the NUL) or outside the code page: refused and
    // the field is unchanged.
    QVERIFY(!RecordText::Write(target, QStringLiteral("abcdef")));
    QVERIFY(!RecordText::Write(target, QStringLiteral("日本")));
    QCOMPARE(QByteArray(target, 6), QByteArray("\xdd\xe7\xf6z\0\0", 6));
    QVERIFY(RecordText::Fits(QStringLiteral("abcde"), 6));
  }

  void trimming() {
    char field[8] = {' ', '\t', 'a', 'b', ' ', 'c', ' ', ' '};
    TrimRight(field, sizeof field);
    QCOMPARE(QByteArray(field, 8), QByteArray(" \tab c\0\0", 8));
    TrimLeft(field, sizeof field);
    QCOMPARE(QByteArray(field, 8), QByteArray("ab c\0\0\0\0", 8));
    QCOMPARE(TrimBoth(QStringLiteral("\n a b \r")), QStringLiteral("a b"));
  }

  // Turkish order (ı before i, "ILKER" is "ılker"), case-insensitive,
  // trimmed; "ilker" and "İlker" are equal and keep their order.
  void nameSort() {
    QCollator collator(QLocale(QStringLiteral("tr_TR")));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> names = {{"zeki", 0},  {" Çetin", 1}, {"ilker", 2},
                                                  {"Irmak", 3}, {"cem", 4},    {"İlker", 5},
                                                  {"ılgaz", 6}, {"ILKER ", 7}, {"dursun", 8}};
    SortByCollatedName(names, collator, [](const auto &e) { return e.first; });
    QList<int> order;
    for (const auto &e : names)
      order << e.second;
    QCOMPARE(order, QList<int>({4, 1, 8, 6, 7, 3, 2, 5, 0}));
  }
};

QUORIL_TEST_GUILESS_MAIN(StringsTest)
#include "test_strings.moc"
