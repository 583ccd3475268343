/*
 * Tests xtend.dat and wishlist.dat. xtend.dat holds 128-byte speaker extra records, numbered from
 * 1 and owned through the key in bytes 0-1. Its cases cover the count on open, allocation into the
 * first record with key 0, a failed write, the byte layout, and reads and frees that check the
 * owner. The wish case reads three 32-byte bitsets into priorities.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"

#include <QTest>

namespace {

using Keys = QList<int>;

// xtend.dat with one record per key, the key in bytes 0-1.
QByteArray ExtraFile(const Keys &keys) {
  QByteArray bytes;
  for (const int key : keys) {
    QByteArray r(128, '\0');
    r[0] = char(key & 0xFF);
    r[1] = char(key >> 8);
    // The first byte of phone2, so readAndFree can tell that the record's content arrived.
    r[2] = 'p';
    bytes += r;
  }
  return bytes;
}

SpeakerExtraRecord Extra(int key) {
  SpeakerExtraRecord x;
  x.speakerKey = std::uint16_t(key);
  return x;
}

} // namespace

class ExtrasTest : public QObject {
  Q_OBJECT
private slots:
  void bookkeeping() {
    TestDocument t;
    // A missing file is created as one zeroed record, yet it counts as 0 records; a torn tail
    // shorter than 128 bytes is not counted either.
    QCOMPARE(t.Open().Extras().RecordCount(), 0u);
    QCOMPARE(ReadFile(t.Path("xtend.dat")), QByteArray(128, '\0'));
    QVERIFY(WriteFile(t.Path("xtend.dat"), ExtraFile({1, 2, 3}) + "torn"));
    QCOMPARE(t.Open().Extras().RecordCount(), 3u);
  }

  // Records numbered from 1: the first free one is reused, otherwise the
  // record goes to the end.
  void allocate_data() {
    QTest::addColumn<Keys>("file");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::newRow("record 2 free") << Keys{7, 0, 0} << 9 << 2 << 3;
    QTest::newRow("none free") << Keys{7, 8} << 9 << 3 << 3;
    // The blank record made on open is reused as number 1, so the count stays 1.
    QTest::newRow("new blank file") << Keys{} << 9 << 1 << 1;
    // A record with key 0 has no owner and gets no number.
    QTest::newRow("no owner") << Keys{0} << 0 << 0 << 1;
  }
  void allocate() {
    QFETCH(Keys, file);
    QFETCH(int, key);
    QFETCH(int, number);
    QFETCH(int, count);
    TestDocument t;
    if (!file.isEmpty())
      QVERIFY(WriteFile(t.Path("xtend.dat"), ExtraFile(file)));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.AllocateExtraRecord(Extra(key))), number);
    QCOMPARE(int(doc.Extras().RecordCount()), count);
    QCOMPARE(ReadFile(t.Path("xtend.dat")).size(), std::max(count, 1) * 128);
    SpeakerExtraRecord back;
    QCOMPARE(doc.ReadExtraRecord(std::uint32_t(number), std::uint16_t(key), back), number != 0);
  }

  // A record that cannot be written gets no number.
  void allocateIntoReadOnlyFile() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("xtend.dat"), ExtraFile({7})));
    CQrDoc &doc = t.Open();
    QFile::setPermissions(t.Path("xtend.dat"), QFileDevice::ReadOwner);
    t.prompter.Expect(QDir::toNativeSeparators(t.Path("xtend.dat")) +
                      QStringLiteral(" isimli dosya güncellenemedi"));
    // The failed write yields 0 and leaves the count and the file untouched.
    QCOMPARE(doc.AllocateExtraRecord(Extra(9)), 0u);
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(doc.Extras().RecordCount(), 1u);
    QCOMPARE(ReadFile(t.Path("xtend.dat")), ExtraFile({7}));
  }

  void layoutOnDisk() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    SpeakerExtraRecord x = Extra(0x0105);
    QVERIFY(RecordText::Write(x.phone2, QStringLiteral("0212")));
    QVERIFY(RecordText::Write(x.phone3, QStringLiteral("0533")));
    QVERIFY(RecordText::Write(x.email, QStringLiteral("a@b")));
    QVERIFY(RecordText::Write(x.note, QStringLiteral("ğ")));
    QCOMPARE(doc.AllocateExtraRecord(x), 1u);
    const QByteArray file = ReadFile(t.Path("xtend.dat"));
    QCOMPARE(file.size(), 128);
    // Key 0x0105 is stored low byte first. phone2 starts at byte 2, phone3 at 18, email at 34 and
    // the note at 82, each ending in a zero byte.
    QCOMPARE(file.mid(0, 2), QByteArray::fromHex("0501"));
    QCOMPARE(file.mid(2, 5), QByteArray("0212\0", 5));
    QCOMPARE(file.mid(18, 5), QByteArray("0533\0", 5));
    QCOMPARE(file.mid(34, 4), QByteArray("a@b\0", 4));
    QCOMPARE(file.mid(82, 2), QByteArray::fromHex("f000"));
  }

  // A number from a speaker record is checked: it must name a record of
  // the file that belongs to the brother.
  void readAndFree() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("xtend.dat"), ExtraFile({7, 8})));
    CQrDoc &doc = t.Open();
    SpeakerExtraRecord out;
    QVERIFY(doc.ReadExtraRecord(2, 8, out));
    QCOMPARE(out.phone2[0], 'p');
    // Wrong owner, record 0, a record past the end and key 0 all fail, and each failure leaves out
    // zeroed.
    for (const auto &[n, key] : QList<QPair<int, int>>{{2, 7}, {0, 0}, {3, 0}, {3, 8}, {0, 7}}) {
      QVERIFY(!doc.ReadExtraRecord(std::uint32_t(n), std::uint16_t(key), out));
      QCOMPARE(int(out.speakerKey), 0);
      QCOMPARE(out.phone2[0], '\0');
    }
    // Freeing another brother's record returns true but changes nothing.
    QVERIFY(doc.FreeExtraRecord(2, 7)); // not his: left alone
    QCOMPARE(ReadFile(t.Path("xtend.dat")), ExtraFile({7, 8}));
    QVERIFY(doc.FreeExtraRecord(2, 8));
    // Freeing zeroes the record in place; the file keeps its size.
    QCOMPARE(ReadFile(t.Path("xtend.dat")), ExtraFile({7}) + QByteArray(128, '\0'));
    QCOMPARE(doc.AllocateExtraRecord(Extra(9)), 2u);
    QCOMPARE(doc.WriteExtraRecord(3, Extra(9)), 0u);
    QCOMPARE(doc.WriteExtraRecord(2, Extra(0)), 0u);
  }

  void wishList() {
    TestDocument t;
    // Holds three 32-byte bitsets: wanted, high, then low. Talk n is bit (n-1)%8 of byte (n-1)/8,
    // so talk 10 is 0x02 in byte 1 and talk 256 is 0x80 in byte 31.
    QByteArray file(96, '\0');
    file[0] = 0x01;             // talk 1 wanted
    file[32 + 1] = 0x02;        // talk 10 high
    file[64 + 1] = 0x02;        // talk 10 low as well
    file[64 + 31] = char(0x80); // talk 256 low
    QVERIFY(WriteFile(t.Path("wishlist.dat"), file));
    CQrDoc &doc = t.Open();
    // Talk 10 is in both high and low and gets 1, so high wins. Talks outside 1 to 256, and talks
    // in neither set, get 2.
    QCOMPARE(doc.WishPriority(10), 1);
    QCOMPARE(doc.WishPriority(256), 3);
    QCOMPARE(doc.WishPriority(1), 2);
    QCOMPARE(doc.WishPriority(0), 2);
    QCOMPARE(doc.WishPriority(257), 2);
    QCOMPARE(CWishListTable::PriorityText(doc.WishPriority(10)), QStringLiteral("Yüksek Öncelik"));
    QCOMPARE(CWishListTable::PriorityText(2), QStringLiteral("Orta Öncelik"));
    QCOMPARE(CWishListTable::PriorityText(3), QStringLiteral("Düşük Öncelik"));
    QVERIFY(CWishListTable::Contains(doc.Wishes().wishList.wanted, 1));

    CWishListTable::Set(doc.Wishes().wishList.wanted, 17, true);
    QVERIFY(doc.SaveWishList());
    file[2] = 0x01;
    QCOMPARE(ReadFile(t.Path("wishlist.dat")), file);

    // A 50-byte file yields empty sets: priorities fall back to 2 and nothing is wanted.
    QVERIFY(WriteFile(t.Path("wishlist.dat"), file.left(50)));
    doc.LoadWishList();
    QCOMPARE(doc.WishPriority(10), 2);
    QVERIFY(!CWishListTable::Contains(doc.Wishes().wishList.wanted, 1));
  }
};

QUORIL_TEST_GUILESS_MAIN(ExtrasTest)
#include "test_extras.moc"
