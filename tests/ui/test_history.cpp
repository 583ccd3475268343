/*
 * Checks the talk-history and speaker-history logic classes and their dialogs against one fixed
 * programme that Programme builds. Each test slot makes a fresh Programme, so no slot sees
 * another's changes. The slot then fills a TalkHistoryInput or passes a speaker index, builds the
 * logic or dialog, and compares rows, texts and captions. Rows are named by the values that Row
 * and Out produce. Dialog tests watch the list models with QAbstractItemModelTester and use a
 * DialogRunner whose run lambda catches nested dialogs and rejects them.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/PlanningCommands.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/SpeakerHistoryLogic.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/TalkHistoryLogic.h"
#include "store/StringTable.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace PlanningData;

namespace {

// Two circuits, three congregations (ours first), four brothers and a
// programme around the current week w0 (week index todayWeek - 1):
//   local: w0 Veli 45, w0-3 Ömer 12, w0-10 Veli 45, w0-20 no speaker,
//          Kadıköy, talk 300 (damaged); w0+30 Veli 45 (past the window)
//   outgoing: w0+2 slot 0 Ali 45 to Kadıköy, slot 2 Can 7 to Bornova,
//             slot 3 Ömer 9 to Bornova
struct Programme {
  // Owns the opened document that doc points into, so it is declared before doc and lives as long
  // as the Programme.
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Keys returned by the Add helpers; they stay zero only until the constructor has run.
  std::uint16_t ege = 0, marmara = 0;
  std::uint16_t merkez = 0, bornova = 0, kadikoy = 0;
  std::uint16_t ali = 0, veli = 0, can = 0, omer = 0;
  int w0 = 0;

  Programme() {
    // Opens on a fixed date, so todayWeek and the formatted dates come out the same on every run.
    CQrDoc &d = t.Open(QDate(2024, 6, 12));
    doc = &d;
    ege = AddCircuit(d, QStringLiteral("Ege"));
    marmara = AddCircuit(d, QStringLiteral("Marmara"));
    merkez = AddCongregation(d, QStringLiteral("Merkez"), ege);
    bornova = AddCongregation(d, QStringLiteral("Bornova"), ege);
    kadikoy = AddCongregation(d, QStringLiteral("Kadıköy"), marmara);
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), merkez, {45});
    // Veli is the only brother given the trailing argument, and the only one that speakerList
    // shows with the ( HG ) mark.
    veli = AddBrother(d, QStringLiteral("Veli"), QStringLiteral("Demir"), bornova, {12, 45}, 1);
    can = AddBrother(d, QStringLiteral("Can"), QStringLiteral("Yılmaz"), merkez);
    omer = AddBrother(d, QStringLiteral("Ömer"), QStringLiteral("Şahin"), kadikoy, {12});
    d.WriteOurCongregation(merkez);
    // LocalSpeakerPosition is one higher than the index that SetRole takes, hence the minus one.
    // Ali is the only brother given the outgoing role, so he is the only brother that
    // outgoingHistoryByBrother lists.
    d.LocalSpeakers().SetRole(d.LocalSpeakers().LocalSpeakerPosition(ali) - 1, LocalRole::Outgoing,
                              true);
    // w0 is a week index, one below the week number; Date adds the one back.
    w0 = d.todayWeek - 1;
    SetLocalTalk(d, w0, veli, 45, bornova);
    SetLocalTalk(d, w0 - 3, omer, 12, kadikoy);
    SetLocalTalk(d, w0 - 10, veli, 45, bornova);
    // Speaker 0 with talk 300 is the damaged row, which localHistoryOfEveryTalk shows with an
    // empty number.
    SetLocalTalk(d, w0 - 20, 0, 300, kadikoy);
    // This week lies after the local history, which stops at the planned week, but within the
    // speaker history's 52 weeks ahead.
    SetLocalTalk(d, w0 + 30, veli, 45, bornova);
    // Slots 0, 2 and 3 are used and slot 1 is left empty. The chooser still lists these three in
    // slot order, with their own slot numbers in the values.
    SetOutgoing(d, w0 + 2, 0, ali, 45, kadikoy);
    SetOutgoing(d, w0 + 2, 2, can, 7, bornova);
    SetOutgoing(d, w0 + 2, 3, omer, 9, bornova);
  }

  // Turns the index back into a week number, so its text matches the dates that the logic writes
  // into its rows.
  QString Date(int weekIndex, DateFormat format = DateFormat::ShortMonthDayYear) const {
    return doc->FormatWeek(WeekNumber(weekIndex + 1), format, 0);
  }
  // The logic classes take a speaker's index, not his stable key; this converts one to the other.
  int IndexOf(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
};

// Collects RowValue for each row in order, so one comparison checks both which rows are there and
// their order.
std::vector<std::uint32_t> Values(const CTalkHistoryLogic &logic) {
  std::vector<std::uint32_t> out;
  for (int row = 0; row < logic.Rows(); ++row)
    out.push_back(logic.RowValue(row));
  return out;
}

QStringList Texts(int rows, const std::function<QString(int)> &text) {
  QStringList out;
  for (int row = 0; row < rows; ++row)
    out << text(row);
  return out;
}

// A row's value: the week's number, and the outgoing slot above it.
std::uint32_t Row(int weekIndex) { return CQrDoc::OfIndex(weekIndex).Stored(); }
// Puts the slot in the high 16 bits above the week's stored value. Slot 2 over a stored value N
// gives 131072 + N; slot 0 gives plain Row(weekIndex).
std::uint32_t Out(int slot, int weekIndex) { return std::uint32_t(slot) << 16 | Row(weekIndex); }

} // namespace

class HistoryTest : public QObject {
  Q_OBJECT
private slots:
  // With talk 45 as the filter, only w0 and w0-10 are kept, newest first; w0+30 is after the
  // planned week. The speaker column leaves out the talk number here, unlike the unfiltered rows.
  void localHistoryOfOneTalk() {
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    in.talkFilter = 45;
    CTalkHistoryLogic logic(*p.doc, in);
    QCOMPARE(Values(logic), (std::vector<std::uint32_t>{Row(p.w0), Row(p.w0 - 10)}));
    QCOMPARE(logic.RowText(0), p.Date(p.w0) + QStringLiteral("\tVeli Demir\tBornova"));
    QCOMPARE(logic.TalkLine(), p.doc->TalkDisplayName(45, 0) + QStringLiteral(" ( 45 ) "));
    QCOMPARE(logic.TalkText(logic.TalkRowOfFilter()), QStringLiteral("45"));
  }

  // With no filter, all four past local rows come back, newest first, the damaged week included.
  void localHistoryOfEveryTalk() {
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    CTalkHistoryLogic logic(*p.doc, in);
    QCOMPARE(Values(logic), (std::vector<std::uint32_t>{Row(p.w0), Row(p.w0 - 3), Row(p.w0 - 10),
                                                        Row(p.w0 - 20)}));
    QCOMPARE(logic.RowText(1), p.Date(p.w0 - 3) + QStringLiteral("\tÖmer Şahin ( 12 )\tKadıköy"));
    // A damaged talk number shows an empty number text and no title.
    QCOMPARE(logic.RowText(3), p.Date(p.w0 - 20) + QStringLiteral("\t (  )\tKadıköy"));
    // Selecting the damaged row leaves no title to show.
    logic.SelectRow(3);
    QCOMPARE(logic.TalkLine(), QString());
  }

  // Row 0 is Veli, who has two weeks in the list, so the button names him; row 1 is Ömer, who has
  // one. The incoming chooser never offers the button.
  void historyButton_data() {
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::newRow("two weeks") << false << 0 << "Geçmişi Göster - Veli Demir";
    QTest::newRow("one week") << false << 1 << "";
    QTest::newRow("incoming chooser") << true << 0 << "";
  }
  void historyButton() {
    QFETCH(bool, incoming);
    QFETCH(int, row);
    QFETCH(QString, button);
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    // The chained assignment sets both incoming and choice.
    in.incoming = in.choice = incoming;
    if (incoming)
      SetLocalTalk(*p.doc, p.w0 + 1, p.veli, 45, p.bornova);
    CTalkHistoryLogic logic(*p.doc, in);
    logic.SelectRow(row);
    QCOMPARE(logic.HistoryButtonText(), button);
    // A double click opens the history exactly when the button has a text.
    QCOMPARE(logic.DoubleClickOpensHistory(), !button.isEmpty());
  }

  // The outgoing chooser hides the talk and brother lists and keeps only OK.
  void outgoingChooser() {
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    in.outgoing = in.choice = true;
    CTalkHistoryLogic logic(*p.doc, in);
    QCOMPARE(logic.Caption(), QStringLiteral("Konuşmacı Seç"));
    QVERIFY(!logic.OffersTalks() && !logic.OffersBrothers() && logic.OffersOk());
    const int n = p.w0 + 2;
    QCOMPARE(Values(logic), (std::vector<std::uint32_t>{Out(0, n), Out(2, n), Out(3, n)}));
    QCOMPARE(logic.RowText(0), p.Date(n) + QStringLiteral("\tAli Kaya ( 45 )\tKadıköy"));
    std::uint32_t value = 0;
    // Choose reports success and writes the value of the second row, which is slot 2.
    QVERIFY(logic.Choose(1, value));
    QCOMPARE(value, Out(2, n));
    QVERIFY(logic.HistoryButtonText().isEmpty());
  }

  // The brother list has an "all" row plus Ali, the only outgoing local speaker. Choosing him
  // narrows the three rows to his slot 0.
  void outgoingHistoryByBrother() {
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    in.outgoing = true;
    CTalkHistoryLogic logic(*p.doc, in);
    QCOMPARE(logic.Caption(), QStringLiteral("Giden Konuşmalar Geçmişi"));
    QCOMPARE(Texts(logic.BrotherRows(), [&](int r) { return logic.BrotherText(r); }),
             (QStringList{QStringLiteral("Tüm Konuşmacılar"), QStringLiteral("Ali Kaya")}));
    QCOMPARE(logic.Rows(), 3);
    logic.ChooseBrother(1);
    QCOMPARE(Values(logic), (std::vector<std::uint32_t>{Out(0, p.w0 + 2)}));
    QCOMPARE(logic.TalkLine(), p.doc->TalkDisplayName(45, 1));
  }

  // Talk 3's title is cut to nine characters, so talk 3 leaves the list. Its number is then
  // missing, so the filter has no row and the result is -1.
  void talkListLeavesOutShortTitlesAndHighNumbers() {
    Programme p;
    TalkRecord shortTitle = *p.doc->Talks().TalkAt(2);
    RecordText::Write(shortTitle.title, QStringLiteral("Dokuz har"));
    p.doc->Talks().StoreTalk(2, shortTitle);
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    in.talkFilter = 3;
    CTalkHistoryLogic logic(*p.doc, in);
    const QStringList texts = Texts(logic.TalkRows(), [&](int r) { return logic.TalkText(r); });
    QCOMPARE(texts.first(), QStringLiteral("Tümü"));
    QVERIFY(!texts.contains(QStringLiteral("3")));
    QVERIFY(texts.contains(QStringLiteral("45")));
    QVERIFY(!texts.contains(QStringLiteral("201")));
    QCOMPARE(logic.TalkRowOfFilter(), -1);
  }

  void chooserDialogReturnsOrCancels() {
    Programme p;
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    in.outgoing = in.choice = true;
    CTalkHistoryDlg dlg(*p.doc, in, DialogRunner{});
    // The tester checks the model's consistency for as long as the test runs.
    QAbstractItemModelTester tester(dlg.rowList->model());
    QVERIFY(dlg.talkList->isHidden() && dlg.brotherCombo->isHidden() && !dlg.okButton->isHidden());
    dlg.rowList->setCurrentIndex(dlg.rowList->model()->index(2, 0));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.okButton->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dlg.Choice(), Out(3, p.w0 + 2));

    // With no rows OK ends the chooser as cancelled.
    TalkHistoryInput incoming;
    incoming.plannedWeek = p.doc->TodayWeek();
    incoming.incoming = incoming.choice = true;
    // Blanking week w0 leaves this programme's incoming chooser with no rows.
    SetLocalTalk(*p.doc, p.w0, 0, 0, 0);
    CTalkHistoryDlg none(*p.doc, incoming, DialogRunner{});
    QSignalSpy rejected(&none, &QDialog::rejected);
    none.okButton->click();
    QCOMPARE(rejected.count(), 1);
  }

  void historyButtonOpensTheSpeakerHistory() {
    Programme p;
    int opened = -1;
    DialogRunner runner;
    // Records which speaker the nested history opened on, and rejects at once so no modal loop
    // runs.
    runner.run = [&](QDialog &nested) {
      opened = qobject_cast<CSpeakerHistoryDlg *>(&nested)->Logic().Speaker();
      return int(QDialog::Rejected);
    };
    TalkHistoryInput in;
    in.plannedWeek = p.doc->TodayWeek();
    CTalkHistoryDlg dlg(*p.doc, in, runner);
    QVERIFY(!dlg.historyButton->isHidden());
    QCOMPARE(dlg.historyButton->text(), QStringLiteral("Geçmişi Göster - Veli Demir"));
    dlg.historyButton->click();
    QCOMPARE(opened, p.IndexOf(p.veli));
    // Choosing a talk refills the rows and hides the button until a row of
    // a speaker with two weeks is selected.
    dlg.talkList->setCurrentIndex(dlg.talkList->model()->index(12, 0)); // talk 12
    QCOMPARE(dlg.rowList->model()->rowCount(), 1);
    QVERIFY(dlg.historyButton->isHidden());
  }

  // The menu commands open their dialogs in the right mode.
  void historyCommands() {
    Programme p;
    CMainFrame frame(*p.doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QStringList opened;
    DialogRunner runner;
    runner.run = [&](QDialog &dlg) {
      opened << dlg.objectName() + u':' + dlg.windowTitle();
      return int(QDialog::Rejected);
    };
    InstallPlanningCommands(frame, *p.doc, runner);
    for (int command : {int(Cmd::TalkHistory), int(Cmd::OutgoingHistory), int(Cmd::SpeakerHistory)})
      QVERIFY(frame.RunCommand(command));
    QCOMPARE(opened,
             (QStringList{QStringLiteral("talkHistoryDlg:Yerel Konuşma Geçmişi"),
                          QStringLiteral("talkHistoryDlg:Giden Konuşmalar Geçmişi"),
                          QStringLiteral("speakerHistoryDlg:Geçmiş - Veli Demir - Bornova")}));
  }

  // Rows are surname first and sorted. Only Veli, the brother given the trailing argument, carries
  // the mark.
  void speakerList() {
    Programme p;
    CSpeakerHistoryLogic logic(*p.doc, 0, p.doc->TodayWeek());
    // Can (ours, no talks) is left out; a servant is marked.
    QCOMPARE(Texts(logic.SpeakerRows(), [&](int r) { return logic.SpeakerText(r); }),
             (QStringList{QStringLiteral("Demir, Veli ( HG ) "), QStringLiteral("Kaya, Ali"),
                          QStringLiteral("Şahin, Ömer")}));
  }

  // A circuit choice gives a header row and then the circuit's congregations sorted, and it moves
  // the current speaker to the first one left. Here Ege gives Veli, Merkez gives Ali, and Marmara
  // gives Ömer, whom the caption follows.
  void circuitAndCongregationChoices() {
    Programme p;
    CSpeakerHistoryLogic logic(*p.doc, p.IndexOf(p.ali), p.doc->TodayWeek());
    QCOMPARE(logic.CongregationText(0), QStringLiteral("Tüm Cemaatler"));
    const QStringList circuits =
        Texts(logic.CircuitRows(), [&](int r) { return logic.CircuitText(r); });
    QCOMPARE(circuits.first(), QStringLiteral("Tüm Çevreler"));
    // indexOf returns a qsizetype, hence the cast.
    logic.ChooseCircuit(int(circuits.indexOf(QStringLiteral("Ege"))));
    QCOMPARE(Texts(logic.CongregationRows(), [&](int r) { return logic.CongregationText(r); }),
             (QStringList{QStringLiteral("2 Ege Çevresinde bulunan Cemaatler "),
                          QStringLiteral("Bornova"), QStringLiteral("Merkez")}));
    QCOMPARE(logic.SpeakerRows(), 2);
    QCOMPARE(logic.Speaker(), p.IndexOf(p.veli));
    logic.ChooseCongregation(2); // Merkez
    QCOMPARE(logic.SpeakerRows(), 1);
    QCOMPARE(logic.Speaker(), p.IndexOf(p.ali));
    logic.ChooseCircuit(int(circuits.indexOf(QStringLiteral("Marmara"))));
    QCOMPARE(logic.CongregationRows(), 2);
    QCOMPARE(logic.SpeakerText(0), QStringLiteral("Şahin, Ömer"));
    QCOMPARE(logic.Caption(), QStringLiteral("Geçmiş - Ömer Şahin - Kadıköy"));
  }

  // Ali also gets a local week at w0+2, the week he goes out in slot 0.
  void historyRows() {
    Programme p;
    // Ours: outgoing rows after the local row of the same week.
    SetLocalTalk(*p.doc, p.w0 + 2, p.ali, 45, p.merkez);
    CSpeakerHistoryLogic ali(*p.doc, p.IndexOf(p.ali), p.doc->TodayWeek());
    QCOMPARE(ali.HistoryRows(), 2);
    QCOMPARE(ali.HistoryValue(0), Row(p.w0 + 2));
    // His slot 0 is stored as 1 in the high bits, so this value differs from the local row's
    // Row(w0+2).
    QCOMPARE(ali.HistoryValue(1), Out(1, p.w0 + 2));
    QCOMPARE(ali.HistoryText(1), p.Date(p.w0 + 2) + QStringLiteral("  ( Giden )\t45"));
    ali.SelectHistoryRow(1);
    QCOMPARE(ali.DateAndTalk(), p.Date(p.w0 + 2, DateFormat::MonthDayYear) + QStringLiteral(" - ") +
                                    p.doc->TalkDisplayName(45, 1));
    QCOMPARE(ali.Place(), QStringLiteral("Yer: Kadıköy"));

    // Another congregation's brother never gets outgoing rows.
    CSpeakerHistoryLogic omer(*p.doc, p.IndexOf(p.omer), p.doc->TodayWeek());
    // Ömer's outgoing slot at w0+2 is ignored, since Kadıköy is not our congregation; only w0-3
    // remains.
    QCOMPARE(omer.HistoryRows(), 1);
    QCOMPARE(omer.HistoryValue(0), Row(p.w0 - 3));

    // Up to 52 weeks ahead of the console week, newest first.
    CSpeakerHistoryLogic veli(*p.doc, p.IndexOf(p.veli), p.doc->TodayWeek());
    // Veli's rows are w0+30, w0 and w0-10, newest first.
    QCOMPARE(veli.HistoryRows(), 3);
    QCOMPARE(veli.HistoryValue(0), Row(p.w0 + 30));
  }

  void unlistedOrUnknownSpeaker() {
    Programme p;
    // Can is not in the speaker list, yet row 0 is current and the caption still names him.
    CSpeakerHistoryLogic can(*p.doc, p.IndexOf(p.can), p.doc->TodayWeek());
    QCOMPARE(can.SpeakerRowOfCurrent(), 0);
    QCOMPARE(can.Caption(), QStringLiteral("Geçmiş - Can Yılmaz - Merkez"));
    QCOMPARE(can.HistoryRows(), 1); // his outgoing slot
    // NotFound gives an empty caption and no history.
    CSpeakerHistoryLogic none(*p.doc, CSpeakerTable::NotFound, p.doc->TodayWeek());
    QCOMPARE(none.Caption(), QString());
    QCOMPARE(none.HistoryRows(), 0);
  }

  void speakerDialogFollowsTheLists() {
    Programme p;
    // The dialog starts on Ömer, row 2 of the sorted list.
    CSpeakerHistoryDlg dlg(*p.doc, p.IndexOf(p.omer), p.doc->TodayWeek());
    QAbstractItemModelTester tester(dlg.speakerList->model());
    QCOMPARE(dlg.speakerList->currentIndex().row(), 2);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Geçmiş - Ömer Şahin - Kadıköy"));
    dlg.speakerList->setCurrentIndex(dlg.speakerList->model()->index(0, 0));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Geçmiş - Veli Demir - Bornova"));
    QCOMPARE(dlg.historyList->model()->rowCount(), 3);
    QVERIFY(dlg.dateAndTalk->text().endsWith(QStringLiteral(" ( 45 ) ")));
    // Marmara leaves Ömer as the only speaker, so the title goes back to him.
    dlg.circuitCombo->setCurrentIndex(2); // Marmara
    QCOMPARE(dlg.speakerList->model()->rowCount(), 1);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Geçmiş - Ömer Şahin - Kadıköy"));
  }
};

QUORIL_TEST_MAIN(HistoryTest)
#include "test_history.moc"
