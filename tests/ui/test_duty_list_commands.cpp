/*
 * Drives the report commands of the main window against a small document and checks the choosers
 * they open and the report that ends up shown. Window builds the document, the frame and the
 * report view. It routes every chooser the report commands open through its answer member, so each
 * test sets answer before running a command that opens one. The answers read the chooser's list
 * through Rows, then pick something or cancel. The test then reads CurrentReport and the report's
 * job name from the view.
 */
#include "PlanningData.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/CongregationChooseDlg.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "app/QrView.h"
#include "app/ReportCommands.h"
#include "editors/DutyListDlg.h"

#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Collects the display text of column 0 for each row of the list's model, in row order, so a
// chooser's whole offer can be compared at once.
QStringList Rows(const QListView *list) {
  QStringList rows;
  for (int r = 0; r < list->model()->rowCount(); ++r)
    rows << list->model()->index(r, 0).data().toString();
  return rows;
}

// The main window with the report commands; each chooser is answered by
// the test's current answer.
struct Window {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::unique_ptr<CMainFrame> frame;
  CQrView *view = nullptr;
  // Called for every dialog the report commands run; while it is empty, a chooser opening would
  // make the call throw std::bad_function_call.
  std::function<int(QDialog &)> answer;
  std::uint16_t merkez = 0, bornova = 0, izmir = 0, ali = 0, veli = 0;

  Window() {
    doc = &t.Open();
    doc->ReadFonts(false);
    // Merkez and Bornova join the first circuit, İzmir gets none and the second circuit stays
    // empty, so narrowing to Kuzey drops only İzmir.
    const std::uint16_t north = AddCircuit(*doc, QStringLiteral("Kuzey"));
    AddCircuit(*doc, QStringLiteral("Güney"));
    merkez = AddCongregation(*doc, QStringLiteral("Merkez"), north);
    bornova = AddCongregation(*doc, QStringLiteral("Bornova"), north);
    izmir = AddCongregation(*doc, QStringLiteral("İzmir"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), merkez, {3});
    veli = AddBrother(*doc, QStringLiteral("Veli"), QStringLiteral("Demir"), bornova, {12});
    doc->WriteOurCongregation(merkez);
    // Ali, of our congregation, gets an outgoing talk to Bornova in the week after today; this is
    // the exchange and the duty ahead that the later choosers are expected to offer.
    SetOutgoing(*doc, doc->todayWeek + 1, 0, ali, 3, bornova);
    // The runner starts from the modal one with only its dialog step replaced, so the report
    // commands reach the test's answer while the other handlers keep the plain modal runner.
    DialogRunner runner = DialogRunner::Modal();
    runner.run = [this](QDialog &dialog) { return answer(dialog); };
    frame = std::make_unique<CMainFrame>(*doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    view = InstallReportCommands(*frame, *doc, runner);
  }
};

} // namespace

class DutyListCommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The speakers list asks for a congregation among all, with every
  // circuit offered; the circuit chosen narrows the list.
  void speakerTalksAsksForACongregation() {
    Window w;
    QStringList offered, narrowed;
    bool circuitShown = false;
    w.answer = [&](QDialog &dialog) {
      auto &dlg = dynamic_cast<CCongregationChooseDlg &>(dialog);
      // offered is read before the circuit changes and narrowed after it, so the two lists show
      // the filter at work: İzmir, with no circuit, drops out while the all-congregations entry
      // stays first.
      offered = Rows(dlg.congregationList);
      circuitShown = !dlg.circuitCombo->isHidden();
      dlg.circuitCombo->setCurrentIndex(dlg.circuitCombo->findText(QStringLiteral("Kuzey")));
      narrowed = Rows(dlg.congregationList);
      return int(QDialog::Accepted);
    };
    QVERIFY(w.frame->RunCommand(Cmd::SpeakerTalks));
    QCOMPARE(offered, QStringList({"Tüm Cemaatler", "Bornova", "İzmir", "Merkez"}));
    QVERIFY(circuitShown);
    QCOMPARE(narrowed, QStringList({"Tüm Cemaatler", "Bornova", "Merkez"}));
    QCOMPARE(w.view->CurrentReport(), ReportType::SpeakerTalks);
    // Choosing only a circuit still yields a report, and its job name ends with that circuit's
    // name.
    QVERIFY(w.view->Report()->JobName().endsWith(QStringLiteral(" - Kuzey")));
  }

  // The exchange list offers only the congregations we exchange with; a
  // cancelled chooser leaves the report shown as it was.
  void exchangeListAndCancel() {
    Window w;
    // This runs before any answer is set, so the test expects it to show its report without
    // opening a chooser.
    QVERIFY(w.frame->RunCommand(Cmd::OutgoingSpeakers));
    QCOMPARE(w.view->CurrentReport(), ReportType::OutgoingSpeakers);
    const CReport *shown = w.view->Report();
    QStringList offered;
    bool circuitHidden = false;
    w.answer = [&](QDialog &dialog) {
      auto &dlg = dynamic_cast<CCongregationChooseDlg &>(dialog);
      offered = Rows(dlg.congregationList);
      circuitHidden = dlg.circuitCombo->isHidden();
      return int(QDialog::Rejected);
    };
    QVERIFY(w.frame->RunCommand(Cmd::ExchangeList));
    // Bornova is the only congregation with an exchange, from the outgoing talk set in Window, and
    // the circuit filter is hidden for this list.
    QCOMPARE(offered, QStringList({"Bornova"}));
    QVERIFY(circuitHidden);
    QCOMPARE(w.view->CurrentReport(), ReportType::OutgoingSpeakers);
    // Comparing pointers checks that the cancel kept the very same report object, not an equal one
    // built again.
    QCOMPARE(w.view->Report(), shown);
    // Accepting without touching the list is expected to give the report for the only congregation
    // offered, named after it and our congregation.
    w.answer = [](QDialog &) { return int(QDialog::Accepted); };
    w.frame->RunCommand(Cmd::ExchangeList);
    QCOMPARE(w.view->CurrentReport(), ReportType::ExchangeList);
    QCOMPARE(w.view->Report()->JobName(), QStringLiteral("Bornova - Merkez Görevler"));
  }

  // The duty report's chooser lists our brothers with duties ahead; "Seç"
  // without a choice is a cancel.
  void brotherDutiesChooser() {
    Window w;
    QStringList offered;
    w.answer = [&](QDialog &dialog) {
      auto &dlg = dynamic_cast<CDutyListDlg &>(dialog);
      offered = Rows(dlg.roleList);
      // Clicking the button with nothing selected is expected to leave the dialog rejected;
      // dlg.result() passes that cancel back, so no report is shown.
      dlg.okButton->click();
      return dlg.result();
    };
    QVERIFY(w.frame->RunCommand(Cmd::BrotherDuties));
    // Veli belongs to Bornova, not our congregation, and has no duty set, so only Ali is offered.
    QCOMPARE(offered, QStringList({"Ali Kaya"}));
    QVERIFY(!w.frame->ReportShown());
    w.answer = [&](QDialog &dialog) {
      auto &dlg = dynamic_cast<CDutyListDlg &>(dialog);
      dlg.roleList->setCurrentIndex(dlg.roleList->model()->index(0, 0));
      dlg.okButton->click();
      return dlg.result();
    };
    w.frame->RunCommand(Cmd::BrotherDuties);
    QVERIFY(w.frame->ReportShown());
    QCOMPARE(w.view->CurrentReport(), ReportType::BrotherDuties);
    QCOMPARE(w.view->Report()->JobName(), QStringLiteral("Ali Kaya -  Görevler"));
  }

  // The panel's duty-list pop-up reaches the three lists.
  void panelPopup() {
    Window w;
    // Command states are refreshed first so the pop-up's actions carry their enabled state before
    // the loop checks them.
    w.frame->UpdateCommandStates();
    QAction *outgoing = nullptr;
    for (QAction *action : w.frame->Panel()->Popup(119)->actions()) {
      // Each action carries its command id in its data, which is how the loop picks out the three
      // duty-list commands.
      const int command = action->data().toInt();
      if (command == Cmd::ExchangeList || command == Cmd::BrotherDuties ||
          command == Cmd::OutgoingSpeakers)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
      if (command == Cmd::OutgoingSpeakers)
        outgoing = action;
    }
    QVERIFY(outgoing);
    outgoing->trigger();
    QCOMPARE(w.view->CurrentReport(), ReportType::OutgoingSpeakers);
    // Triggering the action is expected to show the outgoing-speakers report on a single page.
    QCOMPARE(w.view->PageCount(), 1);
  }
};

QUORIL_TEST_MAIN(DutyListCommandsTest)
#include "test_duty_list_commands.moc"
