/*
 * Checks five list widgets: two speaker pickers, a brother's talk grid, the talk picker and the
 * outgoing-weeks page. In each, a click on one row must leave the list at the same place and size
 * in its window, with that row still under the click point. Each case builds a small document and
 * opens the named window with a runner that fails on any dialog. It then clicks the row's centre
 * and compares the list's geometry before and after.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "console/OutgoingPage.h"
#include "console/PlanningWeek.h"
#include "controls/HoverListBox.h"
#include "editors/TalkListDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkPickerDlg.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <memory>

using namespace PlanningData;

namespace {

// A click should only select and fill controls beside the list, so any dialog fails the test;
// returning Rejected lets the caller go on.
DialogRunner NoDialogs() {
  DialogRunner runner;
  runner.run = [](QDialog &) {
    QTest::qFail("unexpected dialog", __FILE__, __LINE__);
    return int(QDialog::Rejected);
  };
  return runner;
}

} // namespace

// A click in a list shows, hides or fills the controls of what it chose.
// The list must stay where it was, the same size, with the same item
// under the pointer, so that the second click of a double-click lands on
// what the first one chose.
class ListLayoutTest : public QObject {
  Q_OBJECT
private slots:
  // Each row names the window to build and the list row to click.
  void listStaysPut_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("row");
    QTest::newRow("speaker picker") << "speakers" << 1;
    QTest::newRow("speaker picker of a congregation") << "congregation" << 0;
    QTest::newRow("brother's talks grid") << "grid" << 30;
    QTest::newRow("talk picker") << "talks" << 12;
    QTest::newRow("outgoing weeks") << "outgoing" << 2;
  }
  void listStaysPut() {
    QFETCH(QString, dialog);
    QFETCH(int, row);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ova = AddCongregation(doc, QStringLiteral("Ova"));
    const std::uint16_t dere = AddCongregation(doc, QStringLiteral("Dere"));
    const std::uint16_t ali =
        AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3});
    AddBrother(doc, QStringLiteral("Can"), QStringLiteral("Cem"), dere, {4, 5});
    const int s = doc.todayWeek - 1;
    SetLocalTalk(doc, s - 3, ali, 12, ova);
    // The outgoing assignment is placed row weeks after s, so in the outgoing case the week to
    // click carries an assignment.
    SetOutgoing(doc, s + row, 0, ali, 3, dere);
    doc.WriteOurCongregation(ova);

    CPlanningWeek planning(doc.TodayWeek());
    std::unique_ptr<QWidget> window;
    QAbstractItemView *list = nullptr;
    if (dialog == QStringLiteral("speakers") || dialog == QStringLiteral("congregation")) {
      SpeakerPickerInput input;
      input.plannedWeek = doc.TodayWeek();
      input.week = CQrDoc::OfIndex(s + 3);
      // Limits the picker to the congregation Dere, which has only the one brother Can.
      if (dialog == QStringLiteral("congregation"))
        input.fixedCongregation = dere;
      auto *picker = new CSpeakerPickerDlg(doc, input, NoDialogs());
      window.reset(picker);
      list = picker->speakerList;
    } else if (dialog == QStringLiteral("grid")) {
      SpeakerRecord brother{};
      brother.talks.Set(3, true);
      auto *talks = new CTalkListDlg(doc, {TalkListUse::BrotherTalks, 0, brother}, NoDialogs());
      window.reset(talks);
      list = talks->talkGrid;
    } else if (dialog == QStringLiteral("talks")) {
      TalkPickerInput input;
      input.plannedWeek = doc.TodayWeek();
      input.caption = QStringLiteral("Konuşma");
      auto *picker = new CTalkPickerDlg(doc, input, NoDialogs());
      window.reset(picker);
      list = picker->grid;
    } else {
      auto *page = new COutgoingPage(doc, planning, NoDialogs());
      window.reset(page);
      // The page is built before its weekList is read.
      page->BuildOnce();
      list = page->weekList;
    }
    // At least its size hint and at least 700 by 500, so the row's centre can fall inside the
    // viewport, as checked below.
    window->resize(window->sizeHint().expandedTo(QSize(700, 500)));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    // Without this row, index() below would be invalid and the click would land on nothing.
    QVERIFY(list->model()->rowCount() > row);

    // Taken after the window is exposed and pending events have run, so the layout has settled
    // before the click.
    const QRect before(list->mapTo(window.get(), QPoint(0, 0)), list->size());
    const QModelIndex index = list->model()->index(row, 0);
    const QPoint centre = list->visualRect(index).center();
    QVERIFY(list->viewport()->rect().contains(centre));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    // Posted events go out first, so layout requests queued by the click's handlers are delivered
    // before the geometry is read again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(QRect(list->mapTo(window.get(), QPoint(0, 0)), list->size()), before);
    // The same point must still hit the clicked row, which is where the second press of a
    // double-click lands.
    QCOMPARE(list->indexAt(centre), index);
  }
};

QUORIL_TEST_MAIN(ListLayoutTest)
#include "test_list_layout.moc"
