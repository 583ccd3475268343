/*
 * Checks the talk and topic tables of a document opened over a temporary data directory: defaults
 * when talk.dat or topic.dat is absent, reading, upgrading, truncating and saving 154-byte talk
 * records, look-up by talk number, display names, and adding, renaming, deleting and saving
 * 48-byte topic records. The helpers in the anonymous namespace build raw records byte by byte.
 * Each test lays out a file, opens it through TestDocument, and compares what the tables report,
 * or what they write back, against exact byte offsets.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QTest>

#include <cstring>

namespace {

// Title the default talk table gives untitled talks, which blank titles in upgraded slots also
// take. The tests compare against this one value instead of repeating the literal.
const QString placeholder = QStringLiteral("(başlık girilmedi)");

// A talk.dat record built byte by byte.
QByteArray RawTalk(const QByteArray &title, const QByteArray &numberText, int number,
                   QList<int> topics = {}) {
  // Layout of one record, all zero to start: title at bytes 0..92, number text from 93, the number
  // as a little-endian 16-bit value at 100..101, and 16-bit topic keys from 102. That gives 26 key
  // slots, the last at 152..153.
  QByteArray r(154, '\0');
  // The title is capped at 93 bytes so it cannot run into the number text. A 93-byte title
  // therefore has no terminating NUL. The number text is not capped, so callers keep it short
  // enough to end before byte 100.
  std::memcpy(r.data(), title.constData(), std::size_t(std::min<qsizetype>(title.size(), 93)));
  std::memcpy(r.data() + 93, numberText.constData(), std::size_t(numberText.size()));
  // Low byte first: 258 is written as 0x02 then 0x01.
  r[100] = char(number & 0xFF);
  r[101] = char(number >> 8);
  // Only the low byte of each key is set, so keys here stay below 256.
  for (int i = 0; i < topics.size(); ++i)
    r[102 + 2 * i] = char(topics[i]);
  return r;
}

// 256 slots holding "Talk n" with their own numbers.
QByteArray TalkFile() {
  // 256 records make 256 * 154 = 39424 bytes. The "Talk n" titles let a test tell a loaded slot
  // from a default one, which carries the placeholder title.
  QByteArray file;
  for (int n = 1; n <= 256; ++n)
    file += RawTalk("Talk " + QByteArray::number(n), QByteArray::number(n), n);
  return file;
}

// Names come out in position order, the order the table keeps them in.
QStringList TopicNames(const CTopicTable &topics) {
  QStringList names;
  for (int pos = 0; pos < topics.Count(); ++pos)
    names << topics.TopicName(pos);
  return names;
}

// Only the name is written; every other field stays zero-initialised, and AddTopic's return value
// is the key the table gives the new topic.
TopicRecord Topic(const QString &name) {
  TopicRecord rec{};
  RecordText::Write(rec.name, name);
  return rec;
}

} // namespace

class TalkTest : public QObject {
  Q_OBJECT
private slots:
  // Slots are zero-based and each default number is slot + 1. From slot 230 on, the number text is
  // the number minus 200 after "S-", so 231 gives "S-31". Rows 189, 230 and 256 have a one-space
  // title rather than the placeholder.
  void defaultTalks_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << 0 << "1" << 4 << placeholder;
    QTest::newRow("31") << 30 << "31" << 4 << placeholder;
    QTest::newRow("162") << 161 << "162" << 6 << placeholder;
    QTest::newRow("163: no topic") << 162 << "163" << 0 << placeholder;
    QTest::newRow("188") << 187 << "188" << 0 << placeholder;
    QTest::newRow("189: blank title") << 188 << "189" << 0 << " ";
    QTest::newRow("230") << 229 << "230" << 0 << " ";
    QTest::newRow("231 memorial") << 230 << "S-31" << 0 << placeholder;
    QTest::newRow("232 funeral") << 231 << "S-32" << 0 << placeholder;
    QTest::newRow("241 wedding") << 240 << "S-41" << 0 << placeholder;
    QTest::newRow("256") << 255 << "S-56" << 0 << " ";
  }
  // Defaults are built in memory only: opening must not create talk.dat.
  void defaultTalks() {
    QFETCH(int, slot);
    QFETCH(QString, numberText);
    QFETCH(int, topic);
    QFETCH(QString, title);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const TalkRecord *talk = doc.Talks().TalkAt(slot);
    QVERIFY(talk);
    QCOMPARE(int(talk->number), slot + 1);
    QCOMPARE(RecordText::Read(talk->numberText), numberText);
    QCOMPARE(int(talk->topicKeys[0]), topic);
    // None of these rows has a second topic key.
    QCOMPARE(int(talk->topicKeys[1]), 0);
    QCOMPARE(RecordText::Read(talk->title), title);
    QVERIFY(!QFile::exists(t.Path("talk.dat")));
  }

  // The file holds 259 records. The table keeps 258 slots, since TalkAt(257) exists and
  // TalkAt(258) is null, but SaveTalks writes back only the first 256.
  void saveWritesTheFirst256Slots() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("talk.dat"), TalkFile() + RawTalk("Extra", "257", 257) +
                                              RawTalk("Extra", "258", 258) +
                                              RawTalk("Beyond", "259", 259)));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.Talks().TalkAt(257)->number), 258);
    QCOMPARE(doc.Talks().TalkAt(258), nullptr);
    TalkRecord talk = *doc.Talks().TalkAt(30);
    // Key slot 25 lies at bytes 152..153 of the record, so 0x0102 must land there low byte first:
    // 2, then 1.
    talk.topicKeys[25] = 0x0102;
    QVERIFY(doc.Talks().StoreTalk(30, talk));
    QVERIFY(doc.Talks().SaveTalks());
    const QByteArray file = ReadFile(t.Path("talk.dat"));
    QCOMPARE(file.size(), 256 * 154);
    // Slot 30 starts at 30 * 154 = 4620.
    const int at = 30 * 154;
    QCOMPARE(file.mid(at, 8), QByteArray("Talk 31\0", 8));
    QCOMPARE(file.mid(at + 93, 3), QByteArray("31\0", 3));
    QCOMPARE(int(file[at + 100]), 31);
    QCOMPARE(int(file[at + 101]), 0);
    QCOMPARE(int(file[at + 152]), 2);
    QCOMPARE(int(file[at + 153]), 1);
  }

  // Older files: special talks in slots 160..229 become numbered talks, and
  // empty titles there take the default title when it has one.
  void upgradeOfOlderFiles() {
    TestDocument t;
    QByteArray file = TalkFile();
    // Overwrites one whole record in place at slot * 154.
    const auto put = [&file](int slot, const QByteArray &record) {
      file.replace(slot * 154, 154, record);
    };
    put(159, RawTalk("", "S-1", 160));      // before the range: untouched
    put(170, RawTalk("   ", "S-11", 171));  // blank title, default has one
    put(180, RawTalk("Kept", "S-21", 181)); // title kept
    put(199, RawTalk("", "S-40", 200));     // default title is blank too
    put(230, RawTalk("", "S-31", 231));     // after the range: untouched
    QVERIFY(WriteFile(t.Path("talk.dat"), file));
    const CTalkTable &talks = t.Open().Talks();
    const auto text = [&talks](int slot) {
      return RecordText::Read(talks.TalkAt(slot)->numberText);
    };
    const auto title = [&talks](int slot) { return RecordText::Read(talks.TalkAt(slot)->title); };
    QCOMPARE(text(159), QStringLiteral("S-1"));
    // An empty title outside the upgraded range reads back as an empty string, not the
    // placeholder.
    QCOMPARE(title(159), QString());
    QCOMPARE(text(170), QStringLiteral("171"));
    // A title of three spaces counts as blank and takes the default title. The "S-11" number text
    // becomes the decimal form of the stored number 171.
    QCOMPARE(title(170), placeholder);
    QCOMPARE(text(180), QStringLiteral("181"));
    QCOMPARE(title(180), QStringLiteral("Kept"));
    QCOMPARE(text(199), QStringLiteral("200"));
    // Slot 199's default title is itself blank, so the title stays empty.
    QCOMPARE(title(199), QString());
    QCOMPARE(text(230), QStringLiteral("S-31"));
    QCOMPARE(title(230), QString());
  }

  void damagedTalkFiles() {
    TestDocument t;
    // Ten whole records plus half of the eleventh. The partial record is not used, so slots
    // 10..255 keep their defaults.
    QByteArray file = TalkFile().left(10 * 154 + 77);
    // Slot 3's title fills all 93 bytes with no NUL; reading must stop at the field's end and not
    // run into the number text.
    file.replace(3 * 154, 93, QByteArray(93, 'x'));            // a title without its NUL
    // Number 2 now appears in slots 1 and 4, and number 5 appears nowhere.
    file.replace(4 * 154 + 100, 2, QByteArray("\x02\x00", 2)); // slot 4 claims number 2
    QVERIFY(WriteFile(t.Path("talk.dat"), file));
    CQrDoc &doc = t.Open();
    const CTalkTable &talks = doc.Talks();
    QCOMPARE(RecordText::Read(talks.TalkAt(3)->title), QString(93, u'x'));
    QCOMPARE(RecordText::Read(talks.TalkAt(9)->title), QStringLiteral("Talk 10"));
    // Slots the file does not reach hold their default talks.
    QCOMPARE(int(talks.TalkAt(10)->number), 11);
    QCOMPARE(RecordText::Read(talks.TalkAt(10)->title), placeholder);
    QCOMPARE(int(talks.TalkAt(255)->number), 256);
    // The fast look-up answers what a scan of slots 0..255 does.
    for (int number = -1; number <= 300; ++number) {
      std::uint16_t scan = CTalkTable::NoSlot;
      for (int slot = 0; slot < 256 && scan == CTalkTable::NoSlot; ++slot)
        if (talks.TalkAt(slot)->number == number)
          scan = std::uint16_t(slot);
      QCOMPARE(talks.TalkSlotOfNumber(number), scan);
    }
    QCOMPARE(talks.TalkSlotOfNumber(5), std::uint16_t(CTalkTable::NoSlot));
    // Number 4 is found in slot 3, so the 93-character title is shown with " ( 4 ) " after it.
    QCOMPARE(doc.TalkDisplayName(4, 1), QString(93, u'x') + " ( 4 ) ");
  }

  // Flag 1 appends " ( n ) " and flag 2 puts the prefix and " - " before the title. Numbers 256, 0
  // and -1 yield no title, leaving the prefix alone or an empty string.
  void displayName_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << 12 << 0 << "Talk 12";
    QTest::newRow("with number") << 12 << 1 << "Talk 12 ( 12 ) ";
    QTest::newRow("with prefix") << 12 << 2 << "Konuşma - Talk 12";
    QTest::newRow("both") << 12 << 3 << "Konuşma - Talk 12 ( 12 ) ";
    QTest::newRow("255") << 255 << 1 << "Talk 255 ( 255 ) ";
    QTest::newRow("256: prefix alone") << 256 << 3 << "Konuşma";
    QTest::newRow("none with prefix") << 0 << 2 << "Konuşma";
    QTest::newRow("none") << 0 << 1 << "";
    QTest::newRow("negative") << -1 << 1 << "";
  }
  void displayName() {
    QFETCH(int, number);
    QFETCH(int, flags);
    QFETCH(QString, text);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("talk.dat"), TalkFile()));
    QCOMPARE(t.Open().TalkDisplayName(number, flags), text);
  }

  // Ten default topics, listed in Turkish alphabetical order. Key 4 is the faith topic, key 11
  // does not exist and gives an empty name, and no topic.dat is written.
  void defaultTopicsSorted() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const CTopicTable &topics = doc.Topics();
    QCOMPARE(TopicNames(topics),
             QStringList({"Aile / Gençlik", "Denemeler / Sorunlar", "Din / Tapınma",
                          "Duyuru İşi / Hizmet", "Dünya, bir Kısmı Olmamak",
                          "Hristiyan Standartları / Nitelikleri", "İman / Maneviyat",
                          "Krallık / Cennet", "Kutsal Kitap / Tanrı", "Son Günler / Hüküm"}));
    QCOMPARE(topics.TopicNameByKey(4), LoadText(TextId::TopicFaithSpirituality));
    QCOMPARE(topics.TopicNameByKey(11), QString());
    QVERIFY(!QFile::exists(t.Path("topic.dat")));
  }

  void topicKeysAndNames() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CTopicTable &topics = doc.Topics();
    // Duplicate in Turkish case: nothing added.
    t.prompter.Expect(QStringLiteral("İman / Maneviyat isminde bir kopya zaten var."));
    QCOMPARE(topics.AddTopic(Topic(QStringLiteral("iman / maneviyat"))), std::uint16_t(0));
    // Defaults use keys 1..10, so the first new topic gets 11.
    QCOMPARE(topics.AddTopic(Topic(QStringLiteral("Yeni"))), std::uint16_t(11));
    // TopicPositionOfKey is one-based, with 0 for no such key, hence the - 1.
    QVERIFY(doc.DeleteTopic(topics.TopicPositionOfKey(3) - 1));
    // The freed key 3 is given out again before any key above 11.
    QCOMPARE(topics.AddTopic(Topic(QStringLiteral("Başka"))), std::uint16_t(3));
    // Renaming to another topic's name is a duplicate; its own is not.
    const int yeni = topics.TopicPositionOfKey(11) - 1;
    // The third argument is the position of the topic being renamed. "YENİ" matches only that
    // topic, so no clash is reported.
    QCOMPARE(topics.FindTopicByName(QStringLiteral("YENİ"), false, yeni), 0);
    t.prompter.Expect(QStringLiteral("Başka isminde"));
    QVERIFY(topics.FindTopicByName(QStringLiteral("başka"), false, yeni) > 0);
    // 10 - 1 + 2 topics plus keys 12..99 make exactly 99.
    for (int key = 12; key <= 99; ++key)
      QCOMPARE(topics.AddTopic(Topic(QString::number(key))), std::uint16_t(key));
    t.prompter.Expect(QStringLiteral("Yeni konu eklenemedi"));
    // A hundredth topic is refused with a message and key 0, and the count stays at 99.
    QCOMPARE(topics.AddTopic(Topic(QStringLiteral("Yüzüncü"))), std::uint16_t(0));
    QCOMPARE(topics.Count(), 99);
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(topics.SaveTopics());
    const QByteArray file = ReadFile(t.Path("topic.dat"));
    // 99 records of 48 bytes, 4752 in all; the name starts at byte 0 and the key sits at byte 46.
    QCOMPARE(file.size(), 99 * 48);
    const int pos = topics.TopicPositionOfKey(99) - 1;
    QCOMPARE(file.mid(pos * 48, 3), QByteArray("99\0", 3));
    QCOMPARE(int(file[pos * 48 + 46]), 99);
  }

  // Topic keys are given out again, so a deleted topic leaves no talk.
  void deletingTopicClearsTalks() {
    TestDocument t;
    QByteArray file = TalkFile();
    // Slot 0 carries key 4 twice, with key 2 between them; slot 1 carries key 1 only.
    file.replace(0, 154, RawTalk("A", "1", 1, {4, 2, 4}));
    file.replace(154, 154, RawTalk("B", "2", 2, {1}));
    QVERIFY(WriteFile(t.Path("talk.dat"), file));
    CQrDoc &doc = t.Open();
    const int four = doc.Topics().TopicPositionOfKey(4) - 1;
    QVERIFY(doc.TalkHasTopic(0, four));
    QVERIFY(!doc.TalkHasTopic(1, four));
    // A negative topic position or talk slot answers false.
    QVERIFY(!doc.TalkHasTopic(0, -1));
    QVERIFY(!doc.TalkHasTopic(-1, four));
    // The talk file is read right after DeleteTopic without a SaveTalks call, so deleting also
    // rewrites talk.dat.
    QVERIFY(doc.DeleteTopic(four));
    QCOMPARE(doc.Topics().Count(), 9);
    QCOMPARE(doc.Topics().TopicPositionOfKey(4), 0);
    const QByteArray saved = ReadFile(t.Path("talk.dat"));
    // Both 4s are zeroed and key 2 stays in its own slot: keys are cleared in place, not moved up.
    QCOMPARE(saved.mid(102, 6), QByteArray("\0\0\2\0\0\0", 6));
    QCOMPARE(int(saved[154 + 102]), 1);
  }

  void emptiedTopicFileIsKept() {
    TestDocument t;
    // One record: name "Tek" and key 7 at byte 46.
    QByteArray file(48, '\0');
    file.replace(0, 3, "Tek");
    file[46] = 7;
    QVERIFY(WriteFile(t.Path("topic.dat"), file));
    CQrDoc &doc = t.Open();
    QCOMPARE(TopicNames(doc.Topics()), QStringList({"Tek"}));
    QVERIFY(doc.DeleteTopic(0));
    QVERIFY(doc.Topics().SaveTopics());
    // After deleting the only topic, saving leaves topic.dat byte for byte as it was.
    QCOMPARE(ReadFile(t.Path("topic.dat")), file);
  }

  void weeksOfTalk() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const int console = doc.todayWeek; // the week planned
    for (int index :
         {int(doc.windowFirst), doc.windowFirst + 1, console - 30, console, console + 1}) {
      WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      week.talkNumber = 12;
      QVERIFY(doc.StoreWeek(week, CQrDoc::OfIndex(index)));
    }
    const std::vector<WeekListItem> items = doc.ListWeeksOfTalk(12, CWeek::OfNumber(console));
    // Newest first. Week console + 1 is listed but console + 2 is not, and the window's first week
    // is left out, so three of the five remain.
    QCOMPARE(items.size(), std::size_t(3));
    QCOMPARE(items[0].week.Number(), console + 1);
    QCOMPARE(items[1].week.Number(), console - 29);
    QCOMPARE(items[2].week, doc.Weeks().FirstWeek() + 1);
    QCOMPARE(items[0].text,
             doc.FormatWeek(WeekNumber(console + 1), DateFormat::ShortMonthDayYear, 0));
    QVERIFY(doc.ListWeeksOfTalk(13, CWeek::OfNumber(console)).empty());
  }
};

QUORIL_TEST_GUILESS_MAIN(TalkTest)
#include "test_talks.moc"
