/*
 * Tests the path a speaker sheet takes into the data set: SheetJson::Parse turns JSON bytes into a
 * SpeakerSheet, CSheetPlanner::Plan matches it against the document's congregations and speakers,
 * and CSheetImport::Apply writes the plan for a chosen set of rows. Plan's result carries a
 * refusal, notes for the user, matched rows and one brother entry per row. Apply's selection
 * usually comes from the plan's Preselection. SheetText's code-page and address helpers are tested
 * on their own. Each planning or import test builds a fresh World, so no test sees another's
 * changes.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "exchange/SheetImport.h"
#include "exchange/SheetPlan.h"
#include "exchange/SpeakerSheet.h"

#include <QTest>

using namespace PlanningData;

namespace {

// A data directory with our congregation, the sheet's congregation with
// two brothers, and another congregation with a namesake of a sheet
// speaker.
struct World {
  // The constructor sets doc from the reference t.Open() returns, so doc is null until then.
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Every key stays zero until the constructor adds its record; the tests compare plan and record
  // keys against them.
  std::uint16_t circuit = 0, ours = 0, north = 0, south = 0;
  // secretary is kept apart from riza so the import test can check that the sheet, which names no
  // secretary, leaves the congregation's secretary key as it was.
  std::uint16_t ali = 0, riza = 0, hasan = 0, secretary = 0;

  World() {
    CQrDoc &d = t.Open();
    doc = &d;
    // The circuit is named like the sheet's "circuit" field, so the plan for northSheet finds
    // circuitKey.
    circuit = AddCircuit(d, QStringLiteral("Doğu"));
    d.Circuits().SaveCircuits();
    ours = AddCongregation(d, QStringLiteral("Merkez"));
    // "Kuzey" equals northSheet's officialName, which is how the plan picks this congregation as
    // the match.
    north = AddCongregation(d, QStringLiteral("Kuzey"));
    south = AddCongregation(d, QStringLiteral("Güney"));
    // Ali is in Kuzey under the same name the sheet gives, so the plan matches his existing record
    // rather than adding a new one.
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {1, 2}, 0x10,
                     QStringLiteral("ali@example.org"));
    // Rıza is in Kuzey but missing from the sheet; planOfARealSheet checks that he is not marked
    // to be taken out.
    riza = AddBrother(d, QStringLiteral("Rıza"), QStringLiteral("Boş"), north, {3});
    // Hasan lives in Güney while the sheet lists a Hasan Çelik under Kuzey, so the plan marks that
    // row Namesake and the import adds a second brother.
    hasan = AddBrother(d, QStringLiteral("Hasan"), QStringLiteral("Çelik"), south, {4});
    secretary = riza;
    // Ali's own texts the sheet does not carry.
    const int i = d.Speakers().SpeakerIndexOfKey(ali);
    SpeakerRecord rec;
    d.Speakers().ReadSpeaker(i, rec);
    RecordText::Write(rec.address2, QStringLiteral("Kat 2"));
    rec.localRoles = 3;
    SpeakerExtraRecord extra;
    d.ReadExtraRecord(rec.extraRecord, ali, extra);
    RecordText::Write(extra.phone2, QStringLiteral("0555 222"));
    RecordText::Write(extra.note, QStringLiteral("not"));
    // UpdateSpeaker writes the main record and the extra record together at the speaker's index.
    d.UpdateSpeaker(i, rec, extra);
    // FindCongregationByKey gives a one-based position (the tests check it is above 0), so
    // subtracting one gives the index ReadCongregation expects.
    const int pos = d.Congregations().FindCongregationByKey(north) - 1;
    CongregationRecord c;
    d.Congregations().ReadCongregation(pos, c);
    // The old hall address and phone let the import test show that the sheet's address replaces
    // both address lines, while phone1, which the sheet lacks, stays.
    RecordText::Write(c.hallAddress1, QStringLiteral("Eski Sok. 1"));
    RecordText::Write(c.hallAddress2, QStringLiteral("Eski Semt"));
    RecordText::Write(c.phone1, QStringLiteral("0212 555"));
    c.secretaryKey = secretary;
    d.Congregations().UpdateCongregation(pos, c);
    // Merkez becomes our own congregation, which ownCongregationRefused relies on.
    d.WriteOurCongregation(ours);
  }

  // Record, Extra and Congregation below read fresh from the document on each call, so after an
  // import they show what was written, not what World set up.
  int Index(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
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
  // Matches on SpeakerName(i, 0), the full name as the import stores it, and returns every key
  // that has it, so duplicates such as two Hasan Çelik are counted.
  std::vector<std::uint16_t> KeysNamed(const QString &name) const {
    std::vector<std::uint16_t> keys;
    for (int i = 0; i < doc->Speakers().Count(); ++i)
      if (doc->Speakers().SpeakerName(i, 0) == name)
        keys.push_back(doc->Speakers().Entry(i).key);
    return keys;
  }
};

// A parse error is only logged, and the possibly empty sheet is returned; the test's own checks on
// the plan then fail.
SpeakerSheet Parsed(const QByteArray &json) {
  SpeakerSheet sheet;
  QString error;
  if (!SheetJson::Parse(json, sheet, &error))
    qWarning("%s", qPrintable(error));
  return sheet;
}

// The sheet of "Kuzey" as the other tool writes it: Ali again, a new
// brother with a Turkish name escaped, Hasan (a namesake of the brother
// in Güney), a talk this table does not have, and a talk coordinator who
// gives no talks.
const char northSheet[] = R"({
  "templateVersion": "2025.1.0", "createdBy": "SpeakerSheet",
  "congregation": {"officialName": "Kuzey", "nickname": "", "number": "12",
                   "address": "Yeni Cad. 7, Merkez", "circuit": "Doğu",
                   "meetingTime": "Søndag 10:30"},
  "elderCoordinator": {"name": "Ali Kaya", "email": "koord@example.org", "phone": "",
                       "address": ""},
  "talkCoordinator": {"name": "Osman Tek", "email": "osman@example.org",
                      "phone": {"countryCode": "90", "number": "555 1234"}},
  "speakers": [
    {"name": "Ali Kaya", "phone": "0532 111", "funeralTalk": false, "weddingTalk": false,
     "memorialTalk": false,
     "talks": [{"talkNumber": 5, "language": "Dansk"}, {"talkNumber": 999, "language": "Dansk"}]},
    {"name": "Bar\u0131\u015f Ya\u011f\u0131z Do\u011fan", "phone": {"countryCode": "+45", "number": "20 30"},
     "talks": [{"talkNumber": "7", "language": "Türkçe"}]},
    {"name": "Hasan Çelik", "phone": "", "talks": []}
  ]
})";

} // namespace

class SheetTest : public QObject {
  Q_OBJECT
private slots:
  void parse_data();
  void parse();
  void refusedJson_data();
  void refusedJson();
  void texts_data();
  void texts();
  void addressLines_data();
  void addressLines();
  void planOfARealSheet();
  void importKeepsWhatTheSheetDoesNotCarry();
  void newCongregationAndLongTexts();
  void ownCongregationRefused();
};

void SheetTest::parse_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("phone");
  QTest::addColumn<QString>("talk");
  QTest::newRow("plain")
      << QByteArray(R"({"congregation":{"officialName":"K"},"speakers":[{"name":"Barış Doğan",)"
                    R"("phone":"0532","talks":[{"talkNumber":12,"language":"Türkçe"}]}]})")
      << QStringLiteral("Barış Doğan") << QStringLiteral("0532") << QStringLiteral("12");
  // A phone object is joined as "+", the country code, a space and the number: "45" with "20 30 40
  // 50" gives "+45 20 30 40 50". northSheet's "+45" yields "+45 20 30", so the plus is never
  // doubled. The text "12" reads as the number 12.
  QTest::newRow("escapes, phone object, number as text")
      << QByteArray(R"({"congregation":{"officialName":"K"},"speakers":[{"name":"Bar\u0131\u015f )"
                    R"(Do\u011fan","phone":{"countryCode":"45","number":"20 30 40 50"},)"
                    R"("talks":[{"talkNumber":"12","language":"Dansk"}]}]})")
      << QStringLiteral("Barış Doğan") << QStringLiteral("+45 20 30 40 50") << QStringLiteral("12");
  // An empty number drops the whole phone, even with a country code. The float 3.0 becomes the
  // talk "3".
  QTest::newRow("phone object without a number")
      << QByteArray(R"({"congregation":{"officialName":"K"},"speakers":[{"name":"A B",)"
                    R"("phone":{"countryCode":"+45","number":""},"talks":[{"talkNumber":3.0}]}]})")
      << QStringLiteral("A B") << QString() << QStringLiteral("3");
}

void SheetTest::parse() {
  QFETCH(QByteArray, json);
  QFETCH(QString, name);
  QFETCH(QString, phone);
  QFETCH(QString, talk);
  SpeakerSheet sheet;
  QString error;
  QVERIFY2(SheetJson::Parse(json, sheet, &error), qPrintable(error));
  QCOMPARE(sheet.speakers.size(), std::size_t(1));
  QCOMPARE(sheet.speakers[0].name, name);
  QCOMPARE(sheet.speakers[0].phone, phone);
  QCOMPARE(sheet.speakers[0].talks.size(), std::size_t(1));
  QCOMPARE(sheet.speakers[0].talks[0].number, talk);
  // What we write reads back the same.
  SpeakerSheet again;
  // Writing and parsing again must give back the same name and talk number, so Write and Parse
  // agree on every field this test checks.
  QVERIFY(SheetJson::Parse(SheetJson::Write(sheet), again, &error));
  QCOMPARE(again.speakers[0].name, sheet.speakers[0].name);
  QCOMPARE(again.speakers[0].talks[0].number, sheet.speakers[0].talks[0].number);
  // Plain UTF-8, no escapes.
  QVERIFY(!SheetJson::Write(sheet).contains("\\u"));
}

void SheetTest::refusedJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<QString>("reason");
  QTest::newRow("not JSON") << QByteArray("{\"congregation\": ") << QStringLiteral("JSON bozuk");
  QTest::newRow("an array") << QByteArray("[1,2]") << QStringLiteral("nesnesi değil");
  QTest::newRow("no officialName")
      << QByteArray(R"({"congregation":{"nickname":"x"},"speakers":[]})")
      << QStringLiteral("officialName");
  QTest::newRow("officialName not a text")
      << QByteArray(R"({"congregation":{"officialName":{}},"speakers":[]})")
      << QStringLiteral("officialName");
  QTest::newRow("no speakers") << QByteArray(R"({"congregation":{"officialName":"K"}})")
                               << QStringLiteral("speakers");
  QTest::newRow("speakers not a list")
      << QByteArray(R"({"congregation":{"officialName":"K"},"speakers":{}})")
      << QStringLiteral("speakers");
  // The loop runs from 0 to MaxSpeakers inclusive, so the list has one speaker more than the
  // limit, the smallest count that must be refused.
  QByteArray many = R"({"congregation":{"officialName":"K"},"speakers":[)";
  for (int i = 0; i <= SheetJson::MaxSpeakers; ++i)
    many += (i ? "," : "") + QByteArray(R"({"name":"A B"})");
  QTest::newRow("too many speakers") << many + "]}" << QStringLiteral("konuşmacı var");
}

void SheetTest::refusedJson() {
  QFETCH(QByteArray, json);
  QFETCH(QString, reason);
  SpeakerSheet sheet;
  QString error;
  QVERIFY(!SheetJson::Parse(json, sheet, &error));
  QVERIFY2(error.contains(reason), qPrintable(error));
}

void SheetTest::texts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("replaced");
  // ToCodePage returns the text as the record fields can hold it and reports, through its second
  // argument, each character it had to change.
  QTest::newRow("Turkish and Danish letters fit")
      << QStringLiteral("Işık Ærø Şüğ") << QStringLiteral("Işık Ærø Şüğ") << QString();
  // Letters outside the code page lose their marks: ễ becomes e, Ł becomes L and ř becomes r,
  // while á fits and stays.
  QTest::newRow("marks dropped") << QStringLiteral("Nguyễn Łukasz Dvořák")
                                 << QStringLiteral("Nguyen Lukasz Dvorák") << QStringLiteral("ễŁř");
  // A character with no base letter, such as the emoji or Ω, becomes '?' and is still reported.
  QTest::newRow("no letter: ?") << QStringLiteral("Ali \U0001F600 Ω") << QStringLiteral("Ali ? ?")
                                << QStringLiteral("\U0001F600Ω");
  // Control characters become spaces and are not reported as replaced.
  QTest::newRow("control characters")
      << QStringLiteral("A\tB\u0001C") << QStringLiteral("A B C") << QString();
}

void SheetTest::texts() {
  QFETCH(QString, text);
  QFETCH(QString, stored);
  QFETCH(QString, replaced);
  QString gotReplaced;
  const QString got = SheetText::ToCodePage(text, &gotReplaced);
  QCOMPARE(got, stored);
  QCOMPARE(gotReplaced, replaced);
  QVERIFY(RecordText::Fits(got, 100));
}

void SheetTest::addressLines_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QStringList>("lines");
  // Line breaks split the address: the first line stays whole, and the rest are joined with ", ",
  // so "Merkez\r\nAnkara" becomes "Merkez, Ankara".
  QTest::newRow("line break") << QStringLiteral("Yeni Cad. 7, Kat 1\nMerkez\r\nAnkara")
                              << QStringList{"Yeni Cad. 7, Kat 1", "Merkez, Ankara"};
  // Without a break the split falls at the comma nearest the middle. In this 38-character text the
  // middle is 19 and the commas sit at 9, 15 and 30, so the comma at 15 wins.
  QTest::newRow("comma nearest the middle")
      << QStringLiteral("Yeni Cad., No 7, 06100 Çankaya, Ankara")
      << QStringList{"Yeni Cad., No 7", "06100 Çankaya, Ankara"};
  QTest::newRow("one line") << QStringLiteral("Yeni Cad. 7") << QStringList{"Yeni Cad. 7"};
  // An address of only spaces yields no lines at all.
  QTest::newRow("empty") << QStringLiteral("  ") << QStringList{};
}

void SheetTest::addressLines() {
  QFETCH(QString, address);
  QFETCH(QStringList, lines);
  QCOMPARE(SheetText::AddressLines(address), lines);
}

void SheetTest::planOfARealSheet() {
  World w;
  const SpeakerSheet sheet = Parsed(northSheet);
  const SheetPlan plan = CSheetPlanner::Plan(*w.doc, sheet);
  QVERIFY2(plan.refusal.isEmpty(), qPrintable(plan.refusal));
  QCOMPARE(plan.match.congregationKey, w.north);
  QCOMPARE(plan.match.circuitKey, w.circuit);
  // Only the time is kept from "Søndag 10:30"; the day word is dropped.
  QCOMPARE(plan.meetingTime, QStringLiteral("10:30"));
  // Languages come from the speakers' talks, each language once.
  QCOMPARE(plan.languages, (QStringList{"Dansk", "Türkçe"}));
  QVERIFY(plan.match.takeOut.empty()); // Rıza is not on the sheet and stays
  // Ali, Barış Yağız Doğan, Hasan, and the talk coordinator Osman Tek.
  QCOMPARE(plan.match.rows.size(), std::size_t(4));
  const auto brother = [&](int row) { return plan.brothers[std::size_t(row)]; };
  QCOMPARE(plan.match.rows[0].kind, PackageRow::Kind::Matched);
  QCOMPARE(plan.match.rows[0].speakerKey, w.ali);
  // Ali is named as elderCoordinator, so his row takes the coordinator's e-mail in place of his
  // own.
  QVERIFY(brother(0).eldersCoordinator);
  QCOMPARE(brother(0).email, QStringLiteral("koord@example.org"));
  // Talk 999 is not in the talk table, so it is kept aside and mentioned in the notes.
  QCOMPARE(brother(0).unknownTalks, QStringList{"999"});
  // The last word of the name becomes the last name, and everything before it the first name.
  QCOMPARE(brother(1).firstName, QStringLiteral("Barış Yağız"));
  QCOMPARE(brother(1).lastName, QStringLiteral("Doğan"));
  QCOMPARE(brother(1).phone, QStringLiteral("+45 20 30"));
  QCOMPARE(plan.match.rows[2].kind, PackageRow::Kind::Namesake);
  QVERIFY(!brother(3).speaker);
  QVERIFY(brother(3).talkCoordinator);
  QCOMPARE(brother(3).phone, QStringLiteral("+90 555 1234"));
  QVERIFY(plan.notes.join(u'\n').contains(QStringLiteral("999")));
  // The preselection picks all four rows, including the namesake.
  const std::vector<bool> all = plan.Preselection();
  QCOMPARE(std::count(all.begin(), all.end(), true), 4);
}

void SheetTest::importKeepsWhatTheSheetDoesNotCarry() {
  World w;
  const SpeakerSheet sheet = Parsed(northSheet);
  const SheetPlan plan = CSheetPlanner::Plan(*w.doc, sheet);
  const SpeakerRecord aliBefore = w.Record(w.ali);
  const int before = w.doc->Speakers().Count();
  const SheetImportResult result = CSheetImport(*w.doc, plan).Apply(plan.Preselection());
  QVERIFY(result.applied);
  // The three added are Barış, a second Hasan Çelik and Osman, and Ali is the one updated.
  QCOMPARE(result.added, 3); // Barış, a second Hasan Çelik, Osman
  QCOMPARE(result.updated, 1);
  QCOMPARE(w.doc->Speakers().Count(), before + 3);

  // Ali: first phone and talks from the sheet (999 left out), everything
  // else his own; the coordinator's e-mail replaces his.
  const SpeakerRecord ali = w.Record(w.ali);
  QCOMPARE(RecordText::Read(ali.phone1), QStringLiteral("0532 111"));
  // The sheet's talks replace his old list, without the unknown 999.
  QCOMPARE(ali.talks.Numbers(), std::vector<int>{5});
  QCOMPARE(RecordText::Read(ali.address2), QStringLiteral("Kat 2"));
  QCOMPARE(ali.status, aliBefore.status);
  QCOMPARE(ali.localRoles, aliBefore.localRoles);
  QCOMPARE(RecordText::Read(w.Extra(w.ali).phone2), QStringLiteral("0555 222"));
  QCOMPARE(RecordText::Read(w.Extra(w.ali).note), QStringLiteral("not"));
  QCOMPARE(RecordText::Read(w.Extra(w.ali).email), QStringLiteral("koord@example.org"));

  // Nobody leaves a congregation: Rıza stays, and the Hasan of Güney too.
  QCOMPARE(w.doc->Speakers().Entry(w.Index(w.riza)).congregationKey, w.north);
  QCOMPARE(w.doc->Speakers().Entry(w.Index(w.hasan)).congregationKey, w.south);
  QCOMPARE(w.KeysNamed(QStringLiteral("Hasan Çelik")).size(), std::size_t(2));

  const std::vector<std::uint16_t> osman = w.KeysNamed(QStringLiteral("Osman Tek"));
  QCOMPARE(osman.size(), std::size_t(1));
  QVERIFY(!w.Record(osman[0]).talks.Any());
  QCOMPARE(RecordText::Read(w.Extra(osman[0]).email), QStringLiteral("osman@example.org"));
  QCOMPARE(w.Record(w.KeysNamed(QStringLiteral("Barış Yağız Doğan"))[0]).talks.Numbers(),
           std::vector<int>{7});

  const CongregationRecord north = w.Congregation(w.north);
  // Coordinators come from the sheet; the secretary, which the sheet does not carry, keeps the key
  // set in World.
  QCOMPARE(north.eldersCoordinatorKey, w.ali);
  QCOMPARE(north.talkCoordinatorKey, osman[0]);
  QCOMPARE(north.secretaryKey, w.secretary);
  // The sheet address "Yeni Cad. 7, Merkez" has one comma, so it splits into these two lines.
  QCOMPARE(RecordText::Read(north.hallAddress1), QStringLiteral("Yeni Cad. 7"));
  QCOMPARE(RecordText::Read(north.hallAddress2), QStringLiteral("Merkez"));
  QCOMPARE(RecordText::Read(north.phone1), QStringLiteral("0212 555"));
  // The one meeting time fills both meetingTimeOdd and meetingTimeEven.
  QCOMPARE(RecordText::Read(north.meetingTimeOdd), QStringLiteral("10:30"));
  QCOMPARE(RecordText::Read(north.meetingTimeEven), QStringLiteral("10:30"));

  // The same sheet again adds nobody.
  const SheetPlan again = CSheetPlanner::Plan(*w.doc, sheet);
  // After the import every sheet speaker has a match, so planning the same sheet again selects no
  // additions.
  QCOMPARE(again.Added(again.Preselection()), 0);
}

// A new congregation; texts longer than their fields are cut and said;
// a one-line address leaves nothing to a second line; a meeting time
// without a time is not stored.
void SheetTest::newCongregationAndLongTexts() {
  World w;
  // Each text is longer than its field: 60 Ş for a 48-character name, 25 letters for an
  // 18-character first or last name, and 20 digits for a 14-character phone. The notes must name
  // each cut field with its length.
  const QString longName = QString(60, u'Ş');
  const QByteArray json =
      QStringLiteral(R"({"congregation":{"officialName":"%1","address":"Tek Satır 1",)"
                     R"("circuit":"Bilinmeyen","meetingTime":"Pazar sabahı"},)"
                     R"("speakers":[{"name":"%2 %3","phone":"%4"}]})")
          .arg(longName, QString(25, u'A'), QString(25, u'B'), QString(20, u'1'))
          .toUtf8();
  const SheetPlan plan = CSheetPlanner::Plan(*w.doc, Parsed(json));
  QVERIFY(plan.refusal.isEmpty());
  QVERIFY(plan.IsNewCongregation());
  QCOMPARE(plan.match.name, QString(48, u'Ş'));
  QVERIFY(plan.match.circuitMissing);
  // "Pazar sabahı" holds no time, so the meeting time is left empty and the text is given in the
  // notes.
  QVERIFY(plan.meetingTime.isEmpty());
  const QString notes = plan.notes.join(u'\n');
  for (const char *said : {"Cemaatin adı 48", "Ad 18", "Soyadı 18", "Telefon 14", "Pazar sabahı"})
    QVERIFY2(notes.contains(QString::fromUtf8(said)), said);
  QVERIFY(CSheetImport(*w.doc, plan).Apply(plan.Preselection()).applied);
  // The search finds the congregation under its cut 48-character name and, like
  // FindCongregationByKey, returns a one-based position.
  const int pos = w.doc->Congregations().FindCongregationByName(QString(48, u'Ş'), false,
                                                                CCongregationTable::QuietCheck);
  QVERIFY(pos > 0);
  const std::uint16_t key = w.doc->Congregations().EntryAt(pos - 1)->key;
  const CongregationRecord c = w.Congregation(key);
  QCOMPARE(RecordText::Read(c.hallAddress1), QStringLiteral("Tek Satır 1"));
  // A one-line address fills only hallAddress1 and leaves the second line empty.
  QCOMPARE(RecordText::Read(c.hallAddress2), QString());
  QCOMPARE(RecordText::Read(c.meetingTimeOdd), QString());
  const std::vector<std::uint16_t> brother =
      w.KeysNamed(QString(18, u'A') + u' ' + QString(18, u'B'));
  QCOMPARE(brother.size(), std::size_t(1));
  QCOMPARE(RecordText::Read(w.Record(brother[0]).phone1), QString(14, u'1'));
}

void SheetTest::ownCongregationRefused() {
  World w;
  // "MERKEZ" differs only in case from our own "Merkez", and the plan still refuses it.
  const QByteArray json =
      R"({"congregation":{"officialName":"MERKEZ"},"speakers":[{"name":"A B"}]})";
  const SheetPlan plan = CSheetPlanner::Plan(*w.doc, Parsed(json));
  QVERIFY(plan.refusal.contains(QStringLiteral("kendi cemaatimiz")));
  const int before = w.doc->Speakers().Count();
  // Applying a refused plan writes nothing, so the speaker count stays the same.
  const SheetImportResult result = CSheetImport(*w.doc, plan).Apply(plan.Preselection());
  QVERIFY(!result.applied);
  QCOMPARE(w.doc->Speakers().Count(), before);
}

QUORIL_TEST_MAIN(SheetTest)
#include "test_sheet.moc"
