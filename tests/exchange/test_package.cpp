/*
 * Tests package files, which carry one congregation as fixed 384-byte records: the first record
 * describes the congregation and each later record one brother. World builds a document through
 * TestDocument with three congregations, seven brothers, offices, a note and unavailable weeks,
 * and its helpers read records back by key. Import runs the companion's chain: CPackageReader
 * parses the file, CPackagePlanner matches package rows against the data set, and CPackageImport
 * applies a row selection. HostileCases pairs malformed or odd packages with the refusal text they
 * must produce, or with a check of what the import did. A refusal must leave every data file as it
 * was.
 */
#include "PackageBytes.h"
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

using namespace PlanningData;

namespace {

// A data directory with our congregation, two others and their brothers.
struct World {
  // Owns the data directory and the open document; doc points into it and is pointed again after a
  // test reopens the document.
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Keys are filled in by the constructor and used in place of indexes, which move whenever the
  // speakers are sorted.
  std::uint16_t circuit = 0, ours = 0, north = 0, south = 0;
  std::uint16_t mehmet = 0, omer = 0, cem = 0; // ours: outgoing, neither, talk coordinator
  std::uint16_t ali = 0, veli = 0, riza = 0;   // north; Veli its talk coordinator
  std::uint16_t hasan = 0;                     // south
  QTemporaryDir elsewhere;                     // where received packages lie

  // The circuit is saved before the congregations that refer to it are added. Offices, the note
  // and the unavailable weeks follow, and the congregation that is ours is written last.
  World() {
    CQrDoc &d = t.Open();
    doc = &d;
    circuit = AddCircuit(d, QStringLiteral("Doğu"));
    d.Circuits().SaveCircuits();
    ours = AddCongregation(d, QStringLiteral("Merkez"), circuit);
    north = AddCongregation(d, QStringLiteral("Kuzey"), circuit);
    // Güney gets no circuit, unlike the other two congregations.
    south = AddCongregation(d, QStringLiteral("Güney"));
    mehmet = AddLocal(QStringLiteral("Mehmet"), QStringLiteral("Yıldız"), {5}, LocalRoleBits);
    omer = AddLocal(QStringLiteral("Ömer"), QStringLiteral("Ak"), {7}, 0);
    cem = AddLocal(QStringLiteral("Cem"), QStringLiteral("Er"), {9}, 0);
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {1, 2}, 2,
                     QStringLiteral("ali@example.org"));
    veli = AddBrother(d, QStringLiteral("Veli"), QStringLiteral("Demir"), north, {3});
    riza = AddBrother(d, QStringLiteral("Rıza"), QStringLiteral("Boş"), north);
    hasan = AddBrother(d, QStringLiteral("Hasan"), QStringLiteral("Çelik"), south, {4});
    // Gives Merkez no secretary and makes Cem its talk coordinator; Kuzey's talk coordinator is
    // Veli.
    SetOffices(ours, 0, cem);
    SetOffices(north, 0, veli);
    SetNote(ali, QStringLiteral("eski not"));
    // Ali is unavailable one, two and ten weeks from today; the export writes these three weeks
    // into his record.
    for (int w : {1, 2, 10})
      d.AddUnavailable(ali, d.TodayWeek() + w);
    d.SaveAvailability();
    d.WriteOurCongregation(ours);
  }

  // A single bit at the Outgoing position; an export of our congregation writes localRoles into
  // byte 313.
  static constexpr std::uint8_t LocalRoleBits = 1 << LocalRole::Outgoing;

  std::uint16_t AddLocal(const QString &first, const QString &last,
                         std::initializer_list<int> talks, std::uint8_t roles) {
    // Key 0 lets AddSpeaker choose the key. The index is re-sorted after each addition, and the
    // returned key stays valid across that.
    SpeakerRecord rec = Brother(0, first, last, ours);
    for (int talk : talks)
      rec.talks.Set(talk, true);
    rec.localRoles = roles;
    const std::uint16_t key = doc->AddSpeaker(rec, SpeakerExtraRecord{});
    doc->SortSpeakers();
    return key;
  }
  void SetOffices(std::uint16_t congregation, std::uint16_t secretary, std::uint16_t talks) {
    // FindCongregationByKey counts from 1, so subtracting 1 gives the record position that
    // ReadCongregation and UpdateCongregation take.
    const int pos = doc->Congregations().FindCongregationByKey(congregation) - 1;
    CongregationRecord rec;
    doc->Congregations().ReadCongregation(pos, rec);
    rec.secretaryKey = secretary;
    rec.talkCoordinatorKey = talks;
    // Fills the fields that the export test then finds at fixed offsets: hall address at 70, phone
    // 1 at 152, odd-week meeting time at 314.
    RecordText::Write(rec.hallAddress1, QStringLiteral("Çarşı Sok. 5"));
    RecordText::Write(rec.phone1, QStringLiteral("0212 555"));
    RecordText::Write(rec.meetingTimeOdd, QStringLiteral("10:00"));
    doc->Congregations().UpdateCongregation(pos, rec);
  }
  void SetNote(std::uint16_t key, const QString &note) {
    const int i = doc->Speakers().SpeakerIndexOfKey(key);
    SpeakerRecord rec;
    doc->Speakers().ReadSpeaker(i, rec);
    SpeakerExtraRecord extra;
    // The note lives in the extra record, which is found through the speaker record's extraRecord
    // and saved together with the record.
    doc->ReadExtraRecord(rec.extraRecord, key, extra);
    RecordText::Write(extra.note, note);
    doc->UpdateSpeaker(i, rec, extra);
  }

  // Week number counted from today; for example Today(3) is three weeks after the document's
  // todayWeek.
  WeekNumber Today(int plus) const { return WeekNumber(doc->todayWeek + plus); }
  int Index(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
  const SpeakerIndexEntry &Entry(std::uint16_t key) const {
    return doc->Speakers().Entry(Index(key));
  }
  SpeakerRecord Record(std::uint16_t key) const {
    SpeakerRecord rec;
    doc->Speakers().ReadSpeaker(Index(key), rec);
    return rec;
  }
  SpeakerExtraRecord Extra(std::uint16_t key) const {
    SpeakerExtraRecord extra;
    doc->ReadExtraRecord(Record(key).extraRecord, key, extra);
    return extra;
  }
  CongregationRecord Congregation(std::uint16_t key) const {
    CongregationRecord rec;
    doc->Congregations().ReadCongregation(doc->Congregations().FindCongregationByKey(key) - 1, rec);
    return rec;
  }
  std::uint16_t KeyNamed(const QString &name) const {
    // FindSpeakerByName counts from 1, so a missing name gives -1 here and the function returns
    // key 0.
    const int i = doc->Speakers().FindSpeakerByName(name, false, CSpeakerTable::QuietCheck) - 1;
    return i >= 0 ? doc->Speakers().Entry(i).key : 0;
  }
  // Counts exact matches of the full name, which lets tests prove that an import neither
  // duplicated nor lost a brother.
  int SpeakersNamed(const QString &name) const {
    int n = 0;
    for (int i = 0; i < doc->Speakers().Count(); ++i)
      n += doc->Speakers().SpeakerName(i, 0) == name;
    return n;
  }

  // Every package is written to the same file name and replaces the previous one, because the
  // reader takes a path.
  QString Write(const QByteArray &bytes) const {
    const QString path = QDir(elsewhere.path()).filePath(QStringLiteral("paket.c1d"));
    WriteFile(path, bytes);
    return path;
  }
};

// Reads the byte as unsigned, so a byte such as 0xF0 compares as 240 and not as a negative char.
std::uint8_t At(const QByteArray &bytes, int offset) { return std::uint8_t(bytes[offset]); }
QByteArray TextAt(const QByteArray &bytes, int offset, int width) {
  const QByteArray field = bytes.mid(offset, width);
  // Keeps the field up to its first NUL, or the whole width when there is none; "Kuzey" followed
  // by zeros gives "Kuzey".
  return field.left(field.indexOf('\0') < 0 ? width : field.indexOf('\0'));
}
std::uint16_t U16At(const QByteArray &bytes, int offset) {
  // Little-endian: the bytes 0x34 then 0x12 read as 0x1234.
  return std::uint16_t(At(bytes, offset) | At(bytes, offset + 1) << 8);
}

struct Outcome {
  // Empty when every stage succeeded; members after the failing stage keep their defaults, so
  // result.applied stays false.
  QString error; // the reader's or the plan's refusal
  Package package;
  PackagePlan plan;
  PackageImportResult result;
};

// Reads, plans and applies as the companion does: the preselected rows,
// or the rows a test chooses.
Outcome Import(World &w, const QByteArray &bytes,
               std::function<void(const PackagePlan &, std::vector<bool> &)> choose = {}) {
  Outcome out;
  // Each stage stops the chain at its first refusal and records why.
  if (!CPackageReader::ReadFile(w.Write(bytes), out.package, &out.error))
    return out;
  out.plan = CPackagePlanner::Plan(*w.doc, out.package);
  if (!out.plan.refusal.isEmpty()) {
    out.error = out.plan.refusal;
    return out;
  }
  // The planner's own choice of rows; a test may change it before Apply sees it.
  std::vector<bool> selection = out.plan.Preselection();
  if (choose)
    choose(out.plan, selection);
  out.result = CPackageImport(*w.doc, out.package, out.plan).Apply(selection);
  if (!out.result.applied)
    out.error = out.result.refusal;
  return out;
}

// row.brother indexes package.brothers; the result is nullptr when no row carries the name, and
// tests dereference it directly.
const PackageRow *RowNamed(const Outcome &o, const QString &name) {
  for (const PackageRow &row : o.plan.rows)
    if (o.package.brothers[std::size_t(row.brother)].Name() == name)
      return &row;
  return nullptr;
}

// A package and either what its refusal says (a part of the message) or
// what its import must have done.
struct HostileCase {
  std::function<QByteArray(World &)> build;
  // check is only called when the case is imported, so refused cases leave it empty.
  QString refusal; // empty: imported
  std::function<void(World &, const Outcome &)> check;
};

// Declared here and defined after the tests so that the test class reads first.
std::map<QString, HostileCase> HostileCases();

} // namespace

class PackageTest : public QObject {
  Q_OBJECT
private slots:
  void exportWritesTheLayout();
  void exportOfOurCongregation();
  void fileNameIsBare_data();
  void fileNameIsBare();
  void exportAsksBeforeReplacingAndReportsFailure();
  void importMergesIntoTheExistingCongregation();
  void importAddsANewCongregation();
  void namesakesAreSelectedAndMoved();
  void hostilePackages_data();
  void hostilePackages();
  void failureHalfwayPutsEveryFileBack();
  void planIsRefusedWhenKeysWouldNotFit();
};

void PackageTest::exportWritesTheLayout() {
  World w;
  // Three records of 384 bytes: Kuzey, then Veli, then Ali.
  const QByteArray bytes = CPackageExport::Build(*w.doc, w.north);
  // Rıza can give no talk and holds no office: left out. Index order:
  // Demir before Kaya.
  QCOMPARE(bytes.size(), 3 * 384);
  QCOMPARE(TextAt(bytes, 0, 50), QByteArray("Kuzey"));
  QCOMPARE(TextAt(bytes, 70, 41), RecordText::Encode(QStringLiteral("Çarşı Sok. 5")));
  QCOMPARE(TextAt(bytes, 152, 16), QByteArray("0212 555"));
  QCOMPARE(TextAt(bytes, 314, 10), QByteArray("10:00"));
  QCOMPARE(TextAt(bytes, 334, 50), QByteArray("Do\xF0u"));
  // Bytes 50 to 69 of the congregation record hold nothing and must be zero.
  QCOMPARE(bytes.mid(50, 20), QByteArray(20, '\0'));
  QCOMPARE(TextAt(bytes, 384, 50), QByteArray("Veli"));
  QCOMPARE(TextAt(bytes, 384 + 50, 20), QByteArray("Demir"));
  // Talk n sets bit n-1 of the bitmap that starts at byte 248: talk 3 gives 0x04, talks 1 and 2
  // give 0x03, talk 5 gives 0x10.
  QCOMPARE(At(bytes, 384 + 248), 0x04); // talk 3
  // Byte 313 carries the offices: 0x40 for talk coordinator, and in the import tests 0x80 for
  // secretary and 0x20 for elders coordinator.
  QCOMPARE(At(bytes, 384 + 313), 0x40); // talk coordinator
  const int ali = 2 * 384;
  QCOMPARE(TextAt(bytes, ali + 200, 48), QByteArray("ali@example.org"));
  QCOMPARE(At(bytes, ali + 248), 0x03); // talks 1 and 2
  QCOMPARE(At(bytes, ali + 312), 2);    // elder
  // Unavailable weeks follow from byte 364 as 16-bit values, and a 0 after the third marks the end
  // of the list.
  QCOMPARE(U16At(bytes, ali + 364), w.Today(1));
  QCOMPARE(U16At(bytes, ali + 366), w.Today(2));
  QCOMPARE(U16At(bytes, ali + 368), w.Today(10));
  QCOMPARE(U16At(bytes, ali + 370), 0);
  // Key 0 and a key no congregation has both give no bytes at all.
  QVERIFY(CPackageExport::Build(*w.doc, 0).isEmpty());
  QVERIFY(CPackageExport::Build(*w.doc, 999).isEmpty());
}

void PackageTest::exportOfOurCongregation() {
  World w;
  const QByteArray bytes = CPackageExport::Build(*w.doc, w.ours);
  // Ömer is neither an outgoing speaker nor an office holder; Cem holds an
  // office but his talks stay at home.
  QCOMPARE(bytes.size(), 3 * 384);
  // Ömer has no record, so Cem is record 1 at byte 384 and Mehmet is record 2 at byte 768.
  QCOMPARE(TextAt(bytes, 384, 50), QByteArray("Cem"));
  QCOMPARE(bytes.mid(384 + 248, 32), QByteArray(32, '\0'));
  QCOMPARE(At(bytes, 384 + 313), 0x40);
  QCOMPARE(TextAt(bytes, 768, 50), QByteArray("Mehmet"));
  QCOMPARE(At(bytes, 768 + 248), 0x10); // talk 5
  QCOMPARE(At(bytes, 768 + 313), World::LocalRoleBits);
}

// Each path separator, dot and tab becomes an underscore: "../../etc/x" gives six underscores,
// then etc, then one more underscore for the slash before x. Spaces, letters outside ASCII and
// "%2" stay as they are, and an empty name falls back to cemaat.c1d.
void PackageTest::fileNameIsBare_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::newRow("plain") << QStringLiteral("Kuzey Çarşı") << QStringLiteral("Kuzey Çarşı.c1d");
  QTest::newRow("parent") << QStringLiteral("../../etc/x") << QStringLiteral("______etc_x.c1d");
  QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a_b.c1d");
  QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("__.c1d");
  QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a_b.c1d");
  QTest::newRow("empty") << QString() << QStringLiteral("cemaat.c1d");
  QTest::newRow("percent") << QStringLiteral("%2 x") << QStringLiteral("%2 x.c1d");
}

void PackageTest::fileNameIsBare() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QCOMPARE(CPackageExport::FileName(name), file);
}

void PackageTest::exportAsksBeforeReplacingAndReportsFailure() {
  // prompter.Expect queues the text a message must contain and the answer to give; AllAnswered at
  // the end proves that every expected message was shown.
  World w;
  const QString path = w.t.Path(QStringLiteral("Kuzey.c1d"));
  w.t.prompter.Expect(QStringLiteral("Kuzey Cemaat bilgileri"));
  QCOMPARE(CPackageExport::ExportPackage(*w.doc, w.north), CPackageExport::Outcome::Written);
  const QByteArray first = ReadFile(path);
  QCOMPARE(first, CPackageExport::Build(*w.doc, w.north));

  // A file that already exists brings a question first: the answer false keeps the hand-written
  // file, and true replaces it with the same bytes as before.
  WriteFile(path, "elle yazıldı");
  w.t.prompter.Expect(QStringLiteral("zaten var"), false);
  QCOMPARE(CPackageExport::ExportPackage(*w.doc, w.north), CPackageExport::Outcome::Declined);
  QCOMPARE(ReadFile(path), QByteArray("elle yazıldı"));
  w.t.prompter.Expect(QStringLiteral("zaten var"), true);
  w.t.prompter.Expect(QStringLiteral("Kuzey Cemaat bilgileri"));
  QCOMPARE(CPackageExport::ExportPackage(*w.doc, w.north), CPackageExport::Outcome::Written);
  QCOMPARE(ReadFile(path), first);

  // Our own congregation's message names the file; a folder that is a file
  // cannot be written into.
  w.t.prompter.Expect(QStringLiteral("\"Merkez.c1d\" isimli dosyaya"));
  QCOMPARE(CPackageExport::ExportPackage(*w.doc, w.ours), CPackageExport::Outcome::Written);
  w.t.prompter.Expect(QStringLiteral("güncellenemedi"));
  // The earlier export is a file, so a path below it cannot be created and WriteTo reports Failed
  // after showing a message.
  QCOMPARE(CPackageExport::WriteTo(*w.doc, w.north, path + QStringLiteral("/x.c1d")),
           CPackageExport::Outcome::Failed);
  QVERIFY(w.t.prompter.AllAnswered());
}

void PackageTest::importMergesIntoTheExistingCongregation() {
  World w;
  // The upper-case name still matches Kuzey. The circuit named in the package differs from Kuzey's
  // own, and the import ignores it.
  PackageBytes p(QStringLiteral("KUZEY"), QStringLiteral("Başka Çevre"));
  p.Text(0, 70, QStringLiteral("Yeni Salon"));
  const int ali = p.AddBrother(QStringLiteral("ali"), QStringLiteral("KAYA"));
  p.Text(ali, 70, QStringLiteral("Yeni Sok. 1"));
  p.Text(ali, 168, QStringLiteral("0555 1"));
  // Talk 8 replaces Ali's talks 1 and 2.
  p.Talk(ali, 8);
  p.Byte(ali, 313, 0x80); // secretary
  // Week slots 0 and 1 hold three and five weeks from today.
  p.Week(ali, 0, w.Today(3));
  p.Week(ali, 1, w.Today(5));
  const int zeki = p.AddBrother(QStringLiteral("Zeki"), QStringLiteral("Tan"));
  p.Text(zeki, 200, QStringLiteral("zeki@example.org"));
  p.Talk(zeki, 9);
  p.Byte(zeki, 313, 0x20); // elders coordinator

  // Veli still gives a talk here in two weeks and one was before today.
  SetLocalTalk(*w.doc, w.doc->todayWeek + 2, w.veli, 3, w.north);
  SetLocalTalk(*w.doc, w.doc->todayWeek - 2, w.veli, 3, w.north);

  const Outcome o = Import(w, p.bytes);
  QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
  QCOMPARE(o.plan.congregationKey, w.north);
  QCOMPARE(o.plan.rows.size(), std::size_t(2));
  QCOMPARE(RowNamed(o, QStringLiteral("ali KAYA"))->kind, PackageRow::Kind::Matched);
  QCOMPARE(RowNamed(o, QStringLiteral("Zeki Tan"))->kind, PackageRow::Kind::New);
  // Veli and Rıza are not in the package; Veli keeps his week to come.
  QCOMPARE(o.plan.takeOut.size(), std::size_t(2));
  const auto veli = std::find(o.plan.takeOut.begin(), o.plan.takeOut.end(), w.veli);
  QVERIFY(veli != o.plan.takeOut.end());
  // takeOutWeeks runs parallel to takeOut. Rıza's position is 1 when Veli stands first and 0
  // otherwise, which is what the bool converted to an index gives.
  QCOMPARE(o.plan.takeOutWeeks[std::size_t(veli - o.plan.takeOut.begin())], 1);
  QCOMPARE(o.plan.takeOutWeeks[std::size_t(veli == o.plan.takeOut.begin())], 0);
  // Taking Veli out does not clear the week he is still booked for.
  QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(w.doc->todayWeek + 2)).speakerKey, w.veli);
  QCOMPARE(o.result.added, 1);
  QCOMPARE(o.result.updated, 1);
  QCOMPARE(o.result.takenOut, 2);

  const CongregationRecord north = w.Congregation(w.north);
  QCOMPARE(RecordText::Read(north.name), QStringLiteral("Kuzey"));
  QCOMPARE(RecordText::Read(north.hallAddress1), QStringLiteral("Yeni Salon"));
  QCOMPARE(north.circuitKey, w.circuit); // an existing congregation keeps its circuit
  QCOMPARE(north.secretaryKey, w.ali);
  // Veli was Kuzey's talk coordinator, and taking him out clears that office.
  QCOMPARE(north.talkCoordinatorKey, 0); // Veli left the congregation
  const std::uint16_t zekiKey = w.KeyNamed(QStringLiteral("Zeki Tan"));
  QCOMPARE(north.eldersCoordinatorKey, zekiKey);

  // Ali: updated in place, his names and note kept, the rest replaced.
  const SpeakerRecord a = w.Record(w.ali);
  QCOMPARE(RecordText::Read(a.firstName), QStringLiteral("Ali"));
  QCOMPARE(RecordText::Read(a.address1), QStringLiteral("Yeni Sok. 1"));
  QCOMPARE(a.talks.Numbers(), std::vector<int>{8});
  // The package's status byte was 0, so that value replaces Ali's earlier one.
  QCOMPARE(a.status, 0);
  // Phone text at offset 168 lands in the extra record's phone2. The package had no email, so
  // Ali's earlier one is cleared, while his note is not part of the package and stays.
  QCOMPARE(RecordText::Read(w.Extra(w.ali).phone2), QStringLiteral("0555 1"));
  QCOMPARE(RecordText::Read(w.Extra(w.ali).email), QString());
  QCOMPARE(RecordText::Read(w.Extra(w.ali).note), QStringLiteral("eski not"));
  // Veli and Rıza stay, without a congregation.
  QCOMPARE(w.Entry(w.veli).congregationKey, 0);
  QCOMPARE(w.Record(w.riza).congregationKey, 0);
  QCOMPARE(w.Entry(zekiKey).congregationKey, w.north);
  QCOMPARE(RecordText::Read(w.Extra(zekiKey).email), QStringLiteral("zeki@example.org"));

  // Sorted once at the end.
  for (int i = 1; i < w.doc->Speakers().Count(); ++i)
    QVERIFY(w.doc->Collator().compare(w.doc->Speakers().SpeakerName(i - 1, 1),
                                      w.doc->Speakers().SpeakerName(i, 1)) <= 0);

  // His own weeks up to the package's last one are replaced by the
  // package's; later ones stay. Saved at the end.
  w.doc = &w.t.Open();
  CQrDoc &again = *w.doc;
  // The package's last week is today plus 5, so every one of Ali's weeks up to it is replaced: 1
  // and 2 become free, 3 and 5 are taken, 4 stays free. Week 10 lies beyond it and stays taken.
  for (int plus : {1, 2, 4})
    QVERIFY(again.IsAvailable(w.ali, CWeek::OfNumber(w.Today(plus))));
  for (int plus : {3, 5, 10})
    QVERIFY(!again.IsAvailable(w.ali, CWeek::OfNumber(w.Today(plus))));

  // A second import of the same package changes nothing.
  const auto before = DirectoryContents(w.t.dir.path());
  const Outcome second = Import(w, p.bytes);
  QVERIFY(second.result.applied);
  QCOMPARE(second.result.added, 0);
  QCOMPARE(second.result.takenOut, 0);
  QVERIFY(DirectoryContents(w.t.dir.path()) == before);
}

void PackageTest::importAddsANewCongregation() {
  World w;
  // The circuit name matches the existing Doğu circuit, and the new congregation takes that
  // circuit.
  PackageBytes found(QStringLiteral("Batı"), QStringLiteral("Doğu"));
  // Offsets 111, 168 and 324 hold hall address 2, phone 2 and the even-week meeting time.
  found.Text(0, 111, QStringLiteral("İkinci satır"));
  found.Text(0, 168, QStringLiteral("0216 1"));
  found.Text(0, 324, QStringLiteral("18:30"));
  const Outcome o = Import(w, found.bytes);
  QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
  QVERIFY(o.plan.IsNewCongregation());
  QCOMPARE(o.plan.circuitKey, w.circuit);
  QVERIFY(!o.plan.circuitMissing);
  // The position counts from 1, so 0 means the congregation was not created.
  const int pos = w.doc->Congregations().FindCongregationByName(QStringLiteral("Batı"), false,
                                                                CCongregationTable::QuietCheck);
  QVERIFY(pos > 0);
  const CongregationRecord rec = w.Congregation(w.doc->Congregations().EntryAt(pos - 1)->key);
  QCOMPARE(rec.circuitKey, w.circuit);
  QCOMPARE(RecordText::Read(rec.hallAddress2), QStringLiteral("İkinci satır"));
  QCOMPARE(RecordText::Read(rec.phone2), QStringLiteral("0216 1"));
  QCOMPARE(RecordText::Read(rec.meetingTimeEven), QStringLiteral("18:30"));

  // A circuit name the data set does not know leaves circuitKey at 0 and sets circuitMissing.
  const Outcome missing =
      Import(w, PackageBytes(QStringLiteral("Doğu Yaka"), QStringLiteral("Bilinmeyen")).bytes);
  QVERIFY(missing.plan.circuitMissing);
  QCOMPARE(missing.plan.circuitKey, 0);
}

void PackageTest::namesakesAreSelectedAndMoved() {
  World w;
  // Gives Hasan a past talk, so the test can check that his history stays with him after the move.
  SetLocalTalk(*w.doc, w.doc->todayWeek - 3, w.hasan, 4, w.south);
  PackageBytes p(QStringLiteral("Kuzey"));
  p.Talk(p.AddBrother(QStringLiteral("Hasan"), QStringLiteral("Çelik")), 11);
  p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
  // Mehmet already belongs to our congregation, so his row is a namesake that is never selected on
  // its own.
  p.AddBrother(QStringLiteral("Mehmet"), QStringLiteral("Yıldız")); // of our congregation

  // Left out when the user (or --no-namesakes) leaves them out.
  const Outcome left = Import(w, p.bytes, [](const PackagePlan &plan, std::vector<bool> &sel) {
    // The default selection equals Preselection(true). Preselection(false) leaves namesakes out,
    // so Hasan stays where he was.
    QCOMPARE(sel, plan.Preselection(true));
    sel = plan.Preselection(false);
  });
  const PackageRow *row = RowNamed(left, QStringLiteral("Hasan Çelik"));
  QCOMPARE(row->kind, PackageRow::Kind::Namesake);
  QCOMPARE(row->elsewhere, QStringLiteral("Güney"));
  // The row stays preselected even though this selection left it out.
  QVERIFY(row->Preselected());
  QCOMPARE(w.Entry(w.hasan).congregationKey, w.south);
  QCOMPARE(w.SpeakersNamed(QStringLiteral("Hasan Çelik")), 1);
  // A brother of our own congregation is never taken away unasked.
  const PackageRow *ours = RowNamed(left, QStringLiteral("Mehmet Yıldız"));
  QCOMPARE(ours->kind, PackageRow::Kind::Namesake);
  QVERIFY(ours->ours);
  QVERIFY(!ours->Preselected());

  // The default selection moves Hasan into Kuzey and keeps the same record, so no second Hasan
  // appears; Mehmet is not selected and stays.
  const Outcome moved = Import(w, p.bytes);
  QCOMPARE(moved.result.moved, 1);
  QCOMPARE(w.Entry(w.hasan).congregationKey, w.north);
  // His talks become the package's talk 11 alone.
  QCOMPARE(w.Record(w.hasan).talks.Numbers(), std::vector<int>{11});
  QCOMPARE(w.Entry(w.mehmet).congregationKey, w.ours);
  // His history stays his.
  QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(w.doc->todayWeek - 3)).speakerKey, w.hasan);
  QCOMPARE(w.SpeakersNamed(QStringLiteral("Hasan Çelik")), 1);
}

namespace {

std::map<QString, HostileCase> HostileCases() {
  std::map<QString, HostileCase> cases;
  cases["texts longer than the fields here"] = {
      [](World &) {
        // Texts longer than the local fields are cut to fit, not refused. The congregation name
        // goes from 49 to 48 characters and phone 1 loses its last digit. First and last names are
        // cut to 18, address 2 to 39 and the email to 45, while address 1 fits at 40.
        PackageBytes p(QString(49, u'K'), QString(49, u'C'));
        p.Text(0, 152, QStringLiteral("0212 555 12 345"));
        const int r = p.AddBrother(QString(49, u'A'), QString(19, u'B'));
        p.Text(r, 70, QString(40, u'x'));
        p.Text(r, 111, QString(40, u'y'));
        p.Text(r, 200, QString(47, u'e'));
        return p.bytes;
      },
      {},
      [](World &w, const Outcome &o) {
        QCOMPARE(o.plan.name, QString(48, u'K'));
        QCOMPARE(o.package.congregation.phone1, QStringLiteral("0212 555 12 34"));
        const std::uint16_t key = w.KeyNamed(QString(18, u'A') + u' ' + QString(18, u'B'));
        const SpeakerRecord rec = w.Record(key);
        QCOMPARE(RecordText::Read(rec.firstName), QString(18, u'A'));
        QCOMPARE(RecordText::Read(rec.lastName), QString(18, u'B'));
        QCOMPARE(RecordText::Read(rec.address1), QString(40, u'x'));
        QCOMPARE(RecordText::Read(rec.address2), QString(39, u'y'));
        QCOMPARE(RecordText::Read(w.Extra(key).email), QString(45, u'e'));
      }};
  // An empty file and a file one byte short of a record both lack a whole congregation record.
  cases["0 bytes"] = {[](World &) { return QByteArray(); }, QStringLiteral("cemaat kaydı yok"), {}};
  cases["first record cut short"] = {
      [](World &) { return QByteArray(383, 'K'); }, QStringLiteral("cemaat kaydı yok"), {}};
  // A name of spaces and tabs counts as blank.
  cases["blank name"] = {[](World &) { return PackageBytes(QStringLiteral("  \t ")).bytes; },
                         QStringLiteral("cemaat kaydı (kayıt 0) hatalı: cemaatin adı boş"),
                         {}};
  // Every record names a brother, but no data set has room for them all.
  cases["65,536 records"] = {[](World &) {
                               // Each brother's first name is his record number, so no two rows
                               // repeat and all 65,535 of them need a new key.
                               PackageBytes p(QStringLiteral("Kalabalık"));
                               p.bytes.resize(384 * 65536, '\0');
                               for (int r = 1; r < 65536; ++r)
                                 p.Raw(r, 0, QByteArray::number(r));
                               return p.bytes;
                             },
                             QStringLiteral("65535 yeni birader eklenemez"),
                             {}};
  // One record more than 65,536 is refused on its size alone.
  cases["65,537 records"] = {[](World &) {
                               PackageBytes p(QStringLiteral("Kalabalık"));
                               p.bytes.resize(384 * 65537, '\0');
                               return p.bytes;
                             },
                             QStringLiteral("fazla büyük"),
                             {}};
  // 20 brothers cut after 3,940 bytes: nine whole brothers and part of
  // the tenth.
  cases["cut at 3,940 bytes"] = {[](World &) {
                                   PackageBytes p(QStringLiteral("Kuzey"));
                                   p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
                                   p.AddBrother(QStringLiteral("Veli"), QStringLiteral("Demir"));
                                   for (int b = 0; b < 18; ++b)
                                     p.AddBrother(QStringLiteral("Yeni"), QString::number(b));
                                   return p.bytes.left(3940);
                                 },
                                 QStringLiteral("3940 bayt"),
                                 {}};
  cases["random bytes after a good first record"] = {
      [](World &) {
        QByteArray bytes = PackageBytes(QStringLiteral("Kuzey")).bytes;
        // The fixed seed makes the noise the same on every run; the reader must stop at the first
        // brother record after the good congregation.
        QRandomGenerator random(29);
        QByteArray noise(384 * 2600, Qt::Uninitialized);
        // fillRange writes 32-bit words, and 384 * 2600 is a multiple of 4, so the words cover the
        // whole buffer.
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        return bytes + noise;
      },
      QStringLiteral("1. birader kaydı (kayıt 1) hatalı"),
      {}};
  // Raw places bytes as given, so the first name field holds UTF-8 bytes, and the reader refuses
  // them.
  cases["written as UTF-8"] = {[](World &) {
                                 PackageBytes p(QStringLiteral("Kuzey"));
                                 p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
                                 const int r = p.AddBrother(QString(), QString());
                                 p.Raw(r, 0, QStringLiteral("Özgür").toUtf8());
                                 p.Raw(r, 50, QByteArray("Ak"));
                                 return p.bytes;
                               },
                               QStringLiteral("2. birader kaydı (kayıt 2) hatalı: adı alanı UTF-8"),
                               {}};
  cases["circuit name written as UTF-8"] = {
      [](World &) {
        PackageBytes p(QStringLiteral("Kuzey"));
        p.Raw(0, 334, QStringLiteral("Doğu").toUtf8());
        return p.bytes;
      },
      QStringLiteral("cemaat kaydı (kayıt 0) hatalı: çevre adı alanı UTF-8"),
      {}};
  // A 20-character last name fills its 20-byte field and leaves no room for the terminating NUL.
  cases["a text without its NUL"] = {
      [](World &) {
        PackageBytes p(QStringLiteral("Kuzey"));
        p.AddBrother(QStringLiteral("Ali"), QString(20, u'B'));
        return p.bytes;
      },
      QStringLiteral("kayıt 1) hatalı: soyadı alanının sonunu aşıyor"),
      {}};
  // Anything after the first NUL in a text field must be zero; the trailing x is refused.
  cases["bytes after a text's NUL"] = {[](World &) {
                                         PackageBytes p(QStringLiteral("Kuzey"));
                                         p.Raw(0, 152, QByteArray("0212\0\0x", 7));
                                         return p.bytes;
                                       },
                                       QStringLiteral("telefon 1 alanında metnin ardından"),
                                       {}};
  // Byte 330 of a brother record lies in an area that must stay zero.
  cases["a zero area not zero"] = {[](World &) {
                                     PackageBytes p(QStringLiteral("Kuzey"));
                                     p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
                                     const int r = p.AddBrother(QStringLiteral("Veli"),
                                                                QStringLiteral("Demir"));
                                     p.Byte(r, 330, 1);
                                     return p.bytes;
                                   },
                                   QStringLiteral("kayıt 2) hatalı: boş kalması gereken"),
                                   {}};
  // A brother whose first and last names are both only whitespace is refused, and the refusal
  // reports its record number.
  cases["a brother without a name"] = {
      [](World &) {
        PackageBytes p(QStringLiteral("Kuzey"));
        p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
        p.AddBrother(QStringLiteral(" "), QStringLiteral("\t"));
        p.AddBrother(QStringLiteral("Veli"), QString(30, u'D'));
        return p.bytes;
      },
      QStringLiteral("2. birader kaydı (kayıt 2) hatalı: biraderin "
                     "adı ve soyadı boş"),
      {}};
  // A slot without a title here is free: the other coordinator may have
  // titled it.
  cases["a talk without a title here"] = {
      [](World &) {
        // Talk 256 is the last bit of the 32-byte bitmap; it is kept even though this data set has
        // no title for it.
        PackageBytes p(QStringLiteral("Kuzey"));
        p.Talk(p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya")), 256);
        return p.bytes;
      },
      {},
      [](World &w, const Outcome &) {
        QCOMPARE(w.Record(w.ali).talks.Numbers(), std::vector<int>{256});
      }};
  // Weeks 0 and 65,535 and the week two weeks ago are all ignored. Weeks 1 and 2 are cleared, 3 is
  // added, and 10 stays because it lies after the package's last valid week.
  cases["weeks 0 and 65,535"] = {
      [](World &w) {
        PackageBytes p(QStringLiteral("Kuzey"));
        const int r = p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
        p.Week(r, 0, 0);
        p.Week(r, 1, 65535);
        p.Week(r, 2, w.Today(3));
        p.Week(r, 3, w.Today(-2));
        return p.bytes;
      },
      {},
      [](World &w, const Outcome &) {
        std::vector<WeekNumber> weeks;
        for (CWeek week : w.doc->UnavailableWeeks(w.ali))
          weeks.push_back(week.Stored());
        std::sort(weeks.begin(), weeks.end());
        QCOMPARE(weeks, (std::vector<WeekNumber>{w.Today(3), w.Today(10)}));
      }};
  // Every bit set: status becomes 0x20 for suspended only, and localRoles keeps 0x16. The brother
  // takes all three offices of Kuzey.
  cases["status 0xFF"] = {[](World &) {
                            PackageBytes p(QStringLiteral("Kuzey"));
                            const int r =
                                p.AddBrother(QStringLiteral("Zeki"), QStringLiteral("Tan"));
                            p.Byte(r, 312, 0xFF);
                            p.Byte(r, 313, 0xFF);
                            return p.bytes;
                          },
                          {},
                          [](World &w, const Outcome &) {
                            const std::uint16_t key = w.KeyNamed(QStringLiteral("Zeki Tan"));
                            QCOMPARE(w.Record(key).status, 0x20); // suspended; 3 is no status
                            QCOMPARE(w.Record(key).localRoles, 0x16);
                            const CongregationRecord north = w.Congregation(w.north);
                            QCOMPARE(north.eldersCoordinatorKey, key);
                            QCOMPARE(north.talkCoordinatorKey, key);
                            QCOMPARE(north.secretaryKey, key);
                          }};
  cases["names with ../, a tab and %2"] = {
      [](World &) {
        // The tab becomes a space, while "../" and "%2" stay in the names. Only the file name made
        // from the congregation's name replaces the separators.
        PackageBytes p(QStringLiteral("../Kuzey\t%2"));
        p.AddBrother(QStringLiteral("Ali\t"), QStringLiteral("../%2"));
        return p.bytes;
      },
      {},
      [](World &w, const Outcome &o) {
        QCOMPARE(o.plan.name, QStringLiteral("../Kuzey %2"));
        QVERIFY(o.plan.IsNewCongregation());
        QCOMPARE(w.SpeakersNamed(QStringLiteral("Ali ../%2")), 1);
        QCOMPARE(CPackageExport::FileName(o.plan.name), QStringLiteral("___Kuzey %2.c1d"));
      }};
  // Control bytes inside a text become spaces: "T\x1F\x7Fn" gives "T", two spaces and "n". Newline
  // and \x01 in the address give "A B", with nothing left at the end.
  cases["control bytes"] = {[](World &) {
                              PackageBytes p(QStringLiteral("Kuzey"));
                              p.Raw(0, 70, "A\nB\x01");
                              const int r = p.AddBrother(QStringLiteral("Zeki"), QString());
                              p.Raw(r, 50, "T\x1F\x7Fn");
                              return p.bytes;
                            },
                            {},
                            [](World &w, const Outcome &) {
                              QCOMPARE(RecordText::Read(w.Congregation(w.north).hallAddress1),
                                       QStringLiteral("A B"));
                              QCOMPARE(w.SpeakersNamed(QStringLiteral("Zeki T  n")), 1);
                            }};
  // The package names our congregation in other case, and that is refused.
  cases["our own congregation"] = {
      [](World &) { return PackageBytes(QStringLiteral("MERKEZ")).bytes; },
      QStringLiteral("kendi cemaatimiz"),
      {}};
  // Hasan of Güney is the only namesake, so he is moved into the new congregation and not added.
  cases["namesake elsewhere"] = {[](World &) {
                                   PackageBytes p(QStringLiteral("Yeni"));
                                   p.AddBrother(QStringLiteral("Hasan"), QStringLiteral("Çelik"));
                                   return p.bytes;
                                 },
                                 {},
                                 [](World &w, const Outcome &o) {
                                   QCOMPARE(o.result.added, 0);
                                   QCOMPARE(o.result.moved, 1);
                                   QCOMPARE(w.SpeakersNamed(QStringLiteral("Hasan Çelik")), 1);
                                   QCOMPARE(w.doc->Congregations().CongregationNameByKey(
                                                w.Entry(w.hasan).congregationKey, false),
                                            QStringLiteral("Yeni"));
                                 }};
  // Names match without regard to case, including the dotted capital İ, so all three rows update
  // Kuzey's brothers. Nobody is taken out, and Ali's talks become talk 20.
  cases["names differing only in case"] = {
      [](World &) {
        PackageBytes p(QStringLiteral("kuzey"));
        p.Talk(p.AddBrother(QStringLiteral("ALİ"), QStringLiteral("KAYA")), 20);
        p.AddBrother(QStringLiteral("veli"), QStringLiteral("demir"));
        p.AddBrother(QStringLiteral("Rıza"), QStringLiteral("BOŞ"));
        return p.bytes;
      },
      {},
      [](World &w, const Outcome &o) {
        QCOMPARE(o.result.updated, 3);
        QCOMPARE(o.result.added, 0);
        QCOMPARE(o.result.takenOut, 0);
        QCOMPARE(w.Record(w.ali).talks.Numbers(), std::vector<int>{20});
      }};
  // A name that differs only in case from an earlier row is marked Repeated, and only the first
  // row is added.
  cases["the same brother twice"] = {[](World &) {
                                       PackageBytes p(QStringLiteral("Kuzey"));
                                       p.AddBrother(QStringLiteral("Zeki"), QStringLiteral("Tan"));
                                       p.AddBrother(QStringLiteral("ZEKİ"), QStringLiteral("tan"));
                                       return p.bytes;
                                     },
                                     {},
                                     [](World &w, const Outcome &o) {
                                       QCOMPARE(o.plan.rows[1].kind, PackageRow::Kind::Repeated);
                                       QCOMPARE(o.result.added, 1);
                                       QCOMPARE(w.SpeakersNamed(QStringLiteral("Zeki Tan")), 1);
                                     }};
  cases["a record cut short at the end"] = {[](World &) {
                                              PackageBytes p(QStringLiteral("Kuzey"));
                                              p.AddBrother(QStringLiteral("Ali"),
                                                           QStringLiteral("Kaya"));
                                              // One brother record is followed by 100 stray bytes,
                                              // so the length is no whole multiple of the record
                                              // size.
                                              return p.bytes + QByteArray(100, 'x');
                                            },
                                            QStringLiteral("tam katı değil"),
                                            {}};
  return cases;
}

} // namespace

void PackageTest::hostilePackages_data() {
  QTest::addColumn<QString>("name");
  // One data row per case; std::map gives them in name order.
  for (const auto &[name, c] : HostileCases())
    QTest::newRow(qPrintable(name)) << name;
}

void PackageTest::hostilePackages() {
  QFETCH(QString, name);
  // The cases are built again for each row, and each row gets a fresh World.
  const HostileCase c = HostileCases().at(name);
  World w;
  const QByteArray bytes = c.build(w);
  // The snapshot comes after build, because build may read from the world.
  const auto before = DirectoryContents(w.t.dir.path());
  const Outcome o = Import(w, bytes);
  if (!c.refusal.isEmpty()) {
    QVERIFY2(o.error.contains(c.refusal), qPrintable(o.error));
    QVERIFY(!o.result.applied);
    QVERIFY(DirectoryContents(w.t.dir.path()) == before);
    return;
  }
  QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
  QVERIFY(o.result.applied);
  c.check(w, o);
}

// With blackout.dat read-only, the import writes speakers.dat and history.dat and then fails on
// the last file. Every file must then be restored, and the document must show them again.
void PackageTest::failureHalfwayPutsEveryFileBack() {
  World w;
  // Moving Hasan saves history.dat; Zeki is appended to speakers.dat.
  SetLocalTalk(*w.doc, w.doc->todayWeek - 3, w.hasan, 4, w.south);
  // Saves the weeks first, so history.dat on disk already holds Hasan's talk before the snapshot
  // is taken.
  QVERIFY(w.doc->SaveWeeks());
  PackageBytes p(QStringLiteral("Kuzey"));
  p.Week(p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya")), 0, w.Today(4));
  p.AddBrother(QStringLiteral("Zeki"), QStringLiteral("Tan"));
  p.Talk(p.AddBrother(QStringLiteral("Hasan"), QStringLiteral("Çelik")), 30);
  // blackout.dat is written last, after every record.
  const QString blackout = w.t.Path(QStringLiteral("blackout.dat"));
  QVERIFY(QFile::setPermissions(blackout, QFile::ReadOwner));
  const auto before = DirectoryContents(w.t.dir.path());
  w.t.prompter.Expect(QStringLiteral("güncellenemedi"));
  // Selects every row, including the namesake Hasan, so that each kind of change is written before
  // the failure.
  const Outcome o = Import(w, p.bytes, [](const PackagePlan &plan, std::vector<bool> &sel) {
    sel.assign(plan.rows.size(), true);
  });
  QVERIFY(!o.result.applied);
  QVERIFY(w.t.prompter.AllAnswered());
  // Exactly one message reports the failure.
  QCOMPARE(w.t.prompter.shown.size(), 1);
  QVERIFY(DirectoryContents(w.t.dir.path()) == before);
  // The document shows the files again.
  QCOMPARE(w.Entry(w.veli).congregationKey, w.north);
  QCOMPARE(w.Entry(w.hasan).congregationKey, w.south);
  QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(w.doc->todayWeek - 3)).speakerCongregationKey, w.south);
  QCOMPARE(w.SpeakersNamed(QStringLiteral("Zeki Tan")), 0);
  QVERIFY(w.doc->IsAvailable(w.ali, CWeek::OfNumber(w.Today(4))));
  // The restored availability matches the files, so nothing is left waiting to be saved.
  QVERIFY(!w.doc->availabilityDirty);
}

void PackageTest::planIsRefusedWhenKeysWouldNotFit() {
  // speakers.dat holds 256-byte records, with key k at offset k * 256 and record 0 left zero. Keys
  // 1 to 65534 give 65,534 speakers, and just one key stays free.
  TestDocument t;
  // Every key but one is taken.
  QByteArray speakers(256 * 65535, '\0');
  for (int key = 1; key < 65535; ++key) {
    SpeakerRecord rec = Brother(std::uint16_t(key), QStringLiteral("B"), QString::number(key));
    std::memcpy(speakers.data() + key * 256, &rec, sizeof rec);
  }
  QVERIFY(WriteFile(t.Path(QStringLiteral("speakers.dat")), speakers));
  CQrDoc &doc = t.Open();
  QCOMPARE(doc.Speakers().Count(), 65534);
  PackageBytes p(QStringLiteral("Yeni"));
  p.AddBrother(QStringLiteral("Bir"), QStringLiteral("Kişi"));
  Package package;
  QString error;
  QVERIFY(CPackageReader::Parse(p.bytes, package, &error));
  const PackagePlan one = CPackagePlanner::Plan(doc, package);
  // One new brother fits into the free key, so the selection passes.
  QVERIFY(CPackagePlanner::CheckSelection(doc, one, one.Preselection()).isEmpty());
  p.AddBrother(QStringLiteral("İki"), QStringLiteral("Kişi"));
  QVERIFY(CPackageReader::Parse(p.bytes, package, &error));
  const PackagePlan plan = CPackagePlanner::Plan(doc, package);
  // Two new brothers cannot both get a key, and the message gives their count.
  QVERIFY(CPackagePlanner::CheckSelection(doc, plan, plan.Preselection())
              .contains(QStringLiteral("2 yeni birader eklenemez")));
  // Left unselected, the second one no longer needs a key.
  QVERIFY(CPackagePlanner::CheckSelection(doc, plan, {true, false}).isEmpty());
  // Apply makes the same check itself and refuses the whole selection.
  QVERIFY(!CPackageImport(doc, package, plan).Apply(plan.Preselection()).applied);
}

QUORIL_TEST_GUILESS_MAIN(PackageTest)
#include "test_package.moc"
