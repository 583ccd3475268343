/*
 * Tests the CSV exchange of brothers and congregations. CCsvPlanner::Plan parses a file's bytes
 * against an open document into a CsvPlan, which holds either a refusal or the taken rows with
 * their actions plus the bad rows. CCsvImport applies such a plan, and CCsvExport::Build writes
 * the document back as bytes. The helpers turn a plan into short "line:word" strings, so each data
 * row can state its expected outcome as text. World prepares a document where two congregations of
 * one circuit each hold a brother of the same name, and several tests export what they imported
 * and plan it again, expecting no change.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"

#include <QFile>
#include <QTest>

using namespace PlanningData;

namespace {

// Prefixes the byte-order mark and the header of the given kind, so test rows can be written as
// bare bytes and still be recognised as that kind.
QByteArray Csv(CsvKind kind, const QByteArray &rows) {
  return CsvFile::Bom() + CsvFile::Line(CsvColumns::Header(kind)) + rows;
}

// "line:problem" of every bad row, in line order.
QString BadRows(const CsvPlan &plan) {
  // Joined by spaces; a plan without bad rows gives an empty string, which is how the data rows
  // say "none".
  QStringList out;
  for (const CsvBadRow &bad : plan.bad)
    out << QStringLiteral("%1:%2").arg(bad.line).arg(bad.ProblemName());
  return out.join(u' ');
}

// "line:action" of every row taken.
QString Rows(const CsvPlan &plan) {
  // Same breaks out of the switch to the final return, so every action, Same included, gets a
  // name.
  const auto name = [](CsvPlanRow::Action action) {
    switch (action) {
    case CsvPlanRow::Action::Add:
      return QStringLiteral("add");
    case CsvPlanRow::Action::Change:
      return QStringLiteral("change");
    case CsvPlanRow::Action::Same:
      break;
    }
    return QStringLiteral("same");
  };
  QStringList out;
  for (const CsvPlanRow &row : plan.rows)
    out << QStringLiteral("%1:%2").arg(row.line).arg(name(row.action));
  return out.join(u' ');
}

// Our congregation's circuit, two congregations and a brother in each.
struct World {
  // Owns the open document; doc points into it and stays valid only as long as the World does.
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Keys returned when the records are added; they stay zero until the constructor sets them.
  std::uint16_t north = 0, ali = 0;

  // The two brothers share first and last name but belong to different congregations, with talk 5
  // in the first and talk 6 in the second, so the tests can tell which one a row reached.
  World() {
    CQrDoc &d = t.Open();
    doc = &d;
    const std::uint16_t east = AddCircuit(d, QStringLiteral("Doğu"));
    d.Circuits().SaveCircuits();
    north = AddCongregation(d, QStringLiteral("Kuzey"), east);
    const std::uint16_t centre = AddCongregation(d, QStringLiteral("Merkez"), east);
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {5}, 2,
                     QStringLiteral("ali@example.org"));
    AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), centre, {6});
  }

  // Wraps the rows in the header of the same kind before planning.
  CsvPlan Plan(CsvKind kind, const QByteArray &rows) const {
    return CCsvPlanner::Plan(*doc, kind, Csv(kind, rows));
  }
};

} // namespace

class CsvTest : public QObject {
  Q_OBJECT
private slots:
  void badRows_data();
  void badRows();
  void refusedFiles_data();
  void refusedFiles();
  void semicolonsAsSpreadsheetsSaveThem();
  void formulaCellsAreGuarded_data();
  void formulaCellsAreGuarded();
  void guardedCellsRoundTrip();
  void importIntoEmptyDirectoryThenNothingChanges();
  void matchWithinCongregationKeepsWhatFileLacks();
  void failedWritePutsEveryFileBack();
  void textsKeepTheirColumns_data();
  void textsKeepTheirColumns();
};

void CsvTest::badRows_data() {
  QTest::addColumn<bool>("brothers");
  QTest::addColumn<QByteArray>("rows");
  QTest::addColumn<QString>("bad");
  QTest::addColumn<QString>("taken");
  // Brothers: Ad, Soyad, Cemaat, Telefon 1-3, E-posta, Adres 1, Adres 2, Görev, Konuşmalar.
  QTest::newRow("code page") << true
                             << QByteArray("Veli,Li \xe6\x9d\x8e,Kuzey,,,,,,,,\r\n"
                                           "Veli,Şen,Kuzey,,,,,,,,\r\n")
                             << "2:codePage"
                             << "3:add";
  // The two names differ by one character, so the first-name field holds at most 19 characters.
  QTest::newRow("name longer than its field")
      << true
      << QByteArray("Abdurrahmanmehmetal,Tan,Kuzey,,,,,,,,\r\n"   // 19: fits
                    "Abdurrahmanmehmetali,Tan,Kuzey,,,,,,,,\r\n") // 20
      << "3:tooLong"
      << "2:add";
  // Forty characters of address are taken, while the second row's forty-eight-character e-mail is
  // rejected.
  QTest::newRow("address fills its field, e-mail too long")
      << true
      << QByteArray("Veli,Tan,Kuzey,,,,," + QByteArray(40, 'a') + ",,,\r\n" + "Veli,Er,Kuzey,,,," +
                    QByteArray(48, 'e') + ",,,,\r\n")
      << "3:tooLong"
      << "2:add";
  // Talk numbers may be separated by commas, spaces or semicolons, and 256 is accepted; 257, 0 and
  // a number with a letter each mark their row as bad.
  QTest::newRow("talks outside 1-256") << true
                                       << QByteArray("Veli,Tan,Kuzey,,,,,,,,\"1, 256;12\"\r\n"
                                                     "Veli,Er,Kuzey,,,,,,,,12 257\r\n"
                                                     "Veli,Ak,Kuzey,,,,,,,,0\r\n"
                                                     "Veli,Su,Kuzey,,,,,,,,12a\r\n")
                                       << "3:talk 4:talk 5:talk"
                                       << "2:add";
  // A congregation that does not exist is an error, while an empty congregation cell is taken.
  QTest::newRow("congregation missing")
      << true << QByteArray("Veli,Tan,Yok,,,,,,,,\r\nVeli,Er,,,,,,,,,\r\n") << "2:noCongregation"
      << "3:add";
  QTest::newRow("quotes and commas inside fields")
      << true << QByteArray("\"Ali \"\"Hoca\"\"\",Kaya,Kuzey,,,,,\"Atatürk Cd., No 5\",,,\r\n")
      << ""
      << "2:add";
  QTest::newRow("line break inside a field")
      << true
      << QByteArray("Veli,Tan,Kuzey,,,,,\"Atatürk Cd.\r\nNo 5\",,,\r\nVeli,Er,Kuzey,,,,,,,,\r\n")
      << "2:controlChars"
      << "4:add";
  // Three different faults, one per row: an unknown rank, an empty first name and a row of only
  // three cells, so nothing is taken.
  QTest::newRow("rank, missing name, short row")
      << true << QByteArray("Veli,Tan,Kuzey,,,,,,,Öncü,\r\n,Er,Kuzey,,,,,,,,\r\nVeli,Ak,Kuzey\r\n")
      << "2:rank 3:noName 4:columns"
      << "";
  QTest::newRow("same brother twice, matched ignoring case")
      << true << QByteArray("ALİ,KAYA,kuzey,,,,,,,İhtiyar,5\r\nAli,Kaya,Kuzey,,,,,,,,\r\n")
      << "3:repeated"
      << "2:change";
  // Congregations: Cemaat, Çevre, Salon 1-2, Telefon 1-2, Tek günü, saati, Çift günü, saati,
  // three coordinators.
  QTest::newRow("weekdays")
      << false << QByteArray("Batı,,,,,,salı,10:00,,,,,\r\nDoğu,,,,,,Pazartes,10:00,Pazar,,,,\r\n")
      << "3:weekday"
      << "2:add";
  // Fifty characters are too long for a congregation's name, and a coordinator needs more than one
  // word.
  QTest::newRow("congregation name too long, coordinator of one word")
      << false << QByteArray(QByteArray(50, 'C') + ",,,,,,,,,,,,\r\nBatı,,,,,,,,,,Ahmet,,\r\n")
      << "2:tooLong 3:personName"
      << "";
  // An empty line and a line of empty cells are skipped without being reported, and extra empty
  // cells after the last column do not make a row bad.
  QTest::newRow("blank lines and trailing empty cells")
      << false << QByteArray("\r\n,,,,,,,,,,,,\r\nBatı,,,,,,,,,,,,,,\r\n") << ""
      << "4:add";
}

// Every data row must be planned, not refused, and each bad row's message must begin with its own
// line number.
void CsvTest::badRows() {
  QFETCH(bool, brothers);
  QFETCH(QByteArray, rows);
  World w;
  const CsvPlan plan = w.Plan(brothers ? CsvKind::Brothers : CsvKind::Congregations, rows);
  QVERIFY2(plan.refusal.isEmpty(), qPrintable(plan.refusal));
  QTEST(BadRows(plan), "bad");
  QTEST(Rows(plan), "taken");
  for (const CsvBadRow &bad : plan.bad)
    QVERIFY(bad.Message().startsWith(QStringLiteral("%1. satır").arg(bad.line)));
}

// reason is a part of the refusal text that each case must contain.
void CsvTest::refusedFiles_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  const QByteArray row = "Veli,Tan,Kuzey,,,,,,,,\r\n";
  // A file holding only a byte-order mark counts as empty.
  QTest::newRow("empty") << QByteArray() << "boş";
  QTest::newRow("byte-order mark only") << CsvFile::Bom() << "boş";
  QTest::newRow("another program's columns")
      << QByteArray("Name,E-mail,Phone\r\nVeli Tan,v@example.org,555\r\n") << "tanınmıyor";
  // A valid congregations file is refused when a brothers file is asked for.
  QTest::newRow("congregations file")
      << Csv(CsvKind::Congregations, "Batı,,,,,,,,,,,,\r\n") << "cemaatler dosyası";
  // A stray or unclosed quote refuses the whole file and names the line of the record it sits in.
  QTest::newRow("stray quote") << Csv(CsvKind::Brothers, row + "Veli,Ka\"ya,Kuzey,,,,,,,,\r\n")
                               << "3. satır";
  QTest::newRow("unclosed quote") << Csv(CsvKind::Brothers, "\"Veli,Tan,Kuzey,,,,,,,,\r\n")
                                  << "2. satır";
  // The literal is split in two so the hex escape ends before the following letter; a byte that is
  // not valid UTF-8 refuses the file.
  QTest::newRow("not UTF-8") << Csv(CsvKind::Brothers, "Veli,\xde"
                                                       "en,Kuzey,,,,,,,,\r\n")
                             << "UTF-8";
}

// A refused file is never applied, and nothing on disk changes.
void CsvTest::refusedFiles() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  World w;
  const auto before = DirectoryContents(w.t.dir.path());
  // Planned directly rather than through World::Plan, so no header or byte-order mark is added.
  const CsvPlan plan = CCsvPlanner::Plan(*w.doc, CsvKind::Brothers, bytes);
  QVERIFY2(plan.refusal.contains(reason), qPrintable(plan.refusal));
  QVERIFY(plan.rows.empty() && !plan.HasChanges());
  // Applying a refused plan hands its refusal on unchanged.
  const CsvImportResult result = CCsvImport(*w.doc, plan).Apply();
  QVERIFY(!result.applied);
  QCOMPARE(result.refusal, plan.refusal);
  QVERIFY(DirectoryContents(w.t.dir.path()) == before);
}

// A spreadsheet set to Turkish saves with semicolons; commas inside the
// cells stay text.
void CsvTest::semicolonsAsSpreadsheetsSaveThem() {
  World w;
  // No byte-order mark and semicolons as separators; the separator is taken from the file itself,
  // so the comma in the address stays inside its cell.
  const CsvPlan plan = CCsvPlanner::Plan(
      *w.doc, CsvKind::Brothers,
      "Ad;Soyad;Cemaat;Telefon 1;Telefon 2;Telefon 3;E-posta;Adres 1;Adres 2;Görev;Konuşmalar\r\n"
      "Veli;Tan;Kuzey;;;;;Cd. 5, Bornova;;;12 45\r\n");
  QVERIFY2(plan.refusal.isEmpty(), qPrintable(plan.refusal));
  QCOMPARE(Rows(plan), QStringLiteral("2:add"));
  QCOMPARE(plan.brothers.front().address1, QStringLiteral("Cd. 5, Bornova"));
}

// A cell a spreadsheet would run as a formula is written after an
// apostrophe, as is a cell that starts with one; reading drops one.
void CsvTest::formulaCellsAreGuarded_data() {
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QByteArray>("written");
  // Only the first character decides: a leading =, +, - or @ gets an apostrophe, as does a leading
  // apostrophe, while the same signs inside a cell, plain digits and the empty cell are only
  // quoted.
  QTest::newRow("=") << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
  QTest::newRow("+") << "+90 555 1" << QByteArray("\"'+90 555 1\"");
  QTest::newRow("-") << "-2+3" << QByteArray("\"'-2+3\"");
  QTest::newRow("@") << "@SUM(A1)" << QByteArray("\"'@SUM(A1)\"");
  QTest::newRow("apostrophe") << "'s Gravenhage" << QByteArray("\"''s Gravenhage\"");
  // Two apostrophes are written as three; reading drops one and gives the two back.
  QTest::newRow("two apostrophes") << "''" << QByteArray("\"'''\"");
  QTest::newRow("plain") << "0212 555" << QByteArray("\"0212 555\"");
  QTest::newRow("inside") << "a=b+c" << QByteArray("\"a=b+c\"");
  QTest::newRow("empty") << "" << QByteArray("\"\"");
}

void CsvTest::formulaCellsAreGuarded() {
  QFETCH(QString, cell);
  QFETCH(QByteArray, written);
  // The second cell shows where the first one ends and that the line ends with CR LF.
  const QByteArray line = CsvFile::Line({cell, QStringLiteral("x")});
  QCOMPARE(line, written + ",\"x\"\r\n");
  std::vector<CsvRecord> records;
  QString error;
  QVERIFY(CsvFile::Parse(line, records, &error));
  QCOMPARE(records.size(), std::size_t(1));
  // Parsing drops the added apostrophe, so the original cell comes back.
  QCOMPARE(records[0].fields.value(0), cell);
}

// Through both importers and the export: the stored texts come back
// exactly, and a file saved by a spreadsheet with the apostrophe kept
// reads the same.
void CsvTest::guardedCellsRoundTrip() {
  TestDocument t;
  CQrDoc &doc = t.Open();
  // As a spreadsheet keeps them, with an apostrophe before a formula and one before plain text;
  // reading drops both.
  const QByteArray congregations =
      Csv(CsvKind::Congregations, "Batı,,'=1+1,'Çınar,'+90 232 1,,,,,,,,\r\n");
  CsvPlan plan = CCsvPlanner::Plan(doc, CsvKind::Congregations, congregations);
  QVERIFY2(plan.refusal.isEmpty() && plan.bad.empty(), qPrintable(BadRows(plan)));
  // The congregation is imported first, so the brothers file below can name Batı in a fresh
  // document.
  QVERIFY(CCsvImport(doc, plan).Apply().applied);
  CongregationRecord rec;
  QVERIFY(doc.Congregations().ReadCongregation(0, rec) != 0);
  QCOMPARE(RecordText::Read(rec.hallAddress1), QStringLiteral("=1+1"));
  QCOMPARE(RecordText::Read(rec.hallAddress2), QStringLiteral("Çınar"));
  QCOMPARE(RecordText::Read(rec.phone1), QStringLiteral("+90 232 1"));

  const QByteArray brothers = Csv(CsvKind::Brothers, "Veli,Tan,Batı,'+90 555 1,,,,'=A1,,,\r\n");
  plan = CCsvPlanner::Plan(doc, CsvKind::Brothers, brothers);
  QVERIFY(CCsvImport(doc, plan).Apply().applied);
  // The export guards only the cells that need it: the brother's phone and first address keep an
  // apostrophe, and in the congregations export Çınar goes out without one.
  const QByteArray exported = CCsvExport::Build(doc, CsvKind::Brothers);
  QVERIFY(exported.contains("\"'+90 555 1\""));
  QVERIFY(exported.contains("\"'=A1\""));
  const QByteArray places = CCsvExport::Build(doc, CsvKind::Congregations);
  QVERIFY(places.contains("\"'=1+1\",\"Çınar\",\"'+90 232 1\""));
  // Planning the exported files again finds their single row the same, so export followed by
  // import changes nothing.
  for (const auto &[kind, bytes] :
       {std::pair{CsvKind::Congregations, places}, std::pair{CsvKind::Brothers, exported}}) {
    plan = CCsvPlanner::Plan(doc, kind, bytes);
    QVERIFY(!plan.HasChanges());
    QCOMPARE(plan.Count(CsvPlanRow::Action::Same), 1);
  }
}

// The congregations file first: its new circuit and the coordinator it
// names are created; the brothers file then fills in that coordinator.
// Importing both again changes nothing.
void CsvTest::importIntoEmptyDirectoryThenNothingChanges() {
  TestDocument t;
  CQrDoc &doc = t.Open();
  const QByteArray congregations =
      Csv(CsvKind::Congregations, "Batı,Ege,\"Çınar Sk. 3, Bornova\",,0232 "
                                  "111,,Cumartesi,18:30,Pazar,10:00,,Veli Can,Veli Can\r\n");
  // As the export writes it: every field quoted.
  const QByteArray brothers =
      Csv(CsvKind::Brothers,
          CsvFile::Line({"Veli", "Can", "Batı", "0555 1", "", "", "v@example.org", "Çınar Sk.", "",
                         "İhtiyar", "12 45 101"}) +
              CsvFile::Line({"Cem", "Er", "Batı", "", "", "", "", "", "", "Hizmet Görevlisi", ""}));
  // The congregations plan lists the unknown circuit and the coordinator brother it will create,
  // named with his congregation in brackets.
  CsvPlan plan = CCsvPlanner::Plan(doc, CsvKind::Congregations, congregations);
  QCOMPARE(plan.newCircuits, QStringList{QStringLiteral("Ege")});
  QCOMPARE(plan.newBrothers, QStringList{QStringLiteral("Veli Can (Batı)")});
  // Two coordinator cells name the same person, yet only one brother is created.
  CsvImportResult result = CCsvImport(doc, plan).Apply();
  QVERIFY(result.applied);
  QCOMPARE(result.brothersAdded, 1);
  CongregationRecord rec;
  QVERIFY(doc.Congregations().ReadCongregation(0, rec) != 0);
  QCOMPARE(RecordText::Read(rec.hallAddress1), QStringLiteral("Çınar Sk. 3, Bornova"));
  QCOMPARE(int(rec.meetingDayOdd), 6);  // Saturday
  QCOMPARE(int(rec.meetingDayEven), 0); // Sunday
  QCOMPARE(doc.Circuits().CircuitNameByKey(rec.circuitKey), QStringLiteral("Ege"));
  // The empty elders' coordinator cell leaves its key at zero, while the talk coordinator and the
  // secretary share the created brother's key.
  QCOMPARE(int(rec.eldersCoordinatorKey), 0);
  QVERIFY(rec.talkCoordinatorKey != 0);
  QCOMPARE(rec.secretaryKey, rec.talkCoordinatorKey);

  // The coordinator already exists from the congregations import, so his row is a change that
  // fills in his details, and the second row is added.
  plan = CCsvPlanner::Plan(doc, CsvKind::Brothers, brothers);
  QCOMPARE(Rows(plan), QStringLiteral("2:change 3:add"));
  QVERIFY(CCsvImport(doc, plan).Apply().applied);
  const SpeakerIndexEntry &veli =
      doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(rec.talkCoordinatorKey));
  // The talks come from "12 45 101", and the rank cell sets the Elder flag.
  QCOMPARE(veli.talks.Numbers(), (std::vector<int>{12, 45, 101}));
  QVERIFY(veli.flags & SpeakerFlags::Elder);
  QCOMPARE(doc.Speakers().Count(), 2);

  // Both files again: every row is Same. The final comparison holds byte for byte because the
  // brothers input was built with CsvFile::Line, which quotes every field as the export does.
  for (const auto &[kind, bytes] :
       {std::pair{CsvKind::Congregations, congregations}, std::pair{CsvKind::Brothers, brothers}}) {
    plan = CCsvPlanner::Plan(doc, kind, bytes);
    QVERIFY(!plan.HasChanges());
    QCOMPARE(plan.Count(CsvPlanRow::Action::Same), int(plan.rows.size()));
  }
  // What the export writes is what was read.
  QCOMPARE(CCsvExport::Build(doc, CsvKind::Brothers), brothers);
}

// A brother is matched within the congregation the row names; his note,
// roles and suspension stay; the namesake elsewhere is not touched.
void CsvTest::matchWithinCongregationKeepsWhatFileLacks() {
  World w;
  CQrDoc &doc = *w.doc;
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(w.ali);
  SpeakerRecord rec;
  QVERIFY(speakers.ReadSpeaker(i, rec) != 0);
  // Roles, suspension and a note are set here and must survive the import.
  rec.localRoles = 0x06;
  rec.status |= SpeakerFlags::Suspended;
  SpeakerExtraRecord extra{};
  RecordText::Write(extra.email, QStringLiteral("ali@example.org"));
  RecordText::Write(extra.note, QStringLiteral("Cuma akşamları"));
  QVERIFY(doc.UpdateSpeaker(i, rec, extra));
  // The row names Kuzey and repeats the stored e-mail, so it matches the brother there; only the
  // phone and the talks differ, and only those headers are listed as changes.
  const CsvPlan plan =
      w.Plan(CsvKind::Brothers, "Ali,Kaya,Kuzey,0555 2,,,ali@example.org,,,İhtiyar,5 7\r\n");
  QCOMPARE(Rows(plan), QStringLiteral("2:change"));
  QCOMPARE(plan.rows[0].key, w.ali);
  QCOMPARE(plan.rows[0].changes,
           QStringList({QStringLiteral("Telefon 1"), QStringLiteral("Konuşmalar")}));
  QVERIFY(CCsvImport(doc, plan).Apply().applied);
  QVERIFY(speakers.ReadSpeaker(speakers.SpeakerIndexOfKey(w.ali), rec) != 0);
  QCOMPARE(RecordText::Read(rec.phone1), QStringLiteral("0555 2"));
  QCOMPARE(int(rec.localRoles), 0x06);
  QVERIFY(rec.status & SpeakerFlags::Suspended);
  QVERIFY(doc.ReadExtraRecord(rec.extraRecord, w.ali, extra));
  QCOMPARE(RecordText::Read(extra.note), QStringLiteral("Cuma akşamları"));
  // Exactly one other entry still holds talk 6 alone, so the namesake in the other congregation
  // kept his talks.
  int namesakes = 0;
  for (const SpeakerIndexEntry &entry : speakers.Entries())
    namesakes += entry.key != w.ali && entry.talks.Numbers() == std::vector<int>{6};
  QCOMPARE(namesakes, 1);
}

void CsvTest::failedWritePutsEveryFileBack() {
  World w;
  // The first row is written to speakers.dat, the second needs xtend.dat.
  const CsvPlan plan = w.Plan(CsvKind::Brothers, "Veli,Tan,Kuzey,,,,,,,,\r\n"
                                                 "Cem,Er,Kuzey,,,,c@example.org,,,,\r\n");
  QCOMPARE(Rows(plan), QStringLiteral("2:add 3:add"));
  // Read-only for the owner, so writing xtend.dat fails after the first row has already gone to
  // speakers.dat.
  QVERIFY(QFile::setPermissions(w.t.Path(QStringLiteral("xtend.dat")), QFile::ReadOwner));
  // Taken after the permission change, so only the import's effect is compared.
  const auto before = DirectoryContents(w.t.dir.path());
  const int count = w.doc->Speakers().Count();
  // The failure must reach the prompter with xtend.dat named, and the prompt must be answered.
  w.t.prompter.Expect(QStringLiteral("xtend.dat"));
  QVERIFY(!CCsvImport(*w.doc, plan).Apply().applied);
  QVERIFY(w.t.prompter.AllAnswered());
  // Every file is back as it was, and the brother the first row added is gone from the table.
  QVERIFY(DirectoryContents(w.t.dir.path()) == before);
  QCOMPARE(w.doc->Speakers().Count(), count);
}

// Each text of a congregation and of a brother is read from its own
// column, stored in its own field, written back under its own header and,
// changed alone, named alone among the changes.
void CsvTest::textsKeepTheirColumns_data() {
  // header is written as given and row is the only data row. stored lists the record's texts in
  // the order the test reads them. changeable lists the column indices that a single changed value
  // must name alone.
  QTest::addColumn<bool>("brothers");
  QTest::addColumn<QStringList>("header");
  QTest::addColumn<QStringList>("row");
  QTest::addColumn<QStringList>("stored");
  QTest::addColumn<QList<int>>("changeable");
  // The weekday columns, 6 and 8, and the empty coordinator columns are left out of changeable.
  QTest::newRow("congregations") << false
                                 << QStringList{"Cemaat",
                                                "Çevre",
                                                "Salon Adresi 1",
                                                "Salon Adresi 2",
                                                "Telefon 1",
                                                "Telefon 2",
                                                "Tek Yıllar Günü",
                                                "Tek Yıllar Saati",
                                                "Çift Yıllar Günü",
                                                "Çift Yıllar Saati",
                                                "İhtiyarlar Kurulu Koordinatörü",
                                                "Umumi Konuşma Koordinatörü",
                                                "Yazman"}
                                 << QStringList{"Batı",   "",       "Adres bir", "Adres iki",
                                                "0232 1", "0232 2", "Salı",      "18:30",
                                                "Pazar",  "10:00",  "",          "",
                                                ""}
                                 << QStringList{"Batı",   "Adres bir", "Adres iki", "0232 1",
                                                "0232 2", "18:30",     "10:00"}
                                 << QList<int>{2, 3, 4, 5, 7, 9};
  // The congregation, rank and talks cells are left empty, so only texts are stored.
  QTest::newRow("brothers") << true
                            << QStringList{"Ad",        "Soyad",     "Cemaat",    "Telefon 1",
                                           "Telefon 2", "Telefon 3", "E-posta",   "Adres 1",
                                           "Adres 2",   "Görev",     "Konuşmalar"}
                            << QStringList{"Veli",      "Can",    "",        "0555 1",
                                           "0555 2",    "0555 3", "v@e.org", "Adres bir",
                                           "Adres iki", "",       ""}
                            << QStringList{"Veli",   "Can",    "Adres bir", "Adres iki",
                                           "0555 1", "0555 2", "0555 3",    "v@e.org"}
                            << QList<int>{3, 4, 5, 6, 7, 8};
}

void CsvTest::textsKeepTheirColumns() {
  QFETCH(bool, brothers);
  QFETCH(QStringList, header);
  QFETCH(QStringList, row);
  QFETCH(QStringList, stored);
  QFETCH(QList<int>, changeable);
  const CsvKind kind = brothers ? CsvKind::Brothers : CsvKind::Congregations;
  // Uses the row's own header rather than CsvColumns::Header, so the export comparison below also
  // checks the header text.
  const auto file = [&header](const QStringList &cells) {
    return CsvFile::Bom() + CsvFile::Line(header) + CsvFile::Line(cells);
  };
  // A fresh document, so the imported record is at index 0.
  TestDocument t;
  CQrDoc &doc = t.Open();
  CsvPlan plan = CCsvPlanner::Plan(doc, kind, file(row));
  QVERIFY2(plan.refusal.isEmpty() && plan.bad.empty(), qPrintable(BadRows(plan)));
  QVERIFY(CCsvImport(doc, plan).Apply().applied);
  QStringList texts;
  if (brothers) {
    SpeakerRecord rec;
    QVERIFY(doc.Speakers().ReadSpeaker(0, rec) != 0);
    SpeakerExtraRecord extra;
    QVERIFY(doc.ReadExtraRecord(rec.extraRecord, rec.key, extra));
    texts = QStringList{RecordText::Read(rec.firstName), RecordText::Read(rec.lastName),
                        RecordText::Read(rec.address1),  RecordText::Read(rec.address2),
                        RecordText::Read(rec.phone1),    RecordText::Read(extra.phone2),
                        RecordText::Read(extra.phone3),  RecordText::Read(extra.email)};
  } else {
    CongregationRecord rec;
    QVERIFY(doc.Congregations().ReadCongregation(0, rec) != 0);
    texts = QStringList{RecordText::Read(rec.name),           RecordText::Read(rec.hallAddress1),
                        RecordText::Read(rec.hallAddress2),   RecordText::Read(rec.phone1),
                        RecordText::Read(rec.phone2),         RecordText::Read(rec.meetingTimeOdd),
                        RecordText::Read(rec.meetingTimeEven)};
  }
  QCOMPARE(texts, stored);
  // The export gives back exactly the imported file.
  QCOMPARE(CCsvExport::Build(doc, kind), file(row));

  // Setting one changeable column to 9 must give a single planned row whose changes name just that
  // column's header.
  for (const int column : changeable) {
    QStringList changed = row;
    changed[column] = QStringLiteral("9");
    plan = CCsvPlanner::Plan(doc, kind, file(changed));
    QCOMPARE(plan.rows.size(), std::size_t(1));
    QCOMPARE(plan.rows.front().changes, QStringList{header[column]});
  }
}

QUORIL_TEST_GUILESS_MAIN(CsvTest)
#include "test_csv.moc"
