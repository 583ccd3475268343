/*
 * Tests CTalkTitleImport, which reads a text file of talk numbers and titles into a plan of
 * changes and rejected lines, then applies that plan to the talk list. Read only plans and leaves
 * the talks alone. Apply writes the titles, and SaveTalks stores them so a reopened document shows
 * them. Number words, whole-file decoding, line rules and the file size limit each have their own
 * test.
 */
#include "TestDocument.h"
#include "TestMain.h"
#include "store/RecordText.h"
#include "store/TalkTitleImport.h"

#include <QTest>

using Import = CTalkTitleImport;
Q_DECLARE_METATYPE(CTalkTitleImport::Problem)

class TalkImportTest : public QObject {
  Q_OBJECT
private slots:
  void numberWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("talk");
    QTest::newRow("1") << "1" << true << 1;
    QTest::newRow("leading zero") << "012" << true << 12;
    QTest::newRow("230") << "230" << true << 230;
    // Plain numbers run from 1 to 230. 231 is numeric but returns 0, because that talk is written
    // S-31.
    QTest::newRow("231 is S-31") << "231" << true << 0;
    QTest::newRow("0") << "0" << true << 0;
    // S-n counts as 200 + n for n from 31 to 56, so S-31 gives 231 and S-56 gives 256. S-30 and
    // S-57 return 0.
    QTest::newRow("S-31") << "S-31" << true << 231;
    QTest::newRow("s-56") << "s-56" << true << 256;
    QTest::newRow("S-30") << "S-30" << true << 0;
    QTest::newRow("S-57") << "S-57" << true << 0;
    QTest::newRow("S-") << "S-" << false << 0;
    // Words that are not numbers at all, signed or overflowing ones included, report false and
    // return 0.
    QTest::newRow("minus") << "-5" << false << 0;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    QTest::newRow("word") << "Konu" << false << 0;
    QTest::newRow("12.") << "12." << false << 0;
  }
  void numberWords() {
    QFETCH(QString, word);
    QFETCH(bool, isNumber);
    QFETCH(int, talk);
    // Starting from the opposite of the expected value proves that TalkOfNumberWord writes the
    // flag.
    bool number = !isNumber;
    QCOMPARE(Import::TalkOfNumberWord(word, &number), talk);
    QCOMPARE(number, isNumber);
  }

  // Good, duplicate and malformed lines in one file; only the good ones
  // become changes, every other line is listed with its reason.
  void readsAFile() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // The byte-order mark is dropped. Line numbers still count the blank line, so the rejected
    // lines keep their place in the file.
    QByteArray file = "\xEF\xBB\xBF"
                      "12\tTanrı'nın Krallığı\r\n" // 1 good, tab, CRLF
                      "\n"                         // 2 blank: skipped
                      "S-31 Anma  Yemeği  \n"      // 3 good, blank-separated
                      "12\tBaşka bir başlık\n"     // 4 duplicate of line 1
                      "Başlık\n"                   // 5 no number
                      "231\tÖzel\n"                // 6 out of range
                      "45\n"                       // 7 no title
                      "46\t" +
                      QByteArray(92, 'x') + "\n" +      // 8 too long
                      "47\t\xE2\x82\xAC \xE6\xBC\xA2\n" // 9 € fits, 漢 does not
                      "49\tİki\x01nokta\n"              // 10 control character
                      "50\t" +
                      QByteArray(91, 'y') + "\n"; // 11 exactly 91: good
    // Changes come in line order. A repeated number keeps its first line and rejects the later
    // one.
    const Import::Plan plan = Import::Read(file, doc.Talks());
    QCOMPARE(int(plan.changes.size()), 3);
    QCOMPARE(plan.changes[0].talk, 12);
    QCOMPARE(plan.changes[0].newTitle, QStringLiteral("Tanrı'nın Krallığı"));
    // TalkAt takes a zero-based index, so 11 is talk 12.
    QCOMPARE(plan.changes[0].oldTitle, RecordText::Read(doc.Talks().TalkAt(11)->title));
    QCOMPARE(plan.changes[1].talk, 231);
    QCOMPARE(plan.changes[1].numberText, QStringLiteral("S-31"));
    // Trailing blanks are trimmed, while the double blanks inside the title are kept.
    QCOMPARE(plan.changes[1].newTitle, QStringLiteral("Anma  Yemeği"));
    QCOMPARE(plan.changes[2].talk, 50);
    QList<QPair<int, Import::Problem>> rejected;
    for (const Import::Rejected &r : plan.rejected)
      rejected.append({r.line, r.problem});
    const QList<QPair<int, Import::Problem>> expected = {
        {4, Import::Problem::Duplicate},    {5, Import::Problem::NoNumber},
        {6, Import::Problem::OutOfRange},   {7, Import::Problem::NoTitle},
        {8, Import::Problem::TooLong},      {9, Import::Problem::CodePage},
        {10, Import::Problem::ControlChars}};
    QCOMPARE(rejected, expected);
    // A rejected line keeps its text without the number.
    QCOMPARE(plan.rejected[1].text, QStringLiteral("Başlık"));
    // Reading changed nothing.
    QVERIFY(RecordText::Read(doc.Talks().TalkAt(11)->title) != plan.changes[0].newTitle);
  }

  // The file is decoded as a whole: UTF-8 when all of it is UTF-8, code
  // page 1254 otherwise, then split into lines.
  void decodesTheWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("titles");
    // Each row must produce only changes, with no rejected lines. The titles are compared in line
    // order.
    QTest::newRow("UTF-8") << QByteArray("12 Sevin\xC3\xA7\n13 I\xC5\x9F\xC4\xB1k\n")
                           << QStringList{"Sevinç", "Işık"};
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                "12 \xC4\xB0sa\r\n")
                                                  << QStringList{"İsa"};
    QTest::newRow("code page, a final ç and ğ")
        << QByteArray("12 Sevin\xE7\n13 Da\xF0\n") << QStringList{"Sevinç", "Dağ"};
    QTest::newRow("code page, CR LF and no last line end")
        << QByteArray("12 Sevin\xE7\r\n13 \xDDsa ve \xE7ocuklar")
        << QStringList{"Sevinç", "İsa ve çocuklar"};
    QTest::newRow("code page, every Turkish letter")
        << QByteArray("12 \xE7\xF0\xFD\xF6\xFE\xFC \xC7\xD0\xDD\xD6\xDE\xDC\n")
        << QStringList{"çğıöşü ÇĞİÖŞÜ"};
    // One byte that is not UTF-8 makes the whole file code page: the
    // UTF-8 line then reads as the code page's letters.
    QTest::newRow("UTF-8 and one stray byte")
        << QByteArray("12 I\xC5\x9F\xC4\xB1k\n13 \xFF\n") << QStringList{"IÅŸÄ±k", "ÿ"};
  }
  void decodesTheWholeFile() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, titles);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Import::Plan plan = Import::Read(file, doc.Talks());
    QVERIFY(plan.rejected.empty());
    QStringList got;
    for (const Import::Change &change : plan.changes)
      got << change.newTitle;
    QCOMPARE(got, titles);
  }

  void applyKeepsNumbersAndTopicsAndIsSavedWhole() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // Kept to show that Apply changes only the title and leaves the topic keys.
    const TalkRecord before = *doc.Talks().TalkAt(11);
    const Import::Plan plan = Import::Read("12 Yeni başlık\nS-56 Son\n", doc.Talks());
    Import::Apply(plan, doc.Talks());
    QVERIFY(doc.Talks().SaveTalks());
    CQrDoc &reopened = t.Open();
    const TalkRecord *talk = reopened.Talks().TalkAt(11);
    QCOMPARE(RecordText::Read(talk->title), QStringLiteral("Yeni başlık"));
    // The number text and the number stay as they were. Only the title changes.
    QCOMPARE(RecordText::Read(talk->numberText), QStringLiteral("12"));
    QCOMPARE(int(talk->number), 12);
    QCOMPARE(int(talk->topicKeys[0]), int(before.topicKeys[0]));
    // Index 255 is talk 256, written S-56.
    QCOMPARE(RecordText::Read(reopened.Talks().TalkAt(255)->title), QStringLiteral("Son"));
    // The same file again changes nothing.
    const Import::Plan again = Import::Read("12 Yeni başlık\nS-56 Son\n", reopened.Talks());
    QVERIFY(again.changes.empty());
    // Titles that already match count as unchanged and produce no change.
    QCOMPARE(again.unchanged, 2);
  }

  void refusesLargeAndMissingFiles() {
    TestDocument t;
    QByteArray bytes;
    QString error;
    // A missing file fails with an error message.
    QVERIFY(!Import::ReadFile(t.Path("none.txt"), &bytes, &error));
    QVERIFY(!error.isEmpty());
    QFile big(t.Path("big.txt"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize makes a file one byte over the limit without writing its content.
    QVERIFY(big.resize(Import::MaxFileBytes + 1));
    big.close();
    error.clear();
    QVERIFY(!Import::ReadFile(big.fileName(), &bytes, &error));
    QVERIFY(error.contains(QStringLiteral("larger")));
  }
};

QUORIL_TEST_GUILESS_MAIN(TalkImportTest)
#include "test_talk_import.moc"
