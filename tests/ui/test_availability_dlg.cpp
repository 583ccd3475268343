/*
 * Exercises the availability picker for one brother. CAvailabilityLogic turns the document's
 * unavailable weeks into a fixed number of rows counted from the current week and works out which
 * weeks to add and which to remove. CAvailabilityDlg shows those rows together with OK, cancel, a
 * count and a suspend box. Changes reach the document only through ApplyTo, so the dialog itself
 * never edits it. The menu path goes through the main frame's commands, with a DialogRunner whose
 * run callback answers each dialog the command opens.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/EditorCommands.h"
#include "app/MainFrame.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherListDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/AvailabilityLogic.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Builds a row mask of CAvailabilityLogic::Rows entries with the listed rows set; every listed row
// must be below that count.
std::vector<bool> Rows(std::initializer_list<int> rows) {
  std::vector<bool> out(CAvailabilityLogic::Rows, false);
  for (int row : rows)
    out[std::size_t(row)] = true;
  return out;
}

} // namespace

class AvailabilityTest : public QObject {
  Q_OBJECT
private slots:
  // Marks come from every entry of the brother, however many he has
  // before them; weeks past the 52 rows are neither shown nor touched.
  void marksChangesAndSave() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0);
    const WeekNumber today = WeekNumber(doc.todayWeek);
    // Sixty entries from today + 100 are added first, so the marks checked below sit behind them
    // in the brother's list.
    for (int i = 0; i < 60; ++i)
      doc.AddUnavailable(key, CWeek::OfNumber(today + 100 + i));
    doc.AddUnavailable(key, CWeek::OfNumber(today + 3));
    doc.AddUnavailable(key, CWeek::OfNumber(today + 5));
    // Week today + 5 is added twice, and removing it must take out both.
    doc.AddUnavailable(key, CWeek::OfNumber(today + 5));
    // today + 60 lies past the rows, so it is neither marked nor touched by ApplyTo.
    doc.AddUnavailable(key, CWeek::OfNumber(today + 60));

    const CAvailabilityLogic logic(doc, key, false);
    QCOMPARE(logic.Title(), QStringLiteral("Ali Kaya"));
    // Row r stands for week today + r, so entries at +3 and +5 mark rows 3 and 5.
    QCOMPARE(logic.MarkedOnEntry(), Rows({3, 5}));
    QCOMPARE(logic.FirstMarkedRow(), 3);

    // Keeping row 3, dropping row 5 and adding row 7 gives one week to add and one to remove; the
    // doubled +5 is listed only once.
    const AvailabilityChanges changes = logic.ChangesFor(Rows({3, 7}));
    QCOMPARE(changes.add, std::vector<WeekNumber>{WeekNumber(today + 7)});
    QCOMPARE(changes.remove, std::vector<WeekNumber>{WeekNumber(today + 5)});
    QVERIFY(changes.ApplyTo(doc));
    QVERIFY(!doc.IsAvailable(key, CWeek::OfNumber(today + 7)));
    QVERIFY(doc.IsAvailable(key, CWeek::OfNumber(today + 5))); // both duplicates gone
    QVERIFY(!doc.IsAvailable(key, CWeek::OfNumber(today + 60)));
    // ApplyTo also saves: the dirty flag is cleared and blackout.dat is written.
    QVERIFY(!doc.availabilityDirty);
    QVERIFY(QFile::exists(t.Path(QStringLiteral("blackout.dat"))));
  }

  void nothingToChange_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("viewOnly");
    QTest::newRow("brother not yet saved") << true << false;
    QTest::newRow("view only") << false << true;
  }
  void nothingToChange() {
    QFETCH(bool, unsaved);
    QFETCH(bool, viewOnly);
    TestDocument t;
    CQrDoc &doc = t.Open();
    // Key 0 is used for a brother not yet saved; with it the week list allows no selection.
    const std::uint16_t key =
        unsaved ? 0 : AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0);
    CAvailabilityDlg dlg(doc, key, false, viewOnly);
    QCOMPARE(dlg.weekList->selectionMode() == QAbstractItemView::NoSelection, unsaved);
    QCOMPARE(dlg.okButton->isHidden(), viewOnly);
    // View only hides OK and relabels cancel as Kapat (close) instead of İptal (cancel).
    QCOMPARE(dlg.cancelButton->text(),
             viewOnly ? QStringLiteral("Kapat") : QStringLiteral("İptal"));
    // A selection made straight through the model still yields no changes in either case.
    dlg.weekList->selectionModel()->select(dlg.weekList->model()->index(2, 0),
                                           QItemSelectionModel::Select);
    QVERIFY(dlg.Changes().IsEmpty());
  }

  // "Askıya Al" is offered only where the suspended flag is taken back
  // (the brother editor); opened from the menu or to view, it is not there.
  void suspendBoxWhereItCounts_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("shown");
    QTest::newRow("menu") << "menu" << false;
    QTest::newRow("brother editor") << "editor" << true;
    QTest::newRow("view only") << "view" << false;
  }
  void suspendBoxWhereItCounts() {
    QFETCH(QString, opener);
    QFETCH(bool, shown);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0);
    // If the availability dialog never opens, -1 stays and fails the comparison against either
    // expected value.
    int offered = -1;
    if (opener == QStringLiteral("menu")) {
      CMainFrame frame(doc);
      InstallCommandHandlers(frame, DialogRunner::Modal());
      int runs = 0;
      DialogRunner runner;
      // Every dialog the command opens passes through here. The availability dialog records
      // whether its suspend box shows and is then rejected. Any other dialog must be the brother
      // chooser, which gets its first row selected and OK clicked.
      runner.run = [&](QDialog &dialog) {
        if (auto *availability = qobject_cast<CAvailabilityDlg *>(&dialog)) {
          offered = !availability->suspendBox->isHidden();
          return int(QDialog::Rejected);
        }
        auto &chooser = dynamic_cast<CBrotherListDlg &>(dialog);
        chooser.brotherList->setCurrentIndex(chooser.brotherList->model()->index(0, 0));
        chooser.okButton->click();
        // Only the first chooser run returns its own result; any later run is rejected.
        return ++runs == 1 ? chooser.result() : int(QDialog::Rejected);
      };
      InstallEditorCommands(frame, doc, runner);
      QVERIFY(frame.RunCommand(Cmd::Availability));
    } else {
      // The editor and view rows build the dialog directly and differ only in the view-only flag.
      CAvailabilityDlg dlg(doc, key, true, opener == QStringLiteral("view"));
      offered = !dlg.suspendBox->isHidden();
    }
    QCOMPARE(offered, int(shown));
  }

  void dialogCountsAndReturns() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t key = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0);
    // OfIndex(todayWeek) is not row 0: clicking row 0 below adds week todayWeek and raises the
    // count from 1 to 2.
    doc.AddUnavailable(key, CQrDoc::OfIndex(doc.todayWeek));
    CAvailabilityDlg dlg(doc, key, true, false);
    // The tester checks the list model's consistency for as long as it lives.
    QAbstractItemModelTester tester(dlg.weekList->model());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ali Kaya"));
    QCOMPARE(dlg.countLabel->text(), QStringLiteral("1"));
    // Built with true as its third argument, the dialog reports the brother as suspended.
    QVERIFY(dlg.Suspended());
    // A real click at the centre of row 0 toggles that week on through the view.
    QTest::mouseClick(dlg.weekList->viewport(), Qt::LeftButton, {},
                      dlg.weekList->visualRect(dlg.weekList->model()->index(0, 0)).center());
    QCOMPARE(dlg.countLabel->text(), QStringLiteral("2"));
    QCOMPARE(dlg.Changes().add, std::vector<WeekNumber>{WeekNumber(doc.todayWeek)});
    // The dialog itself changed nothing.
    QVERIFY(doc.IsAvailable(key, CWeek::OfNumber(doc.todayWeek)));
  }
};

QUORIL_TEST_MAIN(AvailabilityTest)
#include "test_availability_dlg.moc"
