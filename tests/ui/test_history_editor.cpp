#include "PlanningData.h"
#include "TestDocument.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/EditorCommands.h"
#include "app/MainFrame.h"
#include "editors/BrotherListDlg.h"
#include "editors/HistoryEditDlg.h"
#include "editors/HistoryEditLogic.h"
#include "editors/TalkListDlg.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "controls/TypeAheadListBox.h"

using namespace PlanningData;

namespace {

// Our congregation "Merkez" with six brothers who go out, and "Batı" with
// one brother who does not.
struct World {
  std::uint16_t ours = 0, other = 0;
  std::uint16_t brothers[7] = {}; // 1..6 ours; 0 unused
  std::uint16_t ece = 0;

  explicit World(CQrDoc &doc) {
    ours = AddCongregation(doc, QStringLiteral("Merkez"));
    other = AddCongregation(doc, QStringLiteral("Batı"));
    const char *names[] = {"", "Ak", "Bal", "Can", "Dal", "Ekin", "Fer"};
    for (int b = 1; b <= 6; ++b)
      brothers[b] = AddBrother(doc, QStringLiteral("Ad"), QString::fromUtf8(names[b]), ours, {b});
    ece = AddBrother(doc, QStringLiteral("Emre"), QStringLiteral("Ece"), other, {3});
    doc.WriteOurCongregation(ours);
    CLocalSpeakerList &locals = doc.LocalSpeakers();
    for (int b = 1; b <= 6; ++b)
      locals.SetRole(locals.LocalSpeakerPosition(brothers[b]) - 1, LocalRole::Outgoing, true);
  }
  int IndexOf(const CQrDoc &doc, std::uint16_t key) const {
    return doc.Speakers().SpeakerIndexOfKey(key);
  }
};

// The week the editor opens on: the week before today's.
int OpeningWeek(const CQrDoc &doc) { return doc.todayWeek - 1 - 1; }

// Chooses the brother with the key in any brother chooser, and answers
// every other nested dialog with "İptal".
DialogRunner Choosing(const std::uint16_t &key) {
  DialogRunner runner;
  runner.run = [&key](QDialog &dialog) {
    auto *chooser = qobject_cast<CBrotherListDlg *>(&dialog);
    if (!chooser)
      return int(QDialog::Rejected);
    const int row = chooser->Logic().RowOfKey(key);
    chooser->brotherList->setCurrentIndex(chooser->brotherList->model()->index(row, 0));
    chooser->okButton->click();
    return chooser->result();
  };
  return runner;
}

} // namespace

class HistoryEditorTest : public QObject {
  Q_OBJECT
private slots:
  // The list runs from the week before today's to 30 weeks after it; the
  // caption names our congregation, and nothing when its key is stale.
  void openingWeekAndCaption() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    CHistoryEditLogic logic(doc);
    QCOMPARE(int(logic.Copy().week), doc.todayWeek - 1);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(doc.windowFirst + logic.Rows() - 1)).week),
             doc.todayWeek + 30);
    QCOMPARE(logic.Caption(), logic.RowText(logic.WeekRow()) + QStringLiteral(" - Merkez"));

    doc.ourCongregationKey = 999;
    QVERIFY(logic.Caption().endsWith(QStringLiteral(" - ")));

    CHistoryEditDlg dlg(doc, DialogRunner{});
    QCOMPARE(dlg.weekCombo->count(), logic.Rows());
    QCOMPARE(dlg.weekCombo->currentIndex(), logic.PreselectedRow());
    QVERIFY(dlg.readerButton->isHidden());
    QVERIFY(dlg.hostButton->isHidden());
    QVERIFY(dlg.clearButton->isHidden());
    QVERIFY(dlg.changeButton->isHidden());
  }

  // Used outgoing slots move to the front with their congregation and talk
  // when the week is shown and after "Sil"; the slots behind are cleared.
  void outgoingSlots_data() {
    QTest::addColumn<QList<int>>("used"); // brother 1..6 per slot, 0 empty
    QTest::addColumn<int>("deleteRow");   // -1: none
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("outRow");
    QTest::newRow("slots 0 and 2") << QList<int>{1, 0, 3} << -1 << QList<int>{1, 3} << 0;
    QTest::newRow("only the last slot") << QList<int>{0, 0, 0, 0, 0, 6} << -1 << QList<int>{6} << 0;
    QTest::newRow("delete the first of three") << QList<int>{1, 2, 3} << 0 << QList<int>{2, 3} << 0;
    QTest::newRow("delete inside a full week")
        << QList<int>{1, 2, 3, 4, 5, 6} << 2 << QList<int>{1, 2, 4, 5, 6} << 2;
    QTest::newRow("delete the last") << QList<int>{1, 2, 3} << 2 << QList<int>{1, 2} << 1;
    QTest::newRow("delete the only one") << QList<int>{0, 4} << 0 << QList<int>{} << 0;
  }
  void outgoingSlots() {
    QFETCH(QList<int>, used);
    QFETCH(int, deleteRow);
    QFETCH(QList<int>, expected);
    QFETCH(int, outRow);
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    const int week = OpeningWeek(doc);
    // Brother b goes to "Batı" with talk 10 + b, or to no congregation
    // when b is even, so that each triple is recognisable.
    for (int s = 0; s < int(used.size()); ++s)
      if (used[s])
        SetOutgoing(doc, week, s, world.brothers[used[s]], 10 + used[s],
                    used[s] % 2 ? world.other : 0);
    CHistoryEditLogic logic(doc);
    if (deleteRow >= 0) {
      logic.SetOutRow(deleteRow);
      logic.DeleteOutgoing();
    }
    const WeekRecord &copy = logic.Copy();
    QCOMPARE(logic.OutRows(), int(expected.size()));
    for (int s = 0; s < CHistoryEditLogic::OutSlots; ++s) {
      const int b = s < expected.size() ? expected[s] : 0;
      QCOMPARE(copy.outSpeakerKeys[s], world.brothers[b]);
      QCOMPARE(int(copy.outTalkNumbers[s]), b ? 10 + b : 0);
      QCOMPARE(copy.outCongregationKeys[s], b % 2 ? world.other : std::uint16_t(0));
    }
    QCOMPARE(logic.OutRow(), outRow);
  }

  // A seventh outgoing speaker, or a brother who already goes out that
  // week, is refused by "Ekle" and by "değiştir"; the first brother of the
  // index is a brother like any other, and no choice changes nothing.
  void addAndChangeRefusals() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    const int week = OpeningWeek(doc);
    SetOutgoing(doc, week, 0, world.brothers[2], 12, world.other);
    SetOutgoing(doc, week, 1, world.brothers[3], 13, world.other);
    CHistoryEditLogic logic(doc);
    const auto slotsNow = [&logic] {
      const WeekRecord &w = logic.Copy();
      return QList<int>(std::begin(w.outSpeakerKeys), std::end(w.outSpeakerKeys));
    };
    const QList<int> before = slotsNow();
    QVERIFY(!logic.AddOutgoing(world.IndexOf(doc, world.brothers[2])));
    logic.SetOutRow(1);
    QVERIFY(!logic.ChangeOutgoing(world.IndexOf(doc, world.brothers[2])));
    QVERIFY(!logic.ChangeOutgoing(world.IndexOf(doc, world.brothers[3])));
    QVERIFY(!logic.ChangeOutgoing(-1));
    QCOMPARE(slotsNow(), before);
    QCOMPARE(int(logic.Copy().outTalkNumbers[1]), 13);

    QCOMPARE(doc.Speakers().SpeakerKeyAt(0), world.brothers[1]); // "Ak" sorts first
    QVERIFY(logic.ChangeOutgoing(0));
    QCOMPARE(logic.Copy().outSpeakerKeys[1], world.brothers[1]);
    QCOMPARE(int(logic.Copy().outTalkNumbers[1]), 0);
    QCOMPARE(int(logic.Copy().outCongregationKeys[1]), 0);

    for (int b : {3, 4, 5, 6})
      QVERIFY(logic.AddOutgoing(world.IndexOf(doc, world.brothers[b])));
    QCOMPARE(logic.OutRows(), 6);
    QVERIFY(!logic.AddOutgoing(world.IndexOf(doc, world.ece)));
    QVERIFY(!slotsNow().contains(world.ece));
  }

  // "Temizle" leaves only the week's number, events and letters included,
  // and stores the week at once.
  void clearEmptiesTheWeekAtOnce() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    const int week = OpeningWeek(doc);
    WeekRecord full = doc.GetWeek(CQrDoc::OfIndex(week));
    full.speakerKey = world.ece;
    full.talkNumber = 3;
    full.requestedWeek = full.confirmedWeek = full.reminderWeek = full.week;
    full.hostKey = 30001;
    full.flags = 1 << WeekFlag::Assembly;
    full.outSpeakerKeys[0] = world.brothers[1];
    QVERIFY(doc.StoreWeek(full, CQrDoc::OfIndex(week)));
    CHistoryEditLogic logic(doc);
    QVERIFY(logic.ClearShown());
    logic.Clear();
    QVERIFY(!logic.ClearShown());
    QVERIFY(CWeekTable::IsBlank(doc.GetWeek(CQrDoc::OfIndex(week))));
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(week)).week), doc.todayWeek - 1);
  }

  // A stale congregation key in an outgoing slot shows as none.
  void staleOutgoingCongregation() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    SetOutgoing(doc, OpeningWeek(doc), 0, world.brothers[1], 0, 999);
    SetOutgoing(doc, OpeningWeek(doc), 1, world.brothers[2], 0, world.other);
    CHistoryEditLogic logic(doc);
    QCOMPARE(logic.OutCongregationText(), QStringLiteral("Cemaat"));
    logic.SetOutRow(1);
    QCOMPARE(logic.OutCongregationText(), QStringLiteral("Cemaat - Batı"));
  }

  // The command opens nothing without our congregation. After "İptal" the
  // weeks left are in history.dat; the week on screen is not.
  void cancelKeepsTheWeeksLeft() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    auto frame = std::make_unique<CMainFrame>(doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    World world(doc);
    std::uint16_t chosen = 0;
    int histories = 0;
    DialogRunner nested = Choosing(chosen);
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto *editor = qobject_cast<CHistoryEditDlg *>(&dialog);
      if (!editor)
        return nested.run(dialog);
      ++histories;
      chosen = world.ece;
      editor->speakerButton->click();
      editor->nextButton->click();
      chosen = world.brothers[4];
      editor->chairmanButton->click();
      editor->nextButton->click();
      editor->speakerButton->click();
      editor->cancelButton->click();
      return editor->result();
    };
    InstallEditorCommands(*frame, doc, runner);
    const int ourKey = doc.ourCongregationKey;
    doc.ourCongregationKey = 0;
    frame->RunCommand(Cmd::EditHistory);
    QCOMPARE(histories, 0);
    doc.ourCongregationKey = ourKey;
    frame->RunCommand(Cmd::EditHistory);
    QCOMPARE(histories, 1);

    const int week = OpeningWeek(doc);
    frame.reset();
    CQrDoc &again = t.Open();
    QCOMPARE(again.GetWeek(CQrDoc::OfIndex(week)).speakerKey, world.ece);
    QCOMPARE(again.GetWeek(CQrDoc::OfIndex(week)).speakerCongregationKey, world.other);
    QCOMPARE(again.GetWeek(CQrDoc::OfIndex(week + 1)).chairmanKey, world.brothers[4]);
    QCOMPARE(int(again.GetWeek(CQrDoc::OfIndex(week + 2)).speakerKey), 0);
  }

  // The outgoing talk: the brother's talk set edited on the way is written
  // to his record and to his index entry at once; "Tamam" writes the week.
  void outgoingTalkUpdatesTheBrother() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    World world(doc);
    const std::uint16_t ak = world.brothers[1];
    SetOutgoing(doc, OpeningWeek(doc), 0, ak, 0, world.other);
    DialogRunner runner;
    runner.run = [](QDialog &dialog) {
      auto &talks = dynamic_cast<CTalkListDlg &>(dialog);
      talks.toggleButton->click();
      const CTalkListLogic &logic = talks.Logic();
      for (int row = 0; row < logic.GridRows(); ++row)
        if (logic.GridSlot(row) == 11) // talk 12 joins his set
          talks.talkGrid->selectionModel()->select(talks.talkGrid->model()->index(row, 0),
                                                   QItemSelectionModel::Select);
      talks.okButton->click();
      talks.talkList->setCurrentIndex(talks.talkList->model()->index(logic.RowOfSlot(11), 0));
      talks.okButton->click();
      return talks.result();
    };
    CHistoryEditDlg dlg(doc, runner);
    dlg.outTalkButton->click();
    QVERIFY(dlg.outTalkButton->text().contains(QStringLiteral("( 12 )")));
    QVERIFY(doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(ak)).talks.Has(12));
    dlg.okButton->click();
    QVERIFY(dlg.Logic().Saved());

    CQrDoc &again = t.Open();
    QCOMPARE(int(again.GetWeek(CQrDoc::OfIndex(OpeningWeek(again))).outTalkNumbers[0]), 12);
    SpeakerRecord rec;
    QVERIFY(again.Speakers().ReadSpeaker(again.Speakers().SpeakerIndexOfKey(ak), rec));
    QCOMPARE(rec.talks.Numbers(), std::vector<int>({1, 12}));
  }
};

QUORIL_TEST_MAIN(HistoryEditorTest)
#include "test_history_editor.moc"
