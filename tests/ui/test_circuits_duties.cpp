/*
 * Drives the circuit, host, duty-list and our-congregation dialogs through their widgets against a
 * TestDocument, setting selections and clicking buttons as a user would. Each slot opens a fresh
 * document and fills it with the PlanningData helpers. It then builds one dialog and checks both
 * the widgets and the document, sometimes after reopening it with t.Open() to see what was
 * actually written. Prompts are queued on t.prompter before the click that raises them, and
 * AllAnswered() confirms each one appeared.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "editors/CircuitListDlg.h"
#include "editors/DutyListDlg.h"
#include "editors/OurCongregationDlg.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace PlanningData;

namespace {

// Collects the display text of column 0 for every row, in model order; an empty model gives an
// empty list.
QStringList Rows(QListView *list) {
  QStringList out;
  for (int row = 0; row < list->model()->rowCount(); ++row)
    out << list->model()->index(row, 0).data().toString();
  return out;
}

// Sets the current index as a click would, without sending mouse events; a row outside the model
// gives an invalid index.
void ClickRow(QListView *list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }

} // namespace

class CircuitsDutiesTest : public QObject {
  Q_OBJECT
private slots:
  // In choose mode a circuit added in the dialog can be chosen at once,
  // although the re-sort moved the rows: OK gives the key, never a row.
  void chooseRightAfterAdding() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    AddCircuit(doc, QStringLiteral("Ege"));
    const std::uint16_t marmara = AddCircuit(doc, QStringLiteral("Marmara"));
    // Choose mode with Marmara preselected; with Ege and Marmara sorted, that is row 1, as the
    // next check confirms.
    CCircuitListDlg dlg(doc, {false, true, marmara});
    // The tester checks the model's consistency on every change for as long as it lives, so the
    // add and re-sort below are also a model test.
    QAbstractItemModelTester tester(dlg.nameList->model());
    QCOMPARE(dlg.closeButton->text(), QStringLiteral("İptal"));
    QCOMPARE(dlg.nameList->selectionModel()->selectedIndexes().value(0).row(), 1);
    QSignalSpy finished(&dlg, &QDialog::finished);
    // Add then OK stores the new circuit instead of closing the dialog: finished stays at 0 and
    // the padded name is stored trimmed.
    dlg.addButton->click();
    dlg.nameEdit->setText(QStringLiteral(" Akdeniz "));
    dlg.okButton->click();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(Rows(dlg.nameList), QStringList({"Akdeniz", "Ege", "Marmara"}));
    // After the re-sort Akdeniz is row 0 and the selection has followed it, while Marmara moved
    // from row 1 to row 2.
    QCOMPARE(dlg.nameList->selectionModel()->selectedIndexes().value(0).row(), 0);
    dlg.okButton->click();
    QCOMPARE(finished.count(), 1);
    // Circuits().At(0) is the first circuit in sorted order, Akdeniz; comparing keys proves the
    // result follows the new circuit and not the old row.
    QCOMPARE(dlg.ChosenKey(), int(doc.Circuits().At(0)->key));
    QVERIFY(dlg.ChosenKey() != marmara);
  }

  // Choose mode with key 0: nothing is selected, and OK still accepts and reports key 0.
  void chooseNothingGivesKeyZero() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    AddCircuit(doc, QStringLiteral("Ege"));
    CCircuitListDlg dlg(doc, {false, true, 0});
    QVERIFY(dlg.nameList->selectionModel()->selectedIndexes().isEmpty());
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenKey(), 0);
  }

  // Editing: a rename keeps the key, an emptied name deletes the circuit
  // and takes it off its congregations; both are written at once.
  void editCircuits() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ege = AddCircuit(doc, QStringLiteral("Ege"));
    AddCircuit(doc, QStringLiteral("Marmara"));
    AddCongregation(doc, QStringLiteral("Bornova"), ege);
    // Default input is edit mode, where OK and the name edit stay hidden until a row is picked.
    CCircuitListDlg dlg(doc, CircuitListInput{});
    QVERIFY(dlg.okButton->isHidden() && dlg.nameEdit->isHidden());
    ClickRow(dlg.nameList, 1);
    QCOMPARE(dlg.nameEdit->text(), QStringLiteral("Marmara"));
    dlg.nameEdit->setText(QStringLiteral("Anadolu"));
    dlg.okButton->click();
    // The rename re-sorts the list, so Anadolu comes first and row 1 is now Ege.
    QCOMPARE(Rows(dlg.nameList), QStringList({"Anadolu", "Ege"}));
    ClickRow(dlg.nameList, 1);
    // Clearing the name and pressing OK deletes Ege, the circuit Bornova belongs to.
    dlg.nameEdit->clear();
    dlg.okButton->click();
    // Reopening shows both edits reached the file while the dialog was still open, and that
    // Bornova's circuit key was cleared to 0.
    CQrDoc &reopened = t.Open();
    QCOMPARE(reopened.Circuits().Count(), 1);
    QCOMPARE(reopened.Circuits().CircuitName(0), QStringLiteral("Anadolu"));
    QCOMPARE(int(reopened.Congregations().Entries()[0].circuitKey), 0);
  }

  // A host keeps his "~"; the duplicate check does not see it.
  void hostsKeepTheirMark() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // The first flag selects the hosts list, shown by the title and by doc.Hosts() holding the
    // result; no choose mode and no preselected key.
    CCircuitListDlg dlg(doc, {true, false, 0});
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Kalacak Yer"));
    dlg.addButton->click();
    dlg.nameEdit->setText(QStringLiteral("~Ahmet Bey"));
    dlg.okButton->click();
    QCOMPARE(Rows(dlg.nameList), QStringList({"~Ahmet Bey"}));
    // The second name differs only in case and the missing ~; the duplicate prompt names the
    // existing host without the ~, and nothing is added.
    t.prompter.Expect(QStringLiteral("Ahmet Bey"));
    dlg.addButton->click();
    dlg.nameEdit->setText(QStringLiteral("ahmet bey"));
    dlg.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(doc.Hosts().Count(), 1);
  }

  // Roles are written to the brothers found by key, as their bits; Cancel
  // leaves the list of our brothers as it was.
  void dutyRoles() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ours = AddCongregation(doc, QStringLiteral("Merkez"));
    std::vector<std::uint16_t> keys;
    // Names get three-digit numbers so they sort in creation order and row 110 is a known brother.
    for (int i = 0; i < 120; ++i)
      keys.push_back(AddBrother(doc, QStringLiteral("Kardeş%1").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("Yılmaz"), ours));
    doc.WriteOurCongregation(ours);
    QCOMPARE(doc.LocalSpeakers().Count(), 120);
    {
      // Role 4 is the bit checked at the end; the other fields leave the dialog in edit mode.
      CDutyListDlg dlg(doc, DutyListInput{4, false, 0, CQrDoc::OfIndex(0), false});
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Okuyucular"));
      QCOMPARE(dlg.editList->model()->rowCount(), 120);
      // The toggle shows the editable list of all local speakers, where row 110 is then selected.
      dlg.toggleButton->click();
      dlg.editList->selectionModel()->select(dlg.editList->model()->index(110, 0),
                                             QItemSelectionModel::Select);
      // Cancel discards the pending selection, so no local speaker has role 4 afterwards.
      dlg.cancelButton->click();
      QCOMPARE(doc.LocalSpeakers().CountLocalSpeakersWithRole(4), 0);
    }
    CDutyListDlg dlg(doc, DutyListInput{4, false, 0, CQrDoc::OfIndex(0), false});
    dlg.toggleButton->click();
    dlg.editList->selectionModel()->select(dlg.editList->model()->index(110, 0),
                                           QItemSelectionModel::Select);
    // The second toggle moves the selected brother into the role list, which then holds only his
    // text.
    dlg.toggleButton->click();
    QCOMPARE(Rows(dlg.roleList), QStringList({dlg.Logic().EditText(110)}));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // OK only accepts; ApplyTo is what writes the roles into the document.
    QVERIFY(dlg.Logic().ApplyTo(doc));
    // Row 110 is mapped to a speaker index and then to a key, so after reopening the brother is
    // found by key, not position.
    const int entry = doc.LocalSpeakers().Entries()[110].speakerIndex;
    const std::uint16_t key = doc.Speakers().SpeakerKeyAt(entry);
    CQrDoc &reopened = t.Open();
    SpeakerRecord rec{};
    QVERIFY(reopened.Speakers().ReadSpeaker(reopened.Speakers().SpeakerIndexOfKey(key), rec));
    QCOMPARE(int(rec.localRoles), 1 << 4); // the reader is bit 4
    QCOMPARE(reopened.LocalSpeakers().CountLocalSpeakersWithRole(4), 1);
  }

  // The reader chooser for a week marks who cannot come and names the week.
  void readerChooserMarksUnavailable() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ours = AddCongregation(doc, QStringLiteral("Merkez"));
    const std::uint16_t ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), ours);
    const std::uint16_t can = AddBrother(doc, QStringLiteral("Can"), QStringLiteral("Ak"), ours);
    doc.WriteOurCongregation(ours);
    // Both local entries get role 4 directly, without the dialog.
    for (int e = 0; e < 2; ++e)
      doc.LocalSpeakers().SetRole(e, 4, true);
    const int week = doc.todayWeek + 3;
    QVERIFY(doc.AddUnavailable(ali, CQrDoc::OfIndex(week)));
    const int canIndex = doc.Speakers().SpeakerIndexOfKey(can);
    // Chosen() is compared with a speaker index plus one at the end, so speaker values here are
    // one-based; passing canIndex + 1 makes Can's row current.
    CDutyListDlg dlg(doc, DutyListInput{4, true, canIndex + 1, CQrDoc::OfIndex(week), false});
    QCOMPARE(dlg.okButton->text(), QStringLiteral("Seç"));
    // The unavailable brother is listed after the available one with a leading "* ", and the note
    // label explains that mark.
    QCOMPARE(Rows(dlg.roleList), QStringList({"Can Ak", "* Ali Kaya"}));
    QCOMPARE(dlg.roleList->currentIndex().row(), 0);
    QVERIFY(dlg.noteLabel->text().startsWith(QStringLiteral("* Uygun Değil - ")));
    dlg.roleList->setCurrentIndex(dlg.roleList->model()->index(1, 0));
    dlg.okButton->click();
    QCOMPARE(dlg.Chosen(), doc.Speakers().SpeakerIndexOfKey(ali) + 1);
  }

  // The duty-report chooser lists only brothers with a duty ahead; OK
  // without a selection cancels.
  void dutyReportChooser() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ours = AddCongregation(doc, QStringLiteral("Merkez"));
    const std::uint16_t ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), ours);
    AddBrother(doc, QStringLiteral("Can"), QStringLiteral("Ak"), ours);
    doc.WriteOurCongregation(ours);
    // Only Ali has an outgoing talk ahead, so the report chooser lists him alone and leaves Can
    // out.
    SetOutgoing(doc, doc.todayWeek + 2, 0, ali, 12, ours);
    DutyListInput input;
    input.dutyReport = true;
    {
      CDutyListDlg dlg(doc, input);
      QVERIFY(dlg.toggleButton->isHidden());
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Seç"));
      QCOMPARE(Rows(dlg.roleList), QStringList({"Ali Kaya"}));
      QSignalSpy rejected(&dlg, &QDialog::rejected);
      // OK with no current row emits rejected instead of accepting.
      dlg.okButton->click();
      QCOMPARE(rejected.count(), 1);
    }
    CDutyListDlg dlg(doc, input);
    dlg.roleList->setCurrentIndex(dlg.roleList->model()->index(0, 0));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.Chosen(), doc.Speakers().SpeakerIndexOfKey(ali) + 1);
  }

  // Our congregation has no key yet in this document.
  void ourCongregationWithoutKey() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    doc.settings.assignReaders = true;
    OurCongregationHooks hooks;
    int asked = 0;
    // The hook stands in for the congregation chooser and reports a cancel with key 0.
    hooks.chooseCongregation = [&](QWidget *, int &key) {
      ++asked;
      key = 0;
      return false;
    };
    COurCongregationDlg dlg(doc, DialogRunner{}, hooks);
    QCOMPARE(dlg.chooseButton->text(), QStringLiteral("Seç: Cemaat"));
    QVERIFY(dlg.chooseButton->isEnabled());
    // Without a key for our congregation, every button that edits it is disabled and only the
    // choose button works.
    for (QPushButton *b : {dlg.recordButton, dlg.speakersButton, dlg.chairmenButton,
                           dlg.readersButton, dlg.hostsButton, dlg.packageButton})
      QVERIFY(!b->isEnabled());
    dlg.chooseButton->click();
    QCOMPARE(asked, 1);
    // A cancelled choice leaves those buttons disabled.
    QVERIFY(!dlg.speakersButton->isEnabled());
  }
};

QUORIL_TEST_MAIN(CircuitsDutiesTest)
#include "test_circuits_duties.moc"
