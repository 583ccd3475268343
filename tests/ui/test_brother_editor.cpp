/*
 * Drives the brother editor dialog and its logic against a document opened by TestDocument, then
 * checks what the document and its files hold afterwards. Most tests add congregations and
 * brothers with helper calls, fill a CBrotherListLogic and give it a selected row, and open a
 * CBrotherDlg on it. They then type into the dialog's line edits and click its buttons. Nested
 * dialogs are answered by a DialogRunner whose run callback receives the dialog and returns its
 * result. Message boxes are answered through t.prompter: Expect is set before the click, and
 * AllAnswered is checked after it.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherDlg.h"
#include "editors/BrotherEditLogic.h"
#include "editors/BrotherListDlg.h"
#include "editors/BrotherListLogic.h"
#include "editors/TalkListDlg.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Reads two bytes at offset as a little-endian unsigned 16-bit value; for example, bytes 0x07 0x00
// give 7. The caller must leave offset + 1 inside the array.
std::uint16_t U16(const QByteArray &bytes, int offset) {
  return std::uint16_t(std::uint8_t(bytes[offset]) | std::uint8_t(bytes[offset + 1]) << 8);
}

// A list over every brother with the row of the key selected.
struct ListOf {
  CBrotherListLogic logic;
  // The input is default-constructed, so this is the plain list of every brother.
  ListOf(const CQrDoc &doc, std::uint16_t key) : logic(doc, {}) {
    // Fill runs first so that RowOfKey has rows to search when the selection is set.
    logic.Fill();
    logic.SetSelectedRow(logic.RowOfKey(key));
  }
};

// Looks the key up in the speaker index and reads that record, so a test can compare stored fields
// directly.
SpeakerRecord RecordOf(const CQrDoc &doc, std::uint16_t key) {
  SpeakerRecord rec;
  doc.Speakers().ReadSpeaker(doc.Speakers().SpeakerIndexOfKey(key), rec);
  return rec;
}

} // namespace

class BrotherEditorTest : public QObject {
  Q_OBJECT
private slots:
  // Brother 7 goes with every trace; the next new brother takes key 7 and
  // inherits nothing of him.
  void deletedKeyComesBackClean() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // Brother keys come out in order of adding here; the QCOMPARE below checks that the seventh
    // one really received key 7 before the test relies on it.
    const std::uint16_t cong = AddCongregation(doc, QStringLiteral("Merkez"));
    std::uint16_t seventh = 0;
    for (int n = 1; n <= 8; ++n) {
      const std::uint16_t key = AddBrother(doc, QStringLiteral("Ad%1").arg(n),
                                           QStringLiteral("Soyad%1").arg(n), cong, {n});
      if (n == 7)
        seventh = key;
    }
    QCOMPARE(seventh, std::uint16_t(7));
    // Ties key 7 to every kind of reference the delete must clear: a local talk, an outgoing talk,
    // a blackout week, and two congregation duties.
    SetLocalTalk(doc, doc.todayWeek + 2, 7, 7, cong);
    SetOutgoing(doc, doc.todayWeek + 3, 0, 7, 7, cong);
    QVERIFY(doc.SaveWeeks());
    QVERIFY(doc.AddUnavailable(7, CWeek::OfNumber(doc.todayWeek + 5)));
    QVERIFY(doc.SaveAvailability());
    CongregationRecord rec;
    // The return value is the stored position of index entry 0's record; it is reused below so the
    // write goes back to the same place.
    const std::uint32_t n = doc.Congregations().ReadCongregation(0, rec);
    rec.talkCoordinatorKey = 7;
    rec.secretaryKey = 7;
    QVERIFY(doc.Congregations().WriteCongregationAt(n, rec));
    // The index entry is rewritten with the same record, so the index stays in step with the
    // changed duty keys.
    QVERIFY(doc.Congregations().SetCongregationIndexEntry(0, n, rec));

    DialogRunner runner;
    // One runner serves both editor openings: an existing brother is deleted after a yes to the
    // confirmation, and a new brother is given a name and saved.
    runner.run = [&t](QDialog &dialog) {
      auto &editor = dynamic_cast<CBrotherDlg &>(dialog);
      if (editor.Logic().IsNew()) {
        editor.firstNameEdit->setText(QStringLiteral("Yeni"));
        editor.lastNameEdit->setText(QStringLiteral("Kardeş"));
        editor.okButton->click();
      } else {
        t.prompter.Expect(QStringLiteral("Gerçekten silmek istiyor musunuz: Ad7 Soyad7?"), true);
        editor.deleteButton->click();
      }
      return editor.result();
    };
    CBrotherListDlg list(doc, {}, runner);
    // Selecting key 7's row before OK makes the list open the editor on him, which reaches the
    // delete branch of the runner.
    list.brotherList->setCurrentIndex(
        list.brotherList->model()->index(list.Logic().RowOfKey(7), 0));
    list.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    // Eight brothers less the deleted one leave seven rows.
    QCOMPARE(list.Logic().RowCount(), 7);
    list.addButton->click();
    // The new brother is found by display name and his index must equal the index of key 7, which
    // shows the freed key was handed out again.
    QCOMPARE(doc.Speakers().SpeakerIndexOfKey(7),
             doc.Speakers().FindSpeakerByDisplayName(QStringLiteral("Kardeş, Yeni")));

    // What the files hold, read back by a fresh document.
    CQrDoc &again = t.Open();
    // Scans 1000 weeks from the window start; every planted reference lies within todayWeek + 5,
    // which is expected to fall inside this range.
    for (int w = again.windowFirst; w < again.windowFirst + 1000; ++w) {
      const WeekRecord week = again.GetWeek(CQrDoc::OfIndex(w));
      QVERIFY(week.speakerKey != 7);
      for (std::uint16_t out : week.outSpeakerKeys)
        QVERIFY(out != 7);
      QVERIFY(again.IsAvailable(7, CQrDoc::OfIndex(w)));
    }
    const QByteArray blackout = ReadFile(t.Path(QStringLiteral("blackout.dat")));
    // Steps through the blackout file in 8-byte entries and checks that no entry's first two bytes
    // hold key 7.
    for (int offset = 0; offset + 8 <= blackout.size(); offset += 8)
      QVERIFY(U16(blackout, offset) != 7);
    const QByteArray congFile = ReadFile(t.Path(QStringLiteral("cong.dat")));
    // Each congregation slot is read at cong * 256 plus a field offset; with cong 1 this means
    // bytes 438, 440 and 442, and all three must read zero.
    for (int field : {182, 184, 186})
      QCOMPARE(U16(congFile, int(cong) * 256 + field), std::uint16_t(0));
  }

  // "Yes" to a duplicate replaces what was typed and keeps his talks,
  // duties and key; "No" keeps the editor open for a new brother.
  void duplicateOfANewBrother_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void duplicateOfANewBrother() {
    QFETCH(bool, answer);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t cong = AddCongregation(doc, QStringLiteral("Merkez"));
    // The brother has two talks, 5 and 9, and an e-mail, so he starts with an extra record.
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), cong,
                                         {5, 9}, 0, QStringLiteral("ali@ev"));
    QVERIFY(doc.WriteOurCongregation(cong));
    // Position 0 is the only local speaker here, Ali, so the role check below has a non-empty
    // value that must survive the merge.
    doc.LocalSpeakers().SetRole(0, LocalRole::Chairman, true);
    QVERIFY(doc.SaveLocalRoles());
    const SpeakerRecord before = RecordOf(doc, key);

    CBrotherListLogic list(doc, {});
    list.Fill();
    // The true argument opens the editor for a new brother; the typed name differs from Ali Ak
    // only in letter case, and that is enough to trigger the duplicate prompt.
    CBrotherDlg editor(doc, list, true, 0, DialogRunner::Modal());
    editor.firstNameEdit->setText(QStringLiteral("ali"));
    editor.lastNameEdit->setText(QStringLiteral("AK"));
    editor.phone1Edit->setText(QStringLiteral("0555"));
    editor.servantBox->setChecked(true);
    t.prompter.Expect(QStringLiteral("Ali Ak isminde bir kopya zaten var."), answer);
    editor.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    // With either answer no second record is created; a yes writes into the existing one.
    QCOMPARE(doc.Speakers().Count(), 1);
    const SpeakerRecord after = RecordOf(doc, key);
    if (answer) {
      QCOMPARE(editor.result(), int(QDialog::Accepted));
      QCOMPARE(RecordText::Read(after.firstName), QStringLiteral("ali"));
      QCOMPARE(RecordText::Read(after.phone1), QStringLiteral("0555"));
      // The low two status bits read 1 after the servant box was ticked.
      QCOMPARE(after.status & 3, 1);
      QCOMPARE(after.talks.Count(), 2);
      QCOMPARE(after.localRoles, before.localRoles);
      QCOMPARE(after.congregationKey, cong);
      // The e-mail was emptied here, so his extra record goes.
      QCOMPARE(after.extraRecord, std::uint16_t(0));
    } else {
      QVERIFY(editor.result() != QDialog::Accepted);
      QVERIFY(editor.Logic().IsNew());
      QCOMPARE(editor.firstNameEdit->text(), QStringLiteral("ali"));
      // With a no, the stored record must match the snapshot byte for byte, so no field was partly
      // written.
      QCOMPARE(QByteArray(reinterpret_cast<const char *>(&after), sizeof after),
               QByteArray(reinterpret_cast<const char *>(&before), sizeof before));
    }
  }

  // A name another brother has is refused with the message; the editor
  // keeps what was typed. An empty surname is refused silently.
  void refusedNamesKeepTheEditorOpen() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), 0);
    const std::uint16_t bal = AddBrother(doc, QStringLiteral("Berk"), QStringLiteral("Bal"), 0);
    // The editor opens on Bal, an existing brother, so the clash is with another record and not
    // with his own.
    ListOf list(doc, bal);
    CBrotherDlg editor(doc, list.logic, false, 0, DialogRunner::Modal());
    // The dotted capital İ folds to i, so ALİ ak matches Ali Ak; the prompt text uses the stored
    // spelling.
    editor.firstNameEdit->setText(QStringLiteral("ALİ"));
    editor.lastNameEdit->setText(QStringLiteral("ak"));
    t.prompter.Expect(QStringLiteral("Ali Ak isminde bir kopya zaten var."));
    editor.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(editor.result() != QDialog::Accepted);
    QCOMPARE(editor.lastNameEdit->text(), QStringLiteral("ak"));
    // This time no prompt is expected, yet the save is still refused and the stored surname stays
    // Bal.
    editor.lastNameEdit->setText(QStringLiteral(" Bal"));
    editor.okButton->click();
    QVERIFY(editor.result() != QDialog::Accepted);
    QCOMPARE(RecordText::Read(RecordOf(doc, bal).lastName), QStringLiteral("Bal"));
  }

  // The editor's own saves: the extra record freed when emptied, the
  // congregation changed in his weeks, a long stored name kept whole.
  void savesOfAnExistingBrother() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t merkez = AddCongregation(doc, QStringLiteral("Merkez"));
    const std::uint16_t bati = AddCongregation(doc, QStringLiteral("Batı"));
    doc.Congregations().SortCongregations();
    // The stored first name has 19 characters, one more than the 18 the first-name field lets a
    // user type; the test checks that loading and saving keep all 19.
    const QString longName = QStringLiteral("Abdurrahmanşerefet"); // 18, and one more below
    // Because an e-mail is given, an extra record is allocated; the check below confirms that it
    // is non-zero.
    const std::uint16_t key = AddBrother(doc, longName + u'ı', QStringLiteral("Karadenizlioğullar"),
                                         merkez, {1}, 0, QStringLiteral("e@posta"));
    SetLocalTalk(doc, doc.todayWeek + 1, key, 1, merkez);
    const std::uint16_t extraBefore = RecordOf(doc, key).extraRecord;
    QVERIFY(extraBefore != 0);

    ListOf list(doc, key);
    CBrotherDlg editor(doc, list.logic, false, 0, DialogRunner::Modal());
    QCOMPARE(editor.firstNameEdit->text(), longName + u'ı');
    QVERIFY(editor.availabilityButton->isVisibleTo(&editor));
    QCOMPARE(editor.availabilityButton->text(), QStringLiteral("Her zaman Müsait"));
    editor.emailEdit->clear();
    // Emptying the e-mail and stepping saves the record, which frees the extra record and leaves
    // extraRecord at 0.
    editor.Step(1); // saves, then shows the next row (himself again)
    const SpeakerRecord after = RecordOf(doc, key);
    QCOMPARE(RecordText::Read(after.firstName), longName + u'ı');
    QCOMPARE(after.extraRecord, std::uint16_t(0));
    // Extra records sit at 128-byte slots numbered from 1, so record 1 starts at offset 0; the
    // first two bytes of the freed slot read as zero.
    QCOMPARE(ReadFile(t.Path(QStringLiteral("xtend.dat"))).mid((extraBefore - 1) * 128, 2),
             QByteArray(2, '\0'));

    // A second edit logic on the same list saves without the dialog, to test that a congregation
    // change is carried into his weeks.
    CBrotherEditLogic logic(doc, list.logic, 0);
    logic.Load(false);
    logic.SetCongregationKey(bati);
    QCOMPARE(logic.Save(logic.Fields()), CBrotherEditLogic::SaveResult::Stored);
    // The local talk set at todayWeek + 1 now names the new congregation, and so does his own
    // record.
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(doc.todayWeek + 1)).speakerCongregationKey, bati);
    QCOMPARE(RecordOf(doc, key).congregationKey, bati);
  }

  // The talks button edits his set in the talks dialog; the set is stored
  // with him on OK, and a cancelled talks dialog changes nothing.
  void talksButtonEditsHisSet() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), 0, {1});
    ListOf list(doc, key);
    int answer = QDialog::Rejected;
    DialogRunner runner;
    // The runner always selects grid row 2, which is talk 3 given the stored result {1, 3}; only
    // its return value changes between the two clicks.
    runner.run = [&answer](QDialog &dialog) {
      auto &talks = dynamic_cast<CTalkListDlg &>(dialog);
      talks.talkGrid->selectionModel()->select(talks.talkGrid->model()->index(2, 0),
                                               QItemSelectionModel::Select);
      return answer;
    };
    CBrotherDlg editor(doc, list.logic, false, 0, runner);
    QVERIFY(editor.talksButton->isEnabled());
    const QString before = editor.talksButton->text();
    editor.talksButton->click();
    // When the talks dialog returns Rejected, the button caption stays as it was.
    QCOMPARE(editor.talksButton->text(), before);
    answer = QDialog::Accepted;
    editor.talksButton->click();
    // After an accepted talks dialog the caption shows the new count, but nothing is written until
    // the editor itself is confirmed with OK.
    QVERIFY(editor.talksButton->text().endsWith(QStringLiteral("( 2 )")));
    QCOMPARE(RecordOf(doc, key).talks.Numbers(), std::vector<int>({1}));
    editor.Ok();
    QCOMPARE(RecordOf(doc, key).talks.Numbers(), std::vector<int>({1, 3}));
  }

  void newBrotherHasNoAvailabilityYet() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CBrotherListLogic list(doc, {});
    list.Fill();
    // A new brother has no record yet, so the availability, delete and step buttons stay hidden.
    CBrotherDlg editor(doc, list, true, 0, DialogRunner::Modal());
    QVERIFY(!editor.availabilityButton->isVisibleTo(&editor));
    for (QPushButton *button : {editor.deleteButton, editor.nextButton, editor.previousButton})
      QVERIFY(!button->isVisibleTo(&editor));
    // A field takes no more than the record holds, and only the code page.
    QTest::keyClicks(editor.lastNameEdit, QString(25, u'x'));
    QCOMPARE(editor.lastNameEdit->text().size(), CBrotherEditLogic::Widths::Name);
    editor.noteEdit->clear();
    // Sends each character as its own key event; the CJK character is rejected, so only a and b
    // arrive.
    for (const QChar c : QStringLiteral("a\u4e2db")) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(editor.noteEdit, &key);
    }
    QCOMPARE(editor.noteEdit->text(), QStringLiteral("ab"));
  }

  // Each field takes what the dialog offers; the save keeps what the
  // record holds and drops the rest.
  void typedAndStoredLengths_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("first name") << "firstNameEdit" << 18 << 18;
    QTest::newRow("surname") << "lastNameEdit" << 18 << 18;
    QTest::newRow("telephone") << "phone1Edit" << 15 << 14;
    QTest::newRow("telephone 2") << "phone2Edit" << 15 << 14;
    QTest::newRow("telephone 3") << "phone3Edit" << 15 << 14;
    QTest::newRow("e-mail") << "emailEdit" << 47 << 45;
  }
  void typedAndStoredLengths() {
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(int, stored);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0);
    ListOf list(doc, key);
    CBrotherDlg editor(doc, list.logic, false, 0, DialogRunner::Modal());
    auto *edit = editor.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // Setting 60 characters shows the widget's length limit as the typed count; saving then cuts
    // the text to the record's width, for example a phone typed at 15 is stored as 14.
    edit->setText(QString(60, u'X'));
    QCOMPARE(edit->text().size(), typed);
    editor.Ok();
    const SpeakerRecord rec = RecordOf(doc, key);
    // Zero-initialised, so fields of a brother with no extra record read as empty strings.
    SpeakerExtraRecord extra{};
    if (rec.extraRecord)
      QVERIFY(doc.ReadExtraRecord(rec.extraRecord, key, extra));
    const QString texts[] = {RecordText::Read(rec.firstName), RecordText::Read(rec.lastName),
                             RecordText::Read(rec.phone1),    RecordText::Read(extra.phone2),
                             RecordText::Read(extra.phone3),  RecordText::Read(extra.email)};
    const QString expected(stored, u'X');
    // Exactly stored X's must be present in some field, and one more X must be in none, which
    // proves the save cut the text at the width.
    QVERIFY(std::find(std::begin(texts), std::end(texts), expected) != std::end(texts));
    QVERIFY(std::find(std::begin(texts), std::end(texts), expected + u'X') == std::end(texts));
  }

  void typingRules_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("autoCap");
    QTest::addColumn<bool>("applies");
    QTest::newRow("turkish") << "turkish" << true << false;
    QTest::newRow("english") << "english" << true << true;
    QTest::newRow("english, option off") << "english" << false << false;
    QTest::newRow("German") << "German" << true << false;
    QTest::newRow("french") << "french" << true << false;
    QTest::newRow("rus") << "rus" << true << false;
  }
  void typingRules() {
    QFETCH(QString, language);
    QFETCH(bool, autoCap);
    QFETCH(bool, applies);
    // Per the data rows, automatic capitals apply only to english with the option on; the German
    // row, written with a capital G, gives false.
    QCOMPARE(CBrotherEditLogic::AutoCapApplies(language, autoCap), applies);
    QCOMPARE(CBrotherEditLogic::Capitalised(QStringLiteral("ahmet")), QStringLiteral("Ahmet"));
    // ahmet becomes Ahmet, but a word that starts with ç is returned unchanged.
    QCOMPARE(CBrotherEditLogic::Capitalised(QStringLiteral("çetin")), QStringLiteral("çetin"));
    QCOMPARE(CBrotherEditLogic::ShortFirstName(QString(17, u'a'), QString(18, u'b')),
             QString(17, u'a'));
    // With these lengths, a 17-character first name is kept whole beside an 18-character surname,
    // while an 18-character one is shortened to its first letter and a dot.
    QCOMPARE(CBrotherEditLogic::ShortFirstName(QString(18, u'a'), QString(18, u'b')),
             QStringLiteral("a."));
  }
};

QUORIL_TEST_MAIN(BrotherEditorTest)
#include "test_brother_editor.moc"
