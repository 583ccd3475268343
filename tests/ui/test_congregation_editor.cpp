/*
 * Exercises the congregation editor, the congregation list and the our-congregation dialog through
 * their widgets. The Three fixture gives a known sorted layout of congregations and brothers. A
 * DialogRunner either runs nested dialogs modally or replaces them with a lambda that acts on the
 * child dialog and returns its result, so chained dialogs such as the brother or circuit chooser
 * run in-process. RecordOf reads what a save actually stored, and prompts are queued on t.prompter
 * before the click that shows them. Each data-driven slot has a _data function that adds columns
 * and rows, and the slot fetches them by name.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherListDlg.h"
#include "editors/CircuitListDlg.h"
#include "editors/CongregationDlg.h"
#include "editors/CongregationEditLogic.h"
#include "editors/CongregationListDlg.h"
#include "editors/CongregationListLogic.h"
#include "editors/OurCongregationEditors.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Congregations Ada, Bor and Cide (in this order), Bor with two brothers.
struct Three {
  // Keys are filled in by the constructor; ali and veli both belong to bor.
  std::uint16_t ada = 0, bor = 0, cide = 0, ali = 0, veli = 0;
  explicit Three(CQrDoc &doc) {
    // Added out of order and then sorted, so the rows are Ada, Bor, Cide (0, 1, 2) while the keys
    // follow insertion order.
    cide = AddCongregation(doc, QStringLiteral("Cide"));
    ada = AddCongregation(doc, QStringLiteral("Ada"));
    bor = AddCongregation(doc, QStringLiteral("Bor"));
    doc.Congregations().SortCongregations();
    ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), bor);
    veli = AddBrother(doc, QStringLiteral("Veli"), QStringLiteral("Er"), bor);
  }
};

// Reads a congregation's stored record by key, independent of any editor state.
CongregationRecord RecordOf(const CQrDoc &doc, std::uint16_t key) {
  CongregationRecord rec;
  // FindCongregationByKey gives a one-based position with 0 for not found, hence the - 1; callers
  // pass only keys that exist.
  doc.Congregations().ReadCongregation(doc.Congregations().FindCongregationByKey(key) - 1, rec);
  return rec;
}

} // namespace

class CongregationEditorTest : public QObject {
  Q_OBJECT
private slots:
  // Stored day bytes as the buttons show them, and stored back.
  void meetingDays_data() {
    // Each row gives a stored day byte, the button text expected for it, and the byte a save
    // writes back.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedBack");
    QTest::newRow("0 is Sunday") << 0 << "Pazar" << 0;
    QTest::newRow("1 is Monday") << 1 << "Pazartesi" << 1;
    QTest::newRow("6 is Saturday") << 6 << "Cumartesi" << 6;
    // Bytes past 6 show as Sunday and save as 0, so one save normalises an out-of-range day.
    QTest::newRow("7 reads as Sunday") << 7 << "Pazar" << 0;
    QTest::newRow("200 reads as Sunday") << 200 << "Pazar" << 0;
  }
  void meetingDays() {
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, storedBack);
    TestDocument t;
    CQrDoc &doc = t.Open();
    CongregationRecord rec{};
    // Only the even meeting time is filled, so the odd edit must show it.
    RecordText::Write(rec.name, QStringLiteral("Ada"));
    RecordText::Write(rec.meetingTimeEven, QStringLiteral("10:00"));
    rec.meetingDayOdd = std::uint8_t(stored);
    rec.meetingDayEven = 3;
    // This is the only congregation, so the editor opens on it.
    const std::uint16_t key = doc.Congregations().AddCongregation(rec);
    CCongregationListLogic list(doc, false);
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    QCOMPARE(editor.dayOddButton->text(), shown);
    QCOMPARE(editor.dayEvenButton->text(), QStringLiteral("Çarşamba"));
    // An empty meeting time takes the other one's text.
    QCOMPARE(editor.timeOddEdit->text(), QStringLiteral("10:00"));
    // OK saves at once, which turns 7 or 200 into 0 in the record.
    editor.okButton->click();
    QCOMPARE(int(RecordOf(doc, key).meetingDayOdd), storedBack);
    // The even day starts at 3; each click advances one day, so four clicks reach 0 (3, 4, 5, 6,
    // 0) and the fifth gives 1, wrapping from Saturday to Sunday.
    editor.dayEvenButton->click();
    editor.dayEvenButton->click();
    editor.dayEvenButton->click();
    editor.dayEvenButton->click();
    QCOMPARE(editor.dayEvenButton->text(), QStringLiteral("Pazar"));
    editor.dayEvenButton->click();
    QCOMPARE(editor.dayEvenButton->text(), QStringLiteral("Pazartesi"));
  }

  // Each field takes what the dialog offers; the save keeps what the
  // record holds and drops the rest.
  void typedAndStoredLengths_data() {
    // typed is the edit's maximum length and stored the record field's capacity; the edit accepts
    // one character more than the record keeps.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("name") << "nameEdit" << 49 << 48;
    QTest::newRow("telephone") << "phone1Edit" << 15 << 14;
    QTest::newRow("telephone 2") << "phone2Edit" << 15 << 14;
  }
  void typedAndStoredLengths() {
    QFETCH(QString, field);
    QFETCH(int, typed);
    QFETCH(int, stored);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    // The third argument opens the editor on row 1, Bor, whose record is read back below.
    CCongregationListLogic list(doc, false, 1);
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    // The field is found by object name, so each row's name must match the widget's objectName.
    auto *edit = editor.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // 60 characters exceed every limit, so the edit keeps only its maximum.
    edit->setText(QString(60, u'X'));
    QCOMPARE(edit->text().size(), typed);
    editor.okButton->click();
    const CongregationRecord rec = RecordOf(doc, c.bor);
    const QString texts[] = {RecordText::Read(rec.name), RecordText::Read(rec.phone1),
                             RecordText::Read(rec.phone2)};
    const QString expected(stored, u'X');
    // Any of the three text fields may hold the result: exactly stored characters must appear in
    // one, and stored + 1 in none.
    QVERIFY(std::find(std::begin(texts), std::end(texts), expected) != std::end(texts));
    QVERIFY(std::find(std::begin(texts), std::end(texts), expected + u'X') == std::end(texts));
  }

  // "<" on the first shows the last, ">" on the last the first; a
  // congregation without brothers has no coordinator buttons.
  void navigationAndButtons() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    CCongregationListLogic list(doc, false);
    // Row 0 is Ada, which has no brothers, so the elders button is hidden.
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("Ada"));
    QVERIFY(!editor.eldersButton->isVisibleTo(&editor));
    // Previous on the first row wraps to Cide, and next from there wraps back to Ada.
    editor.previousButton->click();
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("Cide"));
    editor.nextButton->click();
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("Ada"));
    editor.nextButton->click();
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("Bor"));
    QVERIFY(editor.eldersButton->isVisibleTo(&editor));
    // The button shows Bor's two brothers; a coordinator button with no one chosen shows only the
    // role name.
    QCOMPARE(editor.brothersButton->text(), QStringLiteral("Biraderler ( 2 )"));
    QCOMPARE(editor.talkCoordinatorButton->text(), QStringLiteral("Umumi Konuşma Koordinatörü"));
  }

  // Our own congregation: its name stays, no navigation, no deletion.
  void ourOwnCongregation() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    // fixedKey opens the editor on Bor whatever the list row is.
    QVERIFY(doc.WriteOurCongregation(c.bor));
    CCongregationListLogic list(doc, false);
    CongregationEditorInput input;
    input.fixedKey = c.bor;
    CCongregationDlg editor(doc, list, input, DialogRunner::Modal());
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("Bor"));
    QVERIFY(!editor.nameEdit->isEnabled());
    for (QPushButton *button : {editor.previousButton, editor.nextButton, editor.deleteButton})
      QVERIFY(!button->isVisibleTo(&editor));
    // Deleting it is refused by the store even when asked for directly.
    t.prompter.Expect(QString());
    QVERIFY(!doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(c.bor) - 1));
  }

  // A coordinator is chosen among the congregation's brothers; "(yok)"
  // clears the role.
  void coordinatorChoice() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    CCongregationListLogic list(doc, false, 1);
    // chooseRow is read each time the chooser runs: 2 is Veli and 0 is the entry that clears the
    // role.
    int chooseRow = 2;
    QString caption;
    DialogRunner runner;
    // Stands in for the modal brother chooser: it records the caption, sets the current row and
    // reports Accepted.
    runner.run = [&](QDialog &dialog) {
      auto &chooser = dynamic_cast<CBrotherListDlg &>(dialog);
      caption = chooser.windowTitle();
      chooser.brotherList->setCurrentIndex(chooser.brotherList->model()->index(chooseRow, 0));
      return int(QDialog::Accepted);
    };
    CCongregationDlg editor(doc, list, {}, runner);
    // Choosing only changes the button text; Apply writes the record.
    editor.secretaryButton->click();
    QCOMPARE(caption, QStringLiteral("Seç: Yazman"));
    QCOMPARE(editor.secretaryButton->text(), QStringLiteral("Yazman - Veli Er"));
    editor.applyButton->click();
    QCOMPARE(RecordOf(doc, c.bor).secretaryKey, c.veli);
    chooseRow = 0;
    editor.secretaryButton->click();
    QCOMPARE(editor.secretaryButton->text(), QStringLiteral("Yazman"));
    // OK after choosing row 0 stores key 0.
    editor.okButton->click();
    QCOMPARE(RecordOf(doc, c.bor).secretaryKey, std::uint16_t(0));
  }

  // The brothers list deletes the talk coordinator and the next new
  // brother takes his key: the save that follows names nobody in his role,
  // while a secretary chosen before the list stays chosen.
  void deletedCoordinatorStaysDeleted_data() {
    // Each row names how the editor is left after the brothers list: OK, the > button, or OK when
    // opened with fixedKey.
    QTest::addColumn<QString>("close");
    QTest::newRow("Tamam") << "ok";
    QTest::newRow(">") << "next";
    QTest::newRow("our congregation") << "fixed";
  }
  void deletedCoordinatorStaysDeleted() {
    QFETCH(QString, close);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    // Makes Ali the talk coordinator directly in the store, rewriting the record at the number
    // ReadCongregation returned and also its index entry, since the final checks read both.
    const int pos = doc.Congregations().FindCongregationByKey(c.bor) - 1;
    CongregationRecord rec;
    const std::uint32_t n = doc.Congregations().ReadCongregation(pos, rec);
    rec.talkCoordinatorKey = c.ali;
    QVERIFY(doc.Congregations().WriteCongregationAt(n, rec));
    QVERIFY(doc.Congregations().SetCongregationIndexEntry(pos, n, rec));
    std::uint16_t newcomer = 0;
    DialogRunner runner;
    // One runner serves two dialogs: a title starting with Seç is the secretary chooser, answered
    // with Veli; otherwise it is the brothers list, where Ali is deleted and a new brother added
    // before rejecting.
    runner.run = [&](QDialog &dialog) {
      auto &list = dynamic_cast<CBrotherListDlg &>(dialog);
      if (list.windowTitle().startsWith(QStringLiteral("Seç"))) {
        list.brotherList->setCurrentIndex(
            list.brotherList->model()->index(list.Logic().RowOfKey(c.veli), 0));
        return int(QDialog::Accepted);
      }
      doc.DeleteSpeaker(doc.Speakers().SpeakerIndexOfKey(c.ali));
      newcomer = AddBrother(doc, QStringLiteral("Yeni"), QStringLiteral("Kardeş"), c.bor);
      return int(QDialog::Rejected);
    };
    CCongregationListLogic list(doc, false, 1);
    CongregationEditorInput input;
    if (close == QStringLiteral("fixed"))
      input.fixedKey = c.bor;
    CCongregationDlg editor(doc, list, input, runner);
    editor.secretaryButton->click();
    editor.brothersButton->click();
    // The newcomer reuses Ali's freed key, so a stale coordinator key held by the editor would now
    // name him.
    QCOMPARE(newcomer, c.ali); // the deleted brother's key again
    // The editor already shows no coordinator once the brothers list returns.
    QCOMPARE(editor.talkCoordinatorButton->text(), QStringLiteral("Umumi Konuşma Koordinatörü"));
    (close == QStringLiteral("next") ? editor.nextButton : editor.okButton)->click();
    const CongregationRecord after = RecordOf(doc, c.bor);
    // The record and its index entry both hold 0, while the secretary chosen before the list stays
    // chosen.
    QCOMPARE(after.talkCoordinatorKey, std::uint16_t(0));
    QCOMPARE(after.secretaryKey, c.veli);
    QCOMPARE(doc.Congregations().EntryAt(pos)->talkCoordinatorKey, std::uint16_t(0));
  }

  // The circuit button chooses the circuit in the circuits chooser, which
  // opens on the circuit chosen so far; Cancel there keeps it.
  void circuitChoice() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    AddCircuit(doc, QStringLiteral("Ege"));
    const std::uint16_t marmara = AddCircuit(doc, QStringLiteral("Marmara"));
    CCongregationListLogic list(doc, false, 1);
    // answer steers each chooser run and shownRow records it; -2 means the chooser never ran.
    int answer = QDialog::Accepted;
    int shownRow = -2;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto &chooser = dynamic_cast<CCircuitListDlg &>(dialog);
      // value(0) of an empty selection is an invalid index, so row -1 means nothing was
      // preselected.
      shownRow = chooser.nameList->selectionModel()->selectedIndexes().value(0).row();
      // Row 1 of the sorted circuits is Marmara.
      chooser.nameList->setCurrentIndex(chooser.nameList->model()->index(1, 0));
      if (answer == QDialog::Accepted)
        chooser.okButton->click();
      return answer;
    };
    CCongregationDlg editor(doc, list, {}, runner);
    QVERIFY(editor.circuitButton->isEnabled());
    editor.circuitButton->click();
    QCOMPARE(shownRow, -1);
    QVERIFY(editor.circuitButton->text().endsWith(QStringLiteral(" - Marmara")));
    // The choice stays in the editor until Apply writes it.
    QCOMPARE(RecordOf(doc, c.bor).circuitKey, std::uint16_t(0));
    editor.applyButton->click();
    QCOMPARE(RecordOf(doc, c.bor).circuitKey, marmara);
    answer = QDialog::Rejected;
    editor.circuitButton->click();
    // The second run opens on Marmara's row; rejecting keeps that choice, and OK stores it
    // unchanged.
    QCOMPARE(shownRow, 1);
    editor.okButton->click();
    QCOMPARE(RecordOf(doc, c.bor).circuitKey, marmara);
  }

  // "Yes" to a duplicate of a new congregation keeps the existing one's
  // key, circuit, coordinators and map; "No" stores nothing and the
  // editor stays open for a new congregation.
  void duplicateOfANewCongregation_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void duplicateOfANewCongregation() {
    QFETCH(bool, answer);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    const std::uint16_t circuit = AddCircuit(doc, QStringLiteral("TR-5"));
    // Bor gets a circuit, a coordinator and a map file so the test can see they survive the merge.
    CongregationRecord bor = RecordOf(doc, c.bor);
    bor.circuitKey = circuit;
    bor.talkCoordinatorKey = c.ali;
    RecordText::Write(bor.mapFile, QStringLiteral("bor.jpg"));
    QVERIFY(doc.Congregations().UpdateCongregation(
        doc.Congregations().FindCongregationByKey(c.bor) - 1, bor));

    CCongregationListLogic list(doc, false);
    CongregationEditorInput input;
    // A new congregation opens a blank editor with the brothers button hidden.
    input.newCongregation = true;
    CCongregationDlg editor(doc, list, input, DialogRunner::Modal());
    QVERIFY(!editor.brothersButton->isVisibleTo(&editor));
    // BOR differs from Bor only in case, which the duplicate check ignores.
    editor.nameEdit->setText(QStringLiteral("BOR"));
    editor.phone1Edit->setText(QStringLiteral("0212"));
    t.prompter.Expect(QStringLiteral("Bor isminde bir kopya zaten var."), answer);
    editor.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    // Either answer leaves three congregations: yes writes the typed name and phone into Bor's
    // existing record, no stores nothing.
    QCOMPARE(doc.Congregations().Count(), std::size_t(3));
    const CongregationRecord after = RecordOf(doc, c.bor);
    QCOMPARE(after.circuitKey, circuit);
    QCOMPARE(after.talkCoordinatorKey, c.ali);
    QCOMPARE(RecordText::Read(after.mapFile), QStringLiteral("bor.jpg"));
    QCOMPARE(RecordText::Read(after.name), answer ? QStringLiteral("BOR") : QStringLiteral("Bor"));
    QCOMPARE(RecordText::Read(after.phone1), answer ? QStringLiteral("0212") : QString());
    QCOMPARE(editor.result() == QDialog::Accepted, answer);
    // After no, the dialog is not accepted and its logic still holds a new record.
    QCOMPARE(editor.Logic().IsNew(), !answer);
  }

  // The name of another congregation is refused with the message and the
  // editor keeps what was typed; an empty name asks for one at the
  // brothers button.
  void refusedNames() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    Three c(doc);
    // Opens on row 2, Cide.
    CCongregationListLogic list(doc, false, 2);
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    // The lowercase name clashes with Ada; the message uses the stored spelling.
    editor.nameEdit->setText(QStringLiteral("ada"));
    t.prompter.Expect(QStringLiteral("Ada isminde bir kopya zaten var."));
    editor.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(editor.result() != QDialog::Accepted);
    QCOMPARE(editor.nameEdit->text(), QStringLiteral("ada"));
    // A name of only a space is refused too, and Cide's stored name survives both attempts.
    editor.nameEdit->setText(QStringLiteral(" "));
    editor.okButton->click();
    QVERIFY(editor.result() != QDialog::Accepted);
    QCOMPARE(RecordText::Read(RecordOf(doc, c.cide).name), QStringLiteral("Cide"));
  }

  // In choose mode OK reads "OK" and returns the congregation; a new one
  // can still be added; deleting from the editor asks first.
  void listInChooseMode() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    DialogRunner runner;
    // Stands in for the editor that Add opens: it types Akçay and presses OK.
    runner.run = [&](QDialog &dialog) {
      auto &editor = dynamic_cast<CCongregationDlg &>(dialog);
      editor.nameEdit->setText(QStringLiteral("Akçay"));
      editor.okButton->click();
      return editor.result();
    };
    CongregationListInput input;
    input.chooseMode = true;
    input.selectedRow = 7; // past the end: the last row
    CCongregationListDlg dlg(doc, input, runner);
    QAbstractItemModelTester tester(dlg.congregationList->model());
    QCOMPARE(dlg.okButton->text(), QStringLiteral("OK"));
    // A row past the end selects the last row, Cide.
    QCOMPARE(dlg.ChosenKey(), c.cide);
    dlg.addButton->click();
    QCOMPARE(dlg.congregationList->model()->rowCount(), 4);
    // Akçay sorts between Ada and Bor, at row 1.
    QCOMPARE(dlg.congregationList->model()->index(1, 0).data().toString(), QStringLiteral("Akçay"));
    dlg.congregationList->setFocus();
    // Typing with focus on the list moves the selection by type-ahead to Bor.
    QTest::keyClicks(dlg.congregationList, QStringLiteral("bo"));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenKey(), c.bor);
  }

  // "Cemaatimiz" chooses our congregation in the list, opening on the one
  // chosen so far, and edits its record in the congregation editor.
  void ourCongregationChosenAndEdited() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    QVERIFY(doc.WriteOurCongregation(c.bor));
    // Both the stored setting and the document's in-memory key start at Bor.
    doc.ourCongregationKey = c.bor;
    std::uint16_t shownKey = 0;
    DialogRunner runner;
    // One runner handles both dialogs by type: the list chooser records its preselected key and
    // picks row 2, Cide; the editor records its record's key and saves a phone number.
    runner.run = [&](QDialog &dialog) {
      if (auto *chooser = dynamic_cast<CCongregationListDlg *>(&dialog)) {
        shownKey = chooser->ChosenKey();
        chooser->congregationList->setCurrentIndex(chooser->congregationList->model()->index(2, 0));
        chooser->okButton->click();
        return chooser->result();
      }
      auto &editor = dynamic_cast<CCongregationDlg &>(dialog);
      shownKey = editor.Logic().Record().key;
      editor.phone1Edit->setText(QStringLiteral("555"));
      editor.okButton->click();
      return editor.result();
    };
    // OurCongregationEditors builds the dialog's hooks from the same runner.
    COurCongregationDlg dlg(doc, runner, OurCongregationEditors(doc, runner));
    dlg.chooseButton->click();
    QCOMPARE(shownKey, c.bor);
    // The choice makes Cide our congregation and enables the record button.
    QCOMPARE(doc.ourCongregationKey, int(c.cide));
    QVERIFY(dlg.recordButton->isEnabled());
    dlg.recordButton->click();
    QCOMPARE(shownKey, c.cide);
    QCOMPARE(RecordText::Read(RecordOf(doc, c.cide).phone1), QStringLiteral("555"));
  }

  void deleteFromTheEditor() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Three c(doc);
    // Row 1 is Bor; the delete asks for confirmation by name, and a yes closes the editor as
    // accepted.
    CCongregationListLogic list(doc, false, 1);
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    t.prompter.Expect(QStringLiteral("Gerçekten silmek istiyor musunuz: Bor?"), true);
    editor.deleteButton->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // The congregation is gone, its brother remains with congregation key 0, and the list logic
    // has one row fewer.
    QCOMPARE(doc.Congregations().FindCongregationByKey(c.bor), 0);
    QCOMPARE(doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(c.ali)).congregationKey,
             std::uint16_t(0));
    QCOMPARE(list.RowCount(), 2);
  }
};

QUORIL_TEST_MAIN(CongregationEditorTest)
#include "test_congregation_editor.moc"
