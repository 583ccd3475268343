/*
 * Tests the circuit and host tables loaded from circuit.dat and hospital.dat. Both files hold
 * 32-byte records, with the name in the first 30 bytes and a 16-bit key in the last two. The tests
 * cover how new keys are chosen in the range 30001 to 30999, refusal when no key is free, and
 * duplicate-name checks under Turkish case rules, including the leading ~ mark on host names. They
 * also check sort and save order, and how deleting a circuit or host clears its key from the
 * congregations in cong.dat and from the stored weeks in history.dat.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"

#include <QTest>

#include <cstring>

namespace {

// A 32-byte circuit.dat / hospital.dat record built byte by byte.
QByteArray RawNamed(const QByteArray &name, int key) {
  // The name is copied up to 30 bytes and the rest stays zero; the key goes low byte first into
  // bytes 30 and 31. For example, key 30001 (0x7531) gives 0x31 then 0x75.
  QByteArray r(32, '\0');
  std::memcpy(r.data(), name.constData(), std::size_t(std::min<qsizetype>(name.size(), 30)));
  r[30] = char(key & 0xFF);
  r[31] = char(key >> 8);
  return r;
}

// Builds a zero-initialised record of any type that has a name field, filled through
// RecordText::Write.
template <class Record> Record Named(const QString &name) {
  Record rec{};
  RecordText::Write(rec.name, name);
  return rec;
}

// Starts with a 256-byte block of zeros, then adds one 256-byte record per key. Each record has a
// letter at byte 0, i + 1 at byte 174, and the circuit key, low byte first, at bytes 178 and 179.
QByteArray CongWithCircuits(const QList<int> &circuitKeys) {
  QByteArray file(256, '\0');
  for (int i = 0; i < circuitKeys.size(); ++i) {
    QByteArray r(256, '\0');
    r[0] = char('A' + i);
    r[174] = char(i + 1);
    r[178] = char(circuitKeys[i] & 0xFF);
    r[179] = char(circuitKeys[i] >> 8);
    file += r;
  }
  return file;
}

} // namespace

class CircuitHostTest : public QObject {
  Q_OBJECT
private slots:
  void keyAllocation_data() {
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("key");
    // The new key is the lowest free one from 30001 up.
    QTest::newRow("empty") << QList<int>{} << 30001;
    QTest::newRow("first two taken") << QList<int>{30001, 30002} << 30003;
    QTest::newRow("gap") << QList<int>{30001, 30003} << 30002;
    QTest::newRow("first free") << QList<int>{30002, 30999} << 30001;
    // Keys outside 30001 to 30999 (1 and 31000) block nothing; 30001 is taken, so 30002 is chosen.
    QTest::newRow("keys out of range") << QList<int>{1, 31000, 30001} << 30002;
  }
  void keyAllocation() {
    QFETCH(QList<int>, taken);
    QFETCH(int, key);
    TestDocument t;
    QByteArray file;
    for (int k : taken)
      file += RawNamed("C" + QByteArray::number(k), k);
    // The same records serve as both circuits and hosts, so both tables must choose the same key.
    QVERIFY(WriteFile(t.Path("circuit.dat"), file));
    QVERIFY(WriteFile(t.Path("hospital.dat"), file));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.Circuits().AddCircuit(Named<CircuitRecord>(QStringLiteral("Yeni")))), key);
    QCOMPARE(int(doc.Hosts().AddHost(Named<HostRecord>(QStringLiteral("Yeni")))), key);
    QCOMPARE(doc.Circuits().CircuitNameByKey(key), QStringLiteral("Yeni"));
  }

  void additionRefusedWhenEveryKeyIsTaken() {
    TestDocument t;
    QByteArray file;
    // All 999 keys from 30001 to 30999 are taken, so both additions must prompt and return 0.
    for (int k = 30001; k <= 30999; ++k)
      file += RawNamed("C" + QByteArray::number(k), k);
    QVERIFY(WriteFile(t.Path("circuit.dat"), file));
    QVERIFY(WriteFile(t.Path("hospital.dat"), file));
    CQrDoc &doc = t.Open();
    t.prompter.Expect(QStringLiteral("Yeni çevre eklenemedi"));
    QCOMPARE(int(doc.Circuits().AddCircuit(Named<CircuitRecord>(QStringLiteral("Yeni")))), 0);
    t.prompter.Expect(QStringLiteral("Yeni kalacak yer eklenemedi"));
    QCOMPARE(int(doc.Hosts().AddHost(Named<HostRecord>(QStringLiteral("Yeni")))), 0);
    QVERIFY(t.prompter.AllAnswered());
    // A refused addition leaves the count unchanged at 999.
    QCOMPARE(doc.Circuits().Count(), 999);
    QCOMPARE(doc.Hosts().Count(), 999);
  }

  void duplicateNames_data() {
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("addMode");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("result");
    // Under Turkish case rules, dotted İ does not match plain I, so "İlgaz" is free.
    QTest::newRow("free name") << QByteArray("Ilgaz") << "İlgaz" << true << -1 << "" << 0;
    QTest::newRow("Turkish case") << QByteArray("Ilgaz") << "ılgaz" << true << -1
                                  << "Ilgaz isminde bir kopya zaten var." << 1;
    // In rename mode the entry at skip (0) is not compared, so a name that matches only itself
    // passes without a prompt.
    QTest::newRow("itself while renaming")
        << QByteArray("Ilgaz") << "ILGAZ" << false << 0 << "" << 0;
    // The leading ~ is ignored on the stored name, and the prompt shows the name without it.
    QTest::newRow("marked host") << QByteArray("~Ahmet") << "ahmet" << true << -1 << "Ahmet isminde"
                                 << 1;
    // A ~ on the new name is ignored as well.
    QTest::newRow("new name marked")
        << QByteArray("Ahmet") << "~AHMET" << true << -1 << "Ahmet isminde" << 1;
  }
  void duplicateNames() {
    QFETCH(QByteArray, existing);
    QFETCH(QString, name);
    QFETCH(bool, addMode);
    QFETCH(int, skip);
    QFETCH(QString, prompt);
    QFETCH(int, result);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("hospital.dat"), RawNamed(existing, 30001)));
    CQrDoc &doc = t.Open();
    if (!prompt.isEmpty())
      t.prompter.Expect(prompt);
    QCOMPARE(doc.Hosts().FindHostByName(name, addMode, skip), result);
    QVERIFY(t.prompter.AllAnswered());
    // A name reported as free must then be accepted by AddHost.
    if (result == 0 && addMode)
      QVERIFY(doc.Hosts().AddHost(Named<HostRecord>(name)) != 0);
  }

  void circuitDuplicateIsNotAdded() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("circuit.dat"), RawNamed("Ege-3", 30001)));
    CQrDoc &doc = t.Open();
    // Circuit names match regardless of case, so EGE-3 is refused and the count stays 1.
    t.prompter.Expect(QStringLiteral("Ege-3 isminde bir kopya zaten var.\n\n"));
    QCOMPARE(int(doc.Circuits().AddCircuit(Named<CircuitRecord>(QStringLiteral("EGE-3")))), 0);
    QCOMPARE(doc.Circuits().Count(), 1);
    QCOMPARE(doc.Circuits().CircuitKeyOfName(QStringLiteral("Ege-3")), std::uint16_t(30001));
    // Key lookup by name compares exactly, so the upper-case spelling finds nothing.
    QCOMPARE(doc.Circuits().CircuitKeyOfName(QStringLiteral("EGE-3")), std::uint16_t(0));
  }

  // Loaded in file order; sorted on the next change, hosts with their mark.
  void orderAndMarks() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("hospital.dat"), RawNamed("Bekir", 30001) + RawNamed("~Ahmet", 30002) +
                                                  RawNamed("Ali", 30003) + QByteArray(20, 'x')));
    CQrDoc &doc = t.Open();
    CHostTable &hosts = doc.Hosts();
    QCOMPARE(hosts.Count(), 3);
    // Before sorting, the hosts stay in file order.
    QCOMPARE(hosts.HostName(0, false), QStringLiteral("Bekir"));
    // Sorting ignores the ~ mark: ~Ahmet sorts as Ahmet, ahead of Ali.
    hosts.SortHosts();
    QStringList shown, stored;
    for (int pos = 0; pos < hosts.Count(); ++pos) {
      // Passing false drops the mark from the name; passing true returns the name as stored.
      shown << hosts.HostName(pos, false);
      stored << hosts.HostName(pos, true);
    }
    QCOMPARE(stored, QStringList({"~Ahmet", "Ali", "Bekir"}));
    QCOMPARE(shown, QStringList({"Ahmet", "Ali", "Bekir"}));
    QVERIFY(hosts.IsMarkedHost(0));
    QVERIFY(!hosts.IsMarkedHost(1));
    QCOMPARE(hosts.HostNameByKey(30002), QStringLiteral("Ahmet"));
    // An unknown key and a negative position both give an empty string.
    QCOMPARE(hosts.HostNameByKey(30009), QString());
    QCOMPARE(hosts.HostName(-1, true), QString());
    // Positions from key lookups are 1-based: Ali (30003) is second after sorting, at position 2.
    QCOMPARE(hosts.HostPositionOfKey(30003), 2);
    QVERIFY(hosts.SaveHosts());
    QCOMPARE(ReadFile(t.Path("hospital.dat")),
             RawNamed("~Ahmet", 30002) + RawNamed("Ali", 30003) + RawNamed("Bekir", 30001));
  }

  void deletingCircuitClearsCongregations() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("circuit.dat"), RawNamed("Ege", 30001) + RawNamed("Marmara", 30002)));
    QVERIFY(WriteFile(t.Path("cong.dat"), CongWithCircuits({30001, 30002, 30001})));
    CQrDoc &doc = t.Open();
    // CircuitPositionOfKey is 1-based and DeleteCircuit takes a 0-based index, hence the - 1.
    QVERIFY(doc.DeleteCircuit(doc.Circuits().CircuitPositionOfKey(30001) - 1));
    QCOMPARE(doc.Circuits().Count(), 1);
    const QByteArray cong = ReadFile(t.Path("cong.dat"));
    // Congregation records follow the 256-byte leading block; bytes 178 and 179 of each record
    // hold its circuit key. They are zeroed for the two congregations that used 30001, and the
    // third keeps its key.
    QCOMPARE(cong.mid(256 + 178, 2), QByteArray("\0\0", 2));
    QCOMPARE(cong.mid(512 + 178, 2), QByteArray("\x32\x75", 2));
    QCOMPARE(cong.mid(768 + 178, 2), QByteArray("\0\0", 2));
    QList<int> keys;
    for (const CongregationIndexEntry &e : doc.Congregations().Entries())
      keys << e.circuitKey;
    QCOMPARE(keys, QList<int>({0, 30002, 0}));
    // The last circuit goes from memory; circuit.dat keeps it for the next start.
    QVERIFY(doc.Circuits().SaveCircuits());
    QVERIFY(doc.DeleteCircuit(0));
    QVERIFY(doc.Circuits().SaveCircuits());
    QCOMPARE(ReadFile(t.Path("circuit.dat")), RawNamed("Marmara", 30002));
  }

  void circuitStaysWhenCongregationCannotBeWritten() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("circuit.dat"), RawNamed("Ege", 30001)));
    QVERIFY(WriteFile(t.Path("cong.dat"), CongWithCircuits({30001, 30001})));
    CQrDoc &doc = t.Open();
    QFile::setPermissions(t.Path("cong.dat"), QFileDevice::ReadOwner);
    t.prompter.Expect(QStringLiteral("cong.dat isimli dosya güncellenemedi"));
    // With cong.dat read-only the congregation update fails, so the deletion is refused.
    QVERIFY(!doc.DeleteCircuit(0));
    QVERIFY(t.prompter.AllAnswered());
    // A refused deletion keeps both the circuit and the congregation's key.
    QCOMPARE(doc.Circuits().Count(), 1);
    QCOMPARE(int(doc.Congregations().Entries()[0].circuitKey), 30001);
  }

  // Host keys are given out again, so the weeks forget a deleted host.
  void deletingHostClearsWeeks() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("hospital.dat"), RawNamed("Ali", 30001) + RawNamed("Veli", 30002)));
    CQrDoc &doc = t.Open();
    // Two weeks, the first of the window and index 1275, are both given host 30001 and chairman 4.
    for (int index : {int(doc.windowFirst), 1275}) {
      WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      week.hostKey = 30001;
      week.chairmanKey = 4;
      QVERIFY(doc.StoreWeek(week, CQrDoc::OfIndex(index)));
    }
    // Deleting the host clears hostKey in each week that held it, both in memory and in
    // history.dat.
    QVERIFY(doc.DeleteHost(doc.Hosts().HostPositionOfKey(30001) - 1));
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1275)).hostKey), 0);
    QCOMPARE(int(doc.GetWeek(doc.Weeks().FirstWeek()).hostKey), 0);
    const QByteArray history = ReadFile(t.Path("history.dat"));
    // history.dat holds two 64-byte records here. Bytes 18 and 19 of the first are zero, and byte
    // 14 of the second still holds the 4 set as chairman.
    QCOMPARE(history.size(), 2 * 64);
    QCOMPARE(history.mid(18, 2), QByteArray("\0\0", 2));
    QCOMPARE(int(history[64 + 14]), 4);
    // The freed key 30001 is again the lowest free key and is given out again.
    QCOMPARE(int(doc.Hosts().AddHost(Named<HostRecord>(QStringLiteral("Yeni")))), 30001);
    // Only one host remains, so position 5 does not exist and the deletion is refused.
    QVERIFY(!doc.DeleteHost(5));
  }
};

QUORIL_TEST_GUILESS_MAIN(CircuitHostTest)
#include "test_circuits_hosts.moc"
