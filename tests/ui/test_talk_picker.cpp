/*
 * Tests the talk picker's filter logic and its dialog against one shared programme of talks,
 * brothers, weeks, a topic and wishes. Each test fills a TalkPickerInput, builds either
 * CTalkPickerLogic alone or CTalkPickerDlg over it, and then checks which talks are listed, which
 * are selected, what the dialog returns and what its labels show. ListedProbes turns the listed
 * state of a fixed set of probe talks into one string, so each data row can state its expected
 * listing as text. Week offsets are counted from the document's todayWeek field, so the tests do
 * not depend on the current date.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "pickers/TalkPickerDlg.h"
#include "pickers/TalkPickerLogic.h"
#include "store/RecordText.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Talk numbers start at 1 while TalkAt and StoreTalk take a slot, hence talk - 1. The stored
// record is copied and only its title is rewritten, so its other fields survive the store.
void SetTitle(CQrDoc &doc, int talk, const QString &title) {
  TalkRecord rec = *doc.Talks().TalkAt(talk - 1);
  RecordText::Write(rec.title, title);
  doc.Talks().StoreTalk(talk - 1, rec);
}

TalkSet SetOf(std::initializer_list<int> talks) {
  TalkSet set;
  for (int talk : talks)
    set.Set(talk, true);
  return set;
}

// Talks of the probe set that the grid lists, as "3 4 8".
QString ListedProbes(const CTalkPickerLogic &logic) {
  // Only these probes are checked, so other talks in the test document do not change the string.
  // It is empty when no probe is listed.
  QStringList out;
  for (int talk : {3, 4, 5, 7, 8, 9, 11, 12, 13, 250})
    if (logic.Listed(talk))
      out << QString::number(talk);
  return out.join(u' ');
}

// A programme around the probe talks:
// - 5 has a blank title; 250 has a title but lies above the grid's 200;
// - brother Ali Ak of Kuzey holds 3, 4, 5 and 250;
// - 7 is given by Ali in the console week + 10 (near the start week);
// - 11 ten weeks before today by a week that names only a congregation;
// - 12 thirty weeks ahead; 13 forty weeks before today;
// - 8 and 9 carry the topic "Aaa Deneme";
// - the wish list wants 3, 5, 7 and 210.
struct Programme {
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Keys returned by AddCongregation and AddBrother, kept so the tests can filter on them.
  std::uint16_t north = 0;
  std::uint16_t ali = 0;
  // Row of the added topic in the topic list, read after sorting.
  int topicRow = 0;

  Programme() {
    CQrDoc &d = t.Open();
    doc = &d;
    // A title of spaces only. The unfiltered row of filters_data leaves 5 out, so a whitespace
    // title counts as blank.
    SetTitle(d, 5, QStringLiteral("   "));
    SetTitle(d, 7, QStringLiteral("Sevgi"));
    SetTitle(d, 250, QStringLiteral("Özel konuşma"));
    north = AddCongregation(d, QStringLiteral("Kuzey"));
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Ak"), north, {3, 4, 5, 250});
    SetLocalTalk(d, d.todayWeek + 10, ali, 7, north);
    // Week indices are one less than week numbers, so this index is the week numbered todayWeek -
    // 10, the one that hoverLabels formats.
    SetLocalTalk(d, d.todayWeek - 11, 0, 11, north);
    SetLocalTalk(d, d.todayWeek + 30, 0, 12, 0);
    SetLocalTalk(d, d.todayWeek - 41, 0, 13, 0);
    TopicRecord topic{};
    RecordText::Write(topic.name, QStringLiteral("Aaa Deneme"));
    const std::uint16_t key = d.Topics().AddTopic(topic);
    // Sorting can move the new topic, so its row is looked up by key afterwards.
    d.Topics().SortTopics();
    topicRow = d.Topics().TopicPositionOfKey(key);
    for (int talk : {8, 9}) {
      TalkRecord rec = *d.Talks().TalkAt(talk - 1);
      // The key goes into the second key position, and the topic filter still lists 8 and 9.
      rec.topicKeys[1] = key;
      d.Talks().StoreTalk(talk - 1, rec);
    }
    // 210 is wished but lies above 200, so it is never listed.
    for (int talk : {3, 5, 7, 210})
      CWishListTable::Set(d.Wishes().wishList.wanted, talk, true);
  }

  TalkSet Wanted() const {
    TalkSet set;
    // Copies sizeof set.bytes bytes, so the TalkSet holds the same bits as the document's wish
    // list.
    std::memcpy(set.bytes, doc->Wishes().wishList.wanted, sizeof set.bytes);
    return set;
  }
};

} // namespace

class TalkPickerTest : public QObject {
  Q_OBJECT
private slots:
  // The row column is read only by the period filter. Against the programme: period 1 drops 7 and
  // 12, which are planned ahead; period 2 also drops 11, ten weeks back; period 3 also drops 13,
  // forty weeks back. The speaker and congregation rows give 3 4 because Ali's 5 is blank and his
  // 250 is above 200.
  void filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("listed");
    QTest::newRow("none") << "" << 0 << "3 4 7 8 9 11 12 13";
    QTest::newRow("wish list") << "wish" << 0 << "3";
    QTest::newRow("speaker") << "speaker" << 0 << "3 4";
    QTest::newRow("congregation") << "congregation" << 0 << "3 4";
    QTest::newRow("topic") << "topic" << 0 << "8 9";
    QTest::newRow("not in the programme") << "period" << 1 << "3 4 8 9 11 13";
    QTest::newRow("not in 6 months") << "period" << 2 << "3 4 8 9 13";
    QTest::newRow("not in 12 months") << "period" << 3 << "3 4 8 9";
  }
  void filters() {
    QFETCH(QString, filter);
    QFETCH(int, row);
    QFETCH(QString, listed);
    Programme p;
    TalkPickerInput input;
    input.plannedWeek = p.doc->TodayWeek();
    input.talkSet = p.Wanted();
    input.wishFilter = filter == u"wish";
    if (filter == u"speaker")
      input.speakerKey = p.ali;
    if (filter == u"congregation")
      input.congregationKey = p.north;
    CTalkPickerLogic logic(*p.doc, input);
    // Topic and period are set after construction, so these rows also test the logic's refill.
    if (filter == u"topic")
      logic.SetTopic(p.topicRow);
    if (filter == u"period")
      logic.SetPeriod(row);
    QCOMPARE(ListedProbes(logic), listed);
    // Whatever the filter, every row holds a talk from 1 to 200.
    for (int r = 0; r < logic.Rows(); ++r)
      QVERIFY(logic.TalkAt(r) >= 1 && logic.TalkAt(r) <= 200);
    if (logic.Rows() > 0)
      QCOMPARE(logic.RowText(0), QStringLiteral("  ") + QString::number(logic.TalkAt(0)));
  }

  // A filter whose brother or congregation is gone lists nothing and reads
  // nothing outside the tables.
  void unknownFilterKeys() {
    Programme p;
    for (const auto &[speaker, congregation] :
         {std::pair<int, int>{4321, 0}, std::pair<int, int>{0, 4321}}) {
      TalkPickerInput input;
      input.plannedWeek = p.doc->TodayWeek();
      input.speakerKey = std::uint16_t(speaker);
      input.congregationKey = std::uint16_t(congregation);
      // Each pass sets one key to an unused value and leaves the other at 0.
      QCOMPARE(CTalkPickerLogic(*p.doc, input).Rows(), 0);
    }
  }

  // The filter stays on only if a wished talk would be listed. With {7, 3} only 3 is left, so
  // there is one row; 7 alone, 210 alone or no wishes turn it off.
  void wishFilterSwitchesItselfOff_data() {
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<bool>("on");
    QTest::newRow("a free wish") << QList<int>{7, 3} << true;
    QTest::newRow("only wishes in use near the start week") << QList<int>{7} << false;
    QTest::newRow("only wishes above 200") << QList<int>{210} << false;
    QTest::newRow("empty wish list") << QList<int>{} << false;
  }
  void wishFilterSwitchesItselfOff() {
    QFETCH(QList<int>, wanted);
    QFETCH(bool, on);
    Programme p;
    TalkPickerInput input;
    input.plannedWeek = p.doc->TodayWeek();
    for (int talk : wanted)
      input.talkSet.Set(talk, true);
    input.wishFilter = true;
    // The dialog is built, not just the logic, so the check box state is tested as well.
    CTalkPickerDlg dlg(*p.doc, input, DialogRunner::Modal());
    QCOMPARE(dlg.Logic().WishFilter(), on);
    QCOMPARE(dlg.wishBox->isChecked(), on);
    QCOMPARE(dlg.Logic().Rows() == 1, on);
  }

  // Unlisted talks (filtered, blank, above 200) keep their bits; marks made
  // before a filter hides a row survive the refill.
  void multipleChoiceKeepsHiddenBits() {
    // Of the input set, 5 is blank and 210 and 250 lie above 200, so only 3 is listed and
    // preselected.
    Programme p;
    TalkPickerInput input;
    input.plannedWeek = p.doc->TodayWeek();
    input.singleChoice = false;
    input.hideWishBox = true;
    input.talkSet = SetOf({3, 5, 210, 250});
    CTalkPickerDlg dlg(*p.doc, input, DialogRunner::Modal());
    QVERIFY(!dlg.wishBox->isVisible());
    QAbstractItemModelTester tester(dlg.grid->model());
    QItemSelectionModel *selection = dlg.grid->selectionModel();
    // The row is looked up afterwards by talk number, because rows move when a filter refills the
    // grid.
    const auto index = [&](int talk) {
      return dlg.grid->model()->index(dlg.Logic().RowOfTalk(talk), 0);
    };
    QVERIFY(selection->isSelected(index(3)));
    selection->select(index(3), QItemSelectionModel::Deselect);
    selection->select(index(4), QItemSelectionModel::Select);
    selection->select(index(8), QItemSelectionModel::Select);
    // Choosing the topic refills the grid with 8 and 9 only. 4 is hidden but stays in the chosen
    // set, and 8 stays selected.
    dlg.topicList->setCurrentIndex(dlg.topicList->model()->index(p.topicRow, 0));
    QCOMPARE(dlg.Logic().Rows(), 2); // 8 and 9
    QVERIFY(selection->isSelected(index(8)));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const TalkSet chosen = dlg.ChosenSet();
    QCOMPARE(chosen.Numbers(), (std::vector<int>{4, 5, 8, 210, 250}));
  }

  // OK without a row keeps the week's talk; "no talk" is its own button.
  void singleChoiceResults_data() {
    QTest::addColumn<int>("preselected");
    QTest::addColumn<QString>("press");
    // ChosenTalk returns an empty optional in that case, which value_or turns into -1.
    QTest::addColumn<int>("result"); // -1: none, the week keeps its talk
    QTest::newRow("listed talk, OK") << 4 << "ok" << 4;
    QTest::newRow("blank talk, OK") << 5 << "ok" << -1;
    QTest::newRow("talk above 200, OK") << 250 << "ok" << -1;
    QTest::newRow("listed talk, no talk") << 4 << "none" << 0;
  }
  void singleChoiceResults() {
    QFETCH(int, preselected);
    QFETCH(QString, press);
    QFETCH(int, result);
    Programme p;
    TalkPickerInput input;
    input.plannedWeek = p.doc->TodayWeek();
    input.selectedTalk = preselected;
    CTalkPickerDlg dlg(*p.doc, input, DialogRunner::Modal());
    // Only a listed talk is preselected; otherwise the selection is 0.
    QCOMPARE(dlg.Logic().SelectedTalk(), preselected == 4 ? 4 : 0); // 5 is blank, 250 unlisted
    (press == u"ok" ? dlg.okButton : dlg.noTalkButton)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenTalk().value_or(-1), result);
  }

  // The information area follows the pointer and falls back on the
  // selected talk when the pointer leaves.
  void hoverLabels() {
    Programme p;
    TalkPickerInput input;
    input.plannedWeek = p.doc->TodayWeek();
    input.selectedTalk = 7;
    input.talkSet = p.Wanted();
    CTalkPickerDlg dlg(*p.doc, input, DialogRunner::Modal());
    dlg.resize(700, 500);
    // The dialog must be shown and exposed so that visualRect gives real geometry for the mouse
    // events.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.historyButton->text(), QStringLiteral("Geçmişi Göster - Konuşma 7"));
    const auto moveOver = [&](int talk) {
      // The move goes to the centre of the talk's cell in viewport coordinates, with no buttons
      // held.
      const QPoint at =
          dlg.grid->visualRect(dlg.grid->model()->index(dlg.Logic().RowOfTalk(talk), 0)).center();
      QMouseEvent move(QEvent::MouseMove, at, dlg.grid->viewport()->mapToGlobal(at), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(dlg.grid->viewport(), &move);
    };
    QCOMPARE(dlg.titleLabel->text(), QStringLiteral("Sevgi ( 7 ) "));
    // The first move only starts tracking, so the title still shows the selected talk 7.
    moveOver(11); // only starts the tracking
    QCOMPARE(dlg.titleLabel->text(), QStringLiteral("Sevgi ( 7 ) "));
    moveOver(11);
    QVERIFY(dlg.titleLabel->text().endsWith(QStringLiteral(" ( 11 ) ")));
    const QString lastGiven =
        QStringLiteral("En Son:  ") +
        p.doc->FormatWeek(WeekNumber(p.doc->todayWeek - 10), DateFormat::ShortMonthDayYear, 0);
    QCOMPARE(dlg.lastGivenLabel->text(), lastGiven);
    QCOMPARE(dlg.lastSpeakerLabel->text(), QString()); // that week names no speaker
    QCOMPARE(dlg.grid->FramedRow(), dlg.Logic().RowOfTalk(11));
    // When the pointer leaves, the labels show talk 7 again, whose last speaker is Ali Ak of
    // Kuzey.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dlg.grid, &leave);
    QCOMPARE(dlg.titleLabel->text(), QStringLiteral("Sevgi ( 7 ) "));
    QCOMPARE(dlg.lastSpeakerLabel->text(), QStringLiteral("Ali Ak - Kuzey"));
    QVERIFY(!dlg.priorityLabel->isVisible());
    // Turning the wish filter on refills the grid. 7 is dropped, the selection becomes 0 and its
    // labels empty.
    dlg.wishBox->setChecked(true); // 7 is in use near the start week: dropped
    QCOMPARE(dlg.Logic().SelectedTalk(), 0);
    QVERIFY(dlg.historyButton->isHidden());
    QCOMPARE(dlg.titleLabel->text(), QString());
    // 3 is on the wish list, so hovering over it shows the priority label; again the first move
    // only starts tracking.
    moveOver(3);
    moveOver(3);
    QVERIFY(dlg.priorityLabel->isVisible());
    QCOMPARE(dlg.priorityLabel->text(), QStringLiteral("Orta Öncelik"));
  }
};

QUORIL_TEST_MAIN(TalkPickerTest)
#include "test_talk_picker.moc"
