/*
 * Tests the speaker picker, both its logic and its dialog, and the congregation visits list, on
 * the Circuits fixture. The filter test is data-driven: each row names a circuit, congregation,
 * talk and fixed congregation by text, and RowOf finds them in the logic's rows. Names reduces the
 * listed speakers to their first names for comparison. Script lets one DialogRunner answer nested
 * talk and speaker pickers by type, so three levels of dialogs can run without showing anything.
 * SameWeek compares a week record with a snapshot taken before a dialog, showing that cancelling
 * or picking leaves the stored week unwritten.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "pickers/CongregationVisitsDlg.h"
#include "pickers/CongregationVisitsLogic.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/SpeakerPickerLogic.h"
#include "pickers/TalkPickerDlg.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <cstring>

using namespace PlanningData;

namespace {

// Two circuits; Kuzey and Güney in the first, Doğu in the second, Batı in
// none. Brothers: Ali (Kuzey, talk 3, not available in the planned week),
// Can (Güney, talk 4, ministerial servant), Ece (Doğu, talk 3), Filiz
// (Batı, talk 3), and three never listed: Sami (suspended), Emre (no
// talks), Naci (no congregation).
struct Circuits {
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Index of the planned week, three after today. Ali is marked unavailable in this week.
  int week = 0;
  std::uint16_t north = 0, south = 0, east = 0, west = 0;
  std::uint16_t ali = 0, can = 0, ece = 0, filiz = 0, sami = 0;

  Circuits() {
    CQrDoc &d = t.Open();
    doc = &d;
    week = d.todayWeek + 3;
    const std::uint16_t first = AddCircuit(d, QStringLiteral("Birinci"));
    const std::uint16_t second = AddCircuit(d, QStringLiteral("İkinci"));
    north = AddCongregation(d, QStringLiteral("Kuzey"), first);
    south = AddCongregation(d, QStringLiteral("Güney"), first);
    east = AddCongregation(d, QStringLiteral("Doğu"), second);
    west = AddCongregation(d, QStringLiteral("Batı"));
    // After sorting, congregation positions no longer follow insertion order, so Position looks
    // them up by key.
    d.Congregations().SortCongregations();
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Ak"), north, {3});
    can = AddBrother(d, QStringLiteral("Can"), QStringLiteral("Cem"), south, {4}, 1);
    ece = AddBrother(d, QStringLiteral("Ece"), QStringLiteral("Er"), east, {3});
    filiz = AddBrother(d, QStringLiteral("Filiz"), QStringLiteral("Fer"), west, {3});
    // Emre, with an empty talk list, and Naci, with congregation key 0, are added next to Sami.
    // None of the three appears in any expected name list below.
    sami = AddBrother(d, QStringLiteral("Sami"), QStringLiteral("Su"), north, {3}, 32);
    AddBrother(d, QStringLiteral("Emre"), QStringLiteral("Ek"), north, {});
    AddBrother(d, QStringLiteral("Naci"), QStringLiteral("Nur"), 0, {3});
    d.AddUnavailable(ali, CQrDoc::OfIndex(week));
    // Gives Ali a past visit to Kuzey. The row texts format it as WeekNumber(todayWeek - 4), one
    // above the index passed here; the refusal message likewise formats c.week as
    // WeekNumber(c.week + 1).
    SetLocalTalk(d, d.todayWeek - 5, ali, 3, north);
  }

  int Index(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
  // Subtracting one turns the result of FindCongregationByKey into an index, matching what
  // CongregationAt and ChosenCongregation return.
  int Position(std::uint16_t key) const {
    return doc->Congregations().FindCongregationByKey(key) - 1;
  }
};

// Joins the first word of each listed speaker's name in row order, for example "Ali Can Ece
// Filiz", so a whole list can be compared with one string.
QString Names(const CSpeakerPickerLogic &logic, const CQrDoc &doc) {
  QStringList names;
  for (int row = 0; row < logic.Rows(); ++row)
    names << doc.Speakers().SpeakerName(logic.SpeakerAt(row), 0).section(u' ', 0, 0);
  return names.join(u' ');
}

// Returns the first row whose text contains wanted, or -1 if none does. This keeps lookups by name
// independent of row order and heading rows.
int RowOf(int rows, const std::function<QString(int)> &text, const QString &wanted) {
  for (int row = 0; row < rows; ++row)
    if (text(row).contains(wanted))
      return row;
  return -1;
}

// Answers nested dialogs by their type.
struct Script {
  std::function<int(CTalkPickerDlg &)> talkPicker;
  std::function<int(CSpeakerPickerDlg &)> speakerPicker;

  // The lambda captures this and reads talkPicker and speakerPicker only when a dialog arrives.
  // Replacing a handler therefore affects an existing runner, and the Script must outlive every
  // runner it makes.
  DialogRunner Runner() {
    DialogRunner runner;
    runner.run = [this](QDialog &dialog) {
      if (auto *talk = qobject_cast<CTalkPickerDlg *>(&dialog); talk && talkPicker)
        return talkPicker(*talk);
      if (auto *speaker = qobject_cast<CSpeakerPickerDlg *>(&dialog); speaker && speakerPicker)
        return speakerPicker(*speaker);
      // A dialog with no handler fails the test and is rejected rather than left waiting.
      QTest::qFail("unexpected dialog", __FILE__, __LINE__);
      return int(QDialog::Rejected);
    };
    return runner;
  }
};

void SelectRowOfTalk(CTalkPickerDlg &picker, int talk) {
  // Selects the grid row that the talk picker's logic reports for the talk number, so OK returns
  // that talk.
  picker.grid->setCurrentIndex(picker.grid->model()->index(picker.Logic().RowOfTalk(talk), 0));
}

bool SameWeek(const WeekRecord &a, const WeekRecord &b) {
  // Compares whole records byte for byte to show that a week was not rewritten.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class SpeakerPickerTest : public QObject {
  Q_OBJECT
private slots:
  void filters_data() {
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QString>("congregation");
    QTest::addColumn<int>("talk");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("names");
    // An empty string means no circuit, no congregation or no fixed congregation, and talk 0 means
    // any talk. Sami, Emre and Naci never appear in the expected lists.
    QTest::newRow("all, any talk") << ""
                                   << "" << 0 << ""
                                   << "Ali Can Ece Filiz";
    QTest::newRow("all, talk 3") << ""
                                 << "" << 3 << ""
                                 << "Ali Ece Filiz";
    QTest::newRow("circuit") << "Birinci"
                             << "" << 0 << ""
                             << "Ali Can";
    QTest::newRow("circuit and congregation") << "Birinci"
                                              << "Güney" << 0 << ""
                                              << "Can";
    QTest::newRow("other circuit") << "İkinci"
                                   << "" << 0 << ""
                                   << "Ece";
    QTest::newRow("congregation without circuit") << ""
                                                  << "Batı" << 0 << ""
                                                  << "Filiz";
    QTest::newRow("fixed congregation") << ""
                                        << "" << 0 << "Kuzey"
                                        << "Ali";
  }
  void filters() {
    QFETCH(QString, circuit);
    QFETCH(QString, congregation);
    QFETCH(int, talk);
    QFETCH(QString, fixed);
    QFETCH(QString, names);
    Circuits c;
    SpeakerPickerInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.talkFilter = talk;
    input.week = CQrDoc::OfIndex(c.week);
    if (!fixed.isEmpty())
      input.fixedCongregation = c.north;
    CSpeakerPickerLogic logic(*c.doc, input);
    // The circuit and congregation boxes are shown only when no congregation is fixed.
    QCOMPARE(logic.BoxesShown(), fixed.isEmpty());
    if (!circuit.isEmpty()) {
      logic.SetCircuit(RowOf(
          logic.CircuitRows(), [&](int r) { return logic.CircuitText(r); }, circuit));
      // With a circuit chosen, congregation row 0 is a heading. It gives the number of the
      // remaining rows and the circuit's name.
      QCOMPARE(logic.CongregationText(0), QStringLiteral("%1 %2 Çevresinde bulunan Cemaatler ")
                                              .arg(logic.CongregationRows() - 1)
                                              .arg(circuit));
    }
    if (!congregation.isEmpty())
      logic.SetCongregation(RowOf(
          logic.CongregationRows(), [&](int r) { return logic.CongregationText(r); },
          congregation));
    QCOMPARE(Names(logic, *c.doc), names);
  }

  void rowTexts() {
    Circuits c;
    SpeakerPickerInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.week = CQrDoc::OfIndex(c.week);
    // Unfiltered and sorted as listed: Ali in row 0, Can in row 1.
    const CSpeakerPickerLogic logic(*c.doc, input);
    const QString visit =
        c.doc->FormatWeek(WeekNumber(c.doc->todayWeek - 4), DateFormat::ShortMonthDayYear, 0);
    // The columns are separated by tabs: name, congregation, then last visit and talk. Can has no
    // visit, so his text ends after the congregation.
    QCOMPARE(logic.RowText(0), QStringLiteral("* Ali Ak\tKuzey\t") + visit + " ( 3 ) ");
    QCOMPARE(logic.RowText(1), QStringLiteral("Can Cem ( HG ) \tGüney\t"));
  }

  // A brother who is not listed (suspended here) preselects nothing.
  void preselection_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("listed") << "can"
                            << "Can";
    QTest::newRow("suspended") << "sami"
                               << "";
    QTest::newRow("none") << ""
                          << "";
  }
  void preselection() {
    QFETCH(QString, who);
    QFETCH(QString, chosen);
    Circuits c;
    SpeakerPickerInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.week = CQrDoc::OfIndex(c.week);
    // Maps the data column to a key; 0 means no preselection.
    input.preselectedSpeaker = who == u"can" ? c.can : who == u"sami" ? c.sami : 0;
    CSpeakerPickerDlg dlg(*c.doc, input, DialogRunner::Modal());
    QAbstractItemModelTester tester(dlg.speakerList->model());
    // A negative value means nothing is chosen; otherwise it is a speaker index.
    const int i = dlg.Logic().Chosen();
    QCOMPARE(i < 0 ? QString() : c.doc->Speakers().SpeakerName(i, 0).section(u' ', 0, 0), chosen);
    // The contact button is shown only while a brother is chosen.
    QCOMPARE(dlg.contactButton->isHidden(), chosen.isEmpty());
    dlg.okButton->click(); // nothing selected: closes as a cancel
    QCOMPARE(dlg.result(), int(chosen.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
  }

  // The refusal, with a talk already picked through the talk button; the
  // talk goes as soon as another brother is selected, and Cancel leaves
  // the week as it was.
  void unavailableBrotherIsRefused() {
    Circuits c;
    // Snapshot of the planned week, compared after Cancel.
    const WeekRecord before = c.doc->GetWeek(CQrDoc::OfIndex(c.week));
    Script script;
    script.talkPicker = [](CTalkPickerDlg &picker) {
      SelectRowOfTalk(picker, 3);
      picker.okButton->click();
      return picker.result();
    };
    SpeakerPickerInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.week = CQrDoc::OfIndex(c.week);
    input.preselectedSpeaker = c.ali;
    CSpeakerPickerDlg dlg(*c.doc, input, script.Runner());
    // Shown because Ali is unavailable in the planned week.
    QVERIFY(!dlg.availabilityButton->isHidden());
    QCOMPARE(dlg.talkButton->text(), QStringLiteral("Konuşma Seçme kriteri   - Ali Ak ( 1 )"));
    // The refusal names Ali and the planned week, formatted from c.week + 1.
    c.t.prompter.Expect(QStringLiteral("Ali Ak müsait değil - ") +
                        c.doc->FormatWeek(WeekNumber(c.week + 1), DateFormat::MonthDayYear, 0));
    // The script picks talk 3, and the picker then refuses Ali. The prompt is answered and the
    // dialog stays open, with the talk remembered.
    dlg.talkButton->click();
    QVERIFY(c.t.prompter.AllAnswered());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.PickedTalk().value_or(-1), 3);
    // Selecting row 1 (Can) drops the talk picked for Ali.
    dlg.speakerList->setCurrentIndex(dlg.speakerList->model()->index(1, 0));
    QVERIFY(!dlg.PickedTalk());
    dlg.cancelButton->click();
    QVERIFY(SameWeek(c.doc->GetWeek(CQrDoc::OfIndex(c.week)), before));
  }

  void availableBrotherWithPickedTalk() {
    Circuits c;
    Script script;
    script.talkPicker = [](CTalkPickerDlg &picker) {
      SelectRowOfTalk(picker, 4);
      picker.okButton->click();
      return picker.result();
    };
    SpeakerPickerInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.week = CQrDoc::OfIndex(c.week);
    input.preselectedSpeaker = c.can;
    CSpeakerPickerDlg dlg(*c.doc, input, script.Runner());
    // For an available brother, a talk picked through the talk button accepts the whole dialog.
    dlg.talkButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenSpeaker(), c.Index(c.can));
    QCOMPARE(dlg.PickedTalk().value_or(-1), 4);
  }

  void visitRows() {
    Circuits c;
    CongregationVisitsInput input;
    input.plannedWeek = c.doc->TodayWeek();
    // With a talk filter of 3, each row shows a congregation, its count of brothers for talk 3,
    // and any last visit there.
    input.talkFilter = 3;
    input.week = CQrDoc::OfIndex(c.week);
    CCongregationVisitsLogic logic(*c.doc, input);
    QStringList rows;
    for (int row = 0; row < logic.Rows(); ++row)
      rows << logic.RowText(row);
    const QString visit =
        c.doc->FormatWeek(WeekNumber(c.doc->todayWeek - 4), DateFormat::ShortMonthDayYear, 0);
    // Kuzey counts Sami too; Güney has nobody for talk 3.
    QCOMPARE(rows, (QStringList{"Batı ( 1 ) \t", "Doğu ( 1 ) \t",
                                "Kuzey ( 2 ) \tAli Ak ( 3 ) \t" + visit}));
    // Choosing the Birinci circuit leaves only Kuzey, since Güney has no row for talk 3.
    logic.SetCircuit(RowOf(
        logic.CircuitRows(), [&](int r) { return logic.CircuitText(r); },
        QStringLiteral("Birinci")));
    QCOMPARE(logic.Rows(), 1);
    QCOMPARE(logic.CongregationAt(0), c.Position(c.north));
  }

  // Three deep: visit list, speaker picker, talk picker. A speaker picker
  // that ends with Cancel leaves the visit list open with nothing chosen;
  // one that ends with OK (here through its talk button) closes it with
  // his congregation, the brother and his talk. The week is never written.
  void visitListSpeakerButton() {
    Circuits c;
    const WeekRecord before = c.doc->GetWeek(CQrDoc::OfIndex(c.week));
    Script script;
    script.talkPicker = [](CTalkPickerDlg &picker) {
      SelectRowOfTalk(picker, 4);
      picker.okButton->click();
      return picker.result();
    };
    script.speakerPicker = [](CSpeakerPickerDlg &picker) {
      picker.cancelButton->click();
      return picker.result();
    };
    CongregationVisitsInput input;
    input.plannedWeek = c.doc->TodayWeek();
    input.week = CQrDoc::OfIndex(c.week);
    CCongregationVisitsDlg dlg(*c.doc, input, script.Runner());
    // Found by text, because row order depends on the sort.
    const int south = RowOf(
        dlg.Logic().Rows(), [&](int r) { return dlg.Logic().RowText(r); }, QStringLiteral("Güney"));
    dlg.congregationList->setCurrentIndex(dlg.congregationList->model()->index(south, 0));
    QCOMPARE(dlg.speakerButton->text(), QStringLiteral("Bir konuşmacı Seç: Güney"));
    // The first speaker picker cancels, so the visit list's result stays Rejected and nothing is
    // chosen.
    dlg.speakerButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.ChosenSpeaker());
    // Replaces the handler on the same Script. The runner already held by dlg reads the new
    // handler on the next call.
    script.speakerPicker = [](CSpeakerPickerDlg &picker) {
      // Any row count but one rejects, which would then fail the Accepted check below.
      if (picker.Logic().Rows() != 1) // Güney's brothers only
        return int(QDialog::Rejected);
      picker.speakerList->setCurrentIndex(picker.speakerList->model()->index(0, 0));
      // The talk button opens the talk picker (talk 4), and its OK closes this picker.
      picker.talkButton->click();
      return picker.result();
    };
    dlg.speakerButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenCongregation(), c.Position(c.south));
    QCOMPARE(dlg.ChosenSpeaker().value_or(-1), c.Index(c.can));
    QCOMPARE(dlg.PickedTalk().value_or(-1), 4);
    // Neither nested dialog nor the visit list wrote the planned week.
    QVERIFY(SameWeek(c.doc->GetWeek(CQrDoc::OfIndex(c.week)), before));
  }
};

QUORIL_TEST_MAIN(SpeakerPickerTest)
#include "test_speaker_picker.moc"
