#include "PlanningData.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "app/QrView.h"
#include "app/ReportCommands.h"
#include "pickers/WeekRangeDlg.h"

#include <QListView>
#include <QMenu>
#include <QTest>

using namespace PlanningData;

namespace {

// Answers the week range picker: records the rows it offers and chooses a
// count, or cancels.
struct Picker {
  int answer = QDialog::Accepted;
  int count = 1;
  int weekRows = 0;
  int countRows = 0;
  int runs = 0;

  DialogRunner Runner() {
    DialogRunner runner = DialogRunner::Modal();
    runner.run = [this](QDialog &dialog) {
      ++runs;
      auto &dlg = dynamic_cast<CWeekRangeDlg &>(dialog);
      weekRows = dlg.weekList->model()->rowCount();
      countRows = dlg.countList->model()->rowCount();
      dlg.countList->setCurrentIndex(dlg.countList->model()->index(count - 1, 0));
      return answer;
    };
    return runner;
  }
};

struct Window {
  TestDocument t;
  CQrDoc *doc = nullptr;
  Picker picker;
  std::unique_ptr<CMainFrame> frame;
  CQrView *view = nullptr;

  Window() {
    doc = &t.Open();
    doc->ReadFonts(false);
    const std::uint16_t bornova = AddCongregation(*doc, QStringLiteral("Bornova"));
    const std::uint16_t ali = AddBrother(*doc, "Ali", "Kaya", bornova);
    for (int i = 0; i < 8; ++i)
      SetLocalTalk(*doc, doc->todayWeek - 1 + i, ali, 3, bornova);
    frame = std::make_unique<CMainFrame>(*doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    view = InstallReportCommands(*frame, *doc, picker.Runner());
  }
};

} // namespace

class WeekListCommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The local talk form asks the picker in its form mode (every week from
  // the first, up to 144), the incoming speakers in theirs (39 weeks, up to
  // 18); each shows its report over the weeks chosen.
  void commandsAskTheirWeeks() {
    Window w;
    w.picker.count = 40;
    QVERIFY(w.frame->RunCommand(Cmd::LocalTalkForm));
    QCOMPARE(w.picker.weekRows, w.doc->todayWeek + 26);
    QCOMPARE(w.picker.countRows, 144);
    QVERIFY(w.frame->ReportShown());
    QCOMPARE(w.view->CurrentReport(), ReportType::LocalTalkForm);
    QCOMPARE(w.view->PageCount(), 2);

    w.picker.count = 5;
    QVERIFY(w.frame->RunCommand(Cmd::IncomingSpeakers));
    QCOMPARE(w.picker.weekRows, 39);
    QCOMPARE(w.picker.countRows, 18);
    QCOMPARE(w.view->CurrentReport(), ReportType::IncomingSpeakers);
    QCOMPARE(w.view->PageCount(), 1);
  }

  // A cancelled picker leaves the window as it was, in either mode.
  void cancelledPickerChangesNothing() {
    Window w;
    w.picker.answer = QDialog::Rejected;
    QVERIFY(w.frame->RunCommand(Cmd::LocalTalkForm));
    QVERIFY(!w.frame->ReportShown());
    QVERIFY(!w.view->Report());

    w.picker.answer = QDialog::Accepted;
    w.frame->RunCommand(Cmd::IncomingSpeakers);
    const CReport *shown = w.view->Report();
    w.picker.answer = QDialog::Rejected;
    QVERIFY(w.frame->RunCommand(Cmd::LocalTalkForm));
    QCOMPARE(w.picker.runs, 3);
    QVERIFY(w.frame->ReportShown());
    QCOMPARE(w.view->CurrentReport(), ReportType::IncomingSpeakers);
    QCOMPARE(w.view->Report(), shown);
  }

  // The readers list asks nothing and is there only while readers are
  // assigned; the panel's duty-list pop-up offers the incoming speakers.
  void readersAndPanel() {
    Window w;
    w.doc->settings.assignReaders = false;
    w.frame->UpdateCommandStates();
    QVERIFY(!w.frame->Action(Cmd::ReadersList)->isEnabled());
    QVERIFY(!w.frame->RunCommand(Cmd::ReadersList));
    w.doc->settings.assignReaders = true;
    w.frame->UpdateCommandStates();
    QVERIFY(w.frame->RunCommand(Cmd::ReadersList));
    QCOMPARE(w.view->CurrentReport(), ReportType::Readers);
    QCOMPARE(w.picker.runs, 0);

    QAction *incoming = nullptr;
    for (QAction *action : w.frame->Panel()->Popup(119)->actions())
      if (action->data().toInt() == Cmd::IncomingSpeakers)
        incoming = action;
    QVERIFY(incoming && incoming->isEnabled());
    incoming->trigger();
    QCOMPARE(w.picker.runs, 1);
    QCOMPARE(w.view->CurrentReport(), ReportType::IncomingSpeakers);
  }
};

QUORIL_TEST_MAIN(WeekListCommandsTest)
#include "test_week_list_commands.moc"
