/*
 * Exercises the wish-list editor at three levels: the logic class on its own, the dialog built on
 * it, and the main window's command that opens the dialog. Each test opens its own TestDocument
 * and most seed it with FillWishList. DialogRunner objects replace modal runs with lambdas that
 * click controls and return the dialog's result. The order of those clicks therefore decides what
 * the code under test receives from the talk picker or the wish-list dialog.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PlanningCommands.h"
#include "controls/HoverListBox.h"
#include "pickers/TalkPickerDlg.h"
#include "pickers/WishListDlg.h"
#include "pickers/WishListLogic.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Wanted: 4 (high), 9, 17 (low) and 230 (above the list, low).
void FillWishList(CQrDoc &doc) {
  // A reference, so the bits are set in the document's own list rather than in a copy.
  WishList &list = doc.Wishes().wishList;
  for (int talk : {4, 9, 17, 230})
    CWishListTable::Set(list.wanted, talk, true);
  // Priority sets are kept apart from the wanted set; talk 9 gets neither bit and reads as medium
  // ("M") in the rows test.
  CWishListTable::Set(list.high, 4, true);
  CWishListTable::Set(list.low, 17, true);
  CWishListTable::Set(list.low, 230, true);
}

// Collects every row's text in order, so a whole listing can be compared at once.
QStringList Rows(const CWishListLogic &logic) {
  QStringList rows;
  for (int row = 0; row < logic.Rows(); ++row)
    rows << logic.RowText(row);
  return rows;
}

} // namespace

class WishListTest : public QObject {
  Q_OBJECT
private slots:
  // Letters, and the latest week up to the console week + 79 holding each
  // talk (a planned week counts; the window's first week never does).
  void rows() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    FillWishList(doc);
    // 70 weeks ahead is inside the +79 limit, so talk 4 shows a week.
    SetLocalTalk(doc, doc.todayWeek + 70, 0, 4, 0);
    // 90 weeks ahead is past the limit, so talk 9 shows "-".
    SetLocalTalk(doc, doc.todayWeek + 90, 0, 9, 0);
    SetLocalTalk(doc, doc.windowFirst, 0, 17, 0);
    const CWishListLogic logic(doc, doc.TodayWeek());
    const QString planned =
        doc.FormatWeek(WeekNumber(doc.todayWeek + 71), DateFormat::ShortMonthDayYear, 0);
    // Only three rows appear: talk 230 is wanted but is not listed.
    QCOMPARE(Rows(logic), (QStringList{"  4\tH\t" + planned, "  9\tM\t    -", " 17\tL\t    -"}));
    // The first row starts out selected.
    QCOMPARE(logic.SelectedRow(), 0);
  }

  // Priorities and deletion change the working copy only; without a row
  // they do nothing; what lies above 200 survives untouched.
  void editing() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    FillWishList(doc);
    const WishList stored = doc.Wishes().wishList;
    CWishListLogic logic(doc, doc.TodayWeek());
    // Acts on talk 4 because row 0 is selected from the start.
    logic.SetPriority(CWishListTable::Medium); // talk 4: both bits cleared
    QVERIFY(Rows(logic)[0].contains(QStringLiteral("\tM\t")));
    logic.Select(2);
    logic.SetPriority(CWishListTable::High);
    QVERIFY(Rows(logic)[2].contains(QStringLiteral("\tH\t")));
    // Raising talk 17 to high also clears its low bit.
    QVERIFY(!CWishListTable::Contains(logic.Result().low, 17));
    // Deleting leaves two rows and no selection, so the calls below have no row to act on.
    logic.DeleteSelected(); // the last row: nothing selected afterwards
    QCOMPARE(logic.Rows(), 2);
    QCOMPARE(logic.SelectedRow(), -1);
    const WishList before = logic.Result();
    logic.SetPriority(CWishListTable::Low);
    logic.DeleteSelected();
    // A byte comparison of the whole struct shows that the row-less calls changed nothing.
    QCOMPARE(std::memcmp(&before, &logic.Result(), sizeof before), 0);
    QVERIFY(CWishListTable::Contains(logic.Result().wanted, 230));
    QVERIFY(CWishListTable::Contains(logic.Result().low, 230));
    // The document's stored list is still what it was before editing began.
    QCOMPARE(std::memcmp(&stored, &doc.Wishes().wishList, sizeof stored), 0);
  }

  // A talk taken off in the picker keeps its priority bits and shows them
  // again when it comes back.
  void addingThroughThePicker() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    FillWishList(doc);
    // The first pick deselects talk 4 and the second keeps it, so the two adds show both the
    // removal and the return.
    bool keepFour = false;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto &picker = dynamic_cast<CTalkPickerDlg &>(dialog);
      const QModelIndex four = picker.grid->model()->index(picker.Logic().RowOfTalk(4), 0);
      const QModelIndex twelve = picker.grid->model()->index(picker.Logic().RowOfTalk(12), 0);
      picker.grid->selectionModel()->select(four, keepFour ? QItemSelectionModel::Select
                                                           : QItemSelectionModel::Deselect);
      picker.grid->selectionModel()->select(twelve, QItemSelectionModel::Select);
      picker.okButton->click();
      return picker.result();
    };
    CWishListDlg dlg(doc, doc.TodayWeek(), runner);
    // Checks that the list model stays consistent while rows are inserted and removed.
    QAbstractItemModelTester tester(dlg.talkList->model());
    dlg.addButton->click();
    // Talk 4 was dropped and talk 12 was added.
    QCOMPARE(Rows(dlg.Logic()).size(), 3); // 9, 12, 17
    // A newly added talk shows as medium.
    QVERIFY(Rows(dlg.Logic())[1].startsWith(QStringLiteral(" 12\tM")));
    keepFour = true;
    dlg.addButton->click();
    // Talk 4 comes back with the high bit it had before.
    QVERIFY(Rows(dlg.Logic())[0].startsWith(QStringLiteral("  4\tH")));
  }

  void dialogControls() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // With no wishes there is no row, so delete is hidden and the title is empty.
    CWishListDlg empty(doc, doc.TodayWeek(), DialogRunner::Modal());
    QVERIFY(empty.deleteButton->isHidden());
    QCOMPARE(empty.titleLabel->text(), QString());
    // Printing goes to the default printer without a dialog; without one
    // the user is told and the dialog stays.
    QVERIFY(empty.printButton->isEnabled());
    // The prompt is only expected when no default printer exists; otherwise no click is made.
    if (QPrinterInfo::defaultPrinter().isNull()) {
      t.prompter.Expect(QStringLiteral("Hiçbir yazıcı yok."));
      empty.printButton->click();
      QVERIFY(t.prompter.AllAnswered());
    }
    DialogRunner addTwelve;
    addTwelve.run = [](QDialog &dialog) {
      auto &picker = dynamic_cast<CTalkPickerDlg &>(dialog);
      picker.grid->selectionModel()->select(
          picker.grid->model()->index(picker.Logic().RowOfTalk(12), 0),
          QItemSelectionModel::Select);
      picker.okButton->click();
      return picker.result();
    };
    CWishListDlg adding(doc, doc.TodayWeek(), addTwelve);
    adding.addButton->click();
    // Once a row exists, the delete button is shown.
    QVERIFY(!adding.deleteButton->isHidden());
    // Filled after the dialog above was built, so only the dialog below starts with the four
    // talks.
    FillWishList(doc);
    CWishListDlg dlg(doc, doc.TodayWeek(), DialogRunner::Modal());
    // Row 0 is talk 4, which is high, so the high button is checked and the title begins with its
    // name.
    QVERIFY(dlg.highButton->isChecked());
    QVERIFY(dlg.titleLabel->text().startsWith(doc.TalkDisplayName(4, 0)));
    dlg.lowButton->click();
    QVERIFY(CWishListTable::Contains(dlg.Result().low, 4));
    QVERIFY(!CWishListTable::Contains(dlg.Result().high, 4));
    // Row 2 is the last row, so after the delete nothing is selected and the priority controls are
    // disabled.
    dlg.talkList->setCurrentIndex(dlg.talkList->model()->index(2, 0));
    dlg.deleteButton->click();
    QCOMPARE(dlg.Logic().SelectedRow(), -1);
    QVERIFY(!dlg.deleteButton->isEnabled());
    QVERIFY(!dlg.highButton->isEnabled());
  }

  // OK's list reaches the document and the file; a failed save keeps the
  // document's former list.
  void applying() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    WishList list{};
    CWishListTable::Set(list.wanted, 12, true);
    QVERIFY(CWishListLogic::ApplyTo(doc, list));
    // Clearing the list in memory first means the reload can only find talk 12 in the file.
    doc.Wishes().wishList = WishList{};
    doc.LoadWishList();
    QVERIFY(CWishListTable::Contains(doc.Wishes().wishList.wanted, 12));

    const QString path = doc.DataFilePath(DataFile::WishList);
    QFile::remove(path);
    // A directory at the file's path makes the write fail.
    QVERIFY(QDir().mkdir(path)); // a folder in the file's place cannot be written
    // The error prompt is expected to name the file.
    t.prompter.Expect(QStringLiteral("wishlist.dat"));
    CWishListTable::Set(list.wanted, 13, true);
    QVERIFY(!CWishListLogic::ApplyTo(doc, list));
    QVERIFY(!CWishListTable::Contains(doc.Wishes().wishList.wanted, 13));
  }

  // The main window's command stores what OK gives back, and nothing
  // after Cancel.
  void command() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    FillWishList(doc);
    CMainFrame frame(doc);
    // The general handlers use a plain modal runner; the picker commands below get the scripted
    // one.
    InstallCommandHandlers(frame, DialogRunner::Modal());
    bool ok = false;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto &wishes = dynamic_cast<CWishListDlg &>(dialog);
      // Removes the selected first row, which is talk 4.
      wishes.deleteButton->click();
      (ok ? wishes.okButton : wishes.cancelButton)->click();
      return wishes.result();
    };
    InstallPickerCommands(frame, doc, runner);
    // With Cancel the command still reports success, and talk 4 stays in the list.
    QVERIFY(frame.RunCommand(Cmd::WishList));
    QVERIFY(CWishListTable::Contains(doc.Wishes().wishList.wanted, 4));
    ok = true;
    QVERIFY(frame.RunCommand(Cmd::WishList));
    QVERIFY(!CWishListTable::Contains(doc.Wishes().wishList.wanted, 4));
    // The reload shows that OK also wrote the change to the file and kept talk 9.
    doc.LoadWishList();
    QVERIFY(!CWishListTable::Contains(doc.Wishes().wishList.wanted, 4));
    QVERIFY(CWishListTable::Contains(doc.Wishes().wishList.wanted, 9));
  }
};

QUORIL_TEST_MAIN(WishListTest)
#include "test_wish_list.moc"
