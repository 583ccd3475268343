/*
 * Checks how CBrotherListLogic and CBrotherListDlg build, mark and navigate the brother list. The
 * Family fixture adds two congregations and six brothers in a known mix of congregation, talks,
 * status and outgoing role. Tests fill a BrotherListInput to pick the role, the congregation
 * filter or exclusion, the marked week, and the choose options. They then compare row texts,
 * labels and selection, or drive the dialog through a DialogRunner and t.prompter. Several cases
 * depend on Fill sorting rows by surname, so Ak through Fer hold rows 0 to 5 in the plain list.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "editors/BrotherDlg.h"
#include "editors/BrotherListDlg.h"
#include "editors/BrotherListLogic.h"
#include "store/NameMatch.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "TestMain.h"
#include "controls/TypeAheadListBox.h"

using namespace PlanningData;

namespace {

// Our congregation "Merkez" and one other, "Batı", with brothers:
//   Ak    ours, goes out, holds a talk
//   Bal   ours, goes out, holds no talk
//   Can   ours, goes out, holds a talk, suspended
//   Dal   ours, does not go out, holds a talk, ministerial servant
//   Ece   of Batı
//   Fer   without congregation
struct Family {
  // Keys returned by AddCongregation and AddBrother, stored so tests can look up rows and records
  // without depending on key values.
  std::uint16_t ours = 0, other = 0;
  std::uint16_t ak = 0, bal = 0, can = 0, dal = 0, ece = 0, fer = 0;

  explicit Family(CQrDoc &doc) {
    ours = AddCongregation(doc, QStringLiteral("Merkez"));
    other = AddCongregation(doc, QStringLiteral("Batı"));
    // Sorting runs before any brothers are added; all later lookups use the returned keys and not
    // positions.
    doc.Congregations().SortCongregations();
    // The last argument is the status: 1 marks a servant and 1 << 5 marks a suspended brother,
    // according to the comments above.
    ak = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ours, {5}, 1);
    bal = AddBrother(doc, QStringLiteral("Berk"), QStringLiteral("Bal"), ours);
    can = AddBrother(doc, QStringLiteral("Cem"), QStringLiteral("Can"), ours, {7}, 1 << 5);
    dal = AddBrother(doc, QStringLiteral("Deniz"), QStringLiteral("Dal"), ours, {9}, 1);
    ece = AddBrother(doc, QStringLiteral("Emre"), QStringLiteral("Ece"), other, {3});
    fer = AddBrother(doc, QStringLiteral("Fikret"), QStringLiteral("Fer"), 0, {4});
    // Servants in the index: Dal only; Ak's status 1 is set below too.
    doc.WriteOurCongregation(ours);
    CLocalSpeakerList &locals = doc.LocalSpeakers();
    for (std::uint16_t key : {ak, bal, can})
      locals.SetRole(locals.LocalSpeakerPosition(key) - 1, LocalRole::Outgoing, true);
  }
};

// Collects every row's text in order, so one QCOMPARE checks both which brothers appear and their
// order.
QStringList Rows(const CBrotherListLogic &logic) {
  QStringList rows;
  for (int row = 0; row < logic.RowCount(); ++row)
    rows << logic.RowText(row);
  return rows;
}

} // namespace

class BrotherListTest : public QObject {
  Q_OBJECT
private slots:
  // Which brothers each form of the list shows, and how it names them.
  void rowsOfEachForm_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("filterOurs");
    QTest::addColumn<bool>("excludeOurs");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("plain list") << 0 << false << false
                                << QStringList{"Ak, Ali",    "Bal, Berk", "(§) Can, Cem",
                                               "Dal, Deniz", "Ece, Emre", "* Fer, Fikret"};
    QTest::newRow("one congregation")
        << 0 << true << false << QStringList{"Ali Ak", "Berk Bal", "(§) Cem Can", "Deniz Dal"};
    QTest::newRow("all other congregations")
        << 0 << false << true << QStringList{"Ece, Emre", "* Fer, Fikret"};
    QTest::newRow("outgoing speaker") << 5 << true << false << QStringList{"Ali Ak"};
    QTest::newRow("outgoing speaker, any congregation")
        << 5 << false << false << QStringList{"Ak, Ali"};
    QTest::newRow("chairman") << 6 << true << false
                              << QStringList{"Ali Ak", "Berk Bal", "(§) Cem Can", "Deniz Dal"};
    QTest::newRow("visiting speaker")
        << 4 << false << false << QStringList{"Ak, Ali",    "Bal, Berk", "(§) Can, Cem",
                                              "Dal, Deniz", "Ece, Emre", "* Fer, Fikret"};
  }
  void rowsOfEachForm() {
    QFETCH(int, role);
    QFETCH(bool, filterOurs);
    QFETCH(bool, excludeOurs);
    QFETCH(QStringList, rows);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    BrotherListInput input;
    input.role = role;
    // A zero key disables the filter or the exclusion; the congregation-wide forms show First
    // Last, while the others show Last, First.
    input.congregationFilter = filterOurs ? f.ours : 0;
    input.excludedCongregation = excludeOurs ? f.ours : 0;
    // Only the excluding form is run as a chooser.
    input.chooseMode = excludeOurs;
    CBrotherListLogic logic(doc, input);
    logic.Fill();
    // Only Ak appears for the outgoing role: Bal holds no talk, Can is suspended and Dal has no
    // outgoing role.
    QCOMPARE(Rows(logic), rows);
    for (int row = 0; row < logic.RowCount(); ++row)
      QCOMPARE(logic.RowOfSpeakerIndex(logic.SpeakerIndexAt(row)), row);
  }

  // Marks for a given week: unavailable, servant ("HG") and the nearest
  // outgoing assignment within seven weeks, the earlier of two as near.
  void marksForAWeek_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("withWeek");
    QTest::addColumn<QList<int>>("outgoingOffsets"); // weeks where Ak goes out
    QTest::addColumn<bool>("akUnavailable");
    QTest::addColumn<QString>("akRow");
    QTest::addColumn<int>("markedWeek"); // offset shown after " # ", or 99 for none
    QTest::newRow("no week: no marks") << 5 << false << QList<int>{2} << true << "Ali Ak" << 99;
    QTest::newRow("servant") << 5 << true << QList<int>{} << false << "Ali Ak (HG)" << 99;
    QTest::newRow("unavailable") << 5 << true << QList<int>{} << true << "* Ali Ak (HG)" << 99;
    QTest::newRow("assignment nearest")
        << 5 << true << QList<int>{-5, 3, 6} << false << "Ali Ak (HG)" << 3;
    QTest::newRow("earlier of two as near")
        << 5 << true << QList<int>{2, -2} << false << "Ali Ak (HG)" << -2;
    QTest::newRow("same week") << 5 << true << QList<int>{0} << false << "Ali Ak (HG)" << 0;
    QTest::newRow("eight weeks away")
        << 5 << true << QList<int>{8, -8} << false << "Ali Ak (HG)" << 99;
    QTest::newRow("chairman: no HG, no dates")
        << 6 << true << QList<int>{1} << true << "* Ali Ak" << 99;
  }
  void marksForAWeek() {
    QFETCH(int, role);
    QFETCH(bool, withWeek);
    QFETCH(QList<int>, outgoingOffsets);
    QFETCH(bool, akUnavailable);
    QFETCH(QString, akRow);
    QFETCH(int, markedWeek);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    const int week = doc.todayWeek + 10;
    for (int offset : outgoingOffsets)
      SetOutgoing(doc, week + offset, 2, f.ak, 5, f.other);
    if (akUnavailable)
      QVERIFY(doc.AddUnavailable(f.ak, CQrDoc::OfIndex(week)));
    BrotherListInput input;
    input.role = role;
    input.congregationFilter = f.ours;
    input.week = withWeek ? CQrDoc::OfIndex(week) : CWeek();
    CBrotherListLogic logic(doc, input);
    logic.Fill();
    QString expected = akRow;
    if (markedWeek != 99)
      expected +=
          "\t # " + doc.FormatWeek(WeekNumber(week + markedWeek + 1), DateFormat::ShortMonthDay, 0);
    QCOMPARE(logic.RowText(logic.RowOfKey(f.ak)), expected);
    // The label appears only when a week is given and someone in the list is unavailable in it.
    QCOMPARE(logic.MarkLabelVisible(), withWeek && akUnavailable);
    if (withWeek)
      QCOMPARE(logic.MarkLabel(), "* Uygun Değil - " + doc.FormatWeek(WeekNumber(week + 1),
                                                                      DateFormat::MonthDayYear, 0));
  }

  // Without congregation and unavailable: two marks.
  void withoutCongregationAndUnavailable() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    const int week = doc.todayWeek + 4;
    QVERIFY(doc.AddUnavailable(f.fer, CQrDoc::OfIndex(week)));
    BrotherListInput input;
    input.week = CQrDoc::OfIndex(week);
    CBrotherListLogic logic(doc, input);
    logic.Fill();
    // Fer has no congregation and is unavailable in the week, so both marks appear, giving two
    // stars.
    QCOMPARE(logic.RowText(logic.RowOfKey(f.fer)), QStringLiteral("* * Fer, Fikret"));
  }

  // The type-ahead's search over the sorted names gives the row the plain
  // rule gives: the first row whose folded text begins with the letters.
  void typeAheadFindsWhatTheScanFinds() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    // These names differ only by Turkish dotted and dotless i, circumflex, cedilla, hyphen or
    // space, so a search that folds or orders them wrongly would land on another row.
    const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"Kâzım", u"Kaya"},  {u"Ali", u"Kâhya"},  {u"Can", u"Kaan"},   {u"Işık", u"Irmak"},
        {u"İsmail", u"İnce"}, {u"Ilgaz", u"ılık"}, {u"Cem", u"Çelik"},  {u"Ece", u"Cebeci"},
        {u"Oğuz", u"Ak"},     {u"Ümit", u"akın"},  {u"Zeki", u"Ak"},    {u"Ali", u"Ak-Su"},
        {u"Ali", u"Ak Su"},   {u"Sami", u"Şahin"}, {u"Nuri", u"Sahin"}, {u"Ömer", u"Öz"}};
    for (const auto &[first, last] : names)
      AddBrother(doc, QString::fromUtf16(first), QString::fromUtf16(last), f.other);
    AddBrother(doc, QStringLiteral("Yusuf"), QStringLiteral("Kaplan"), 0);
    CBrotherListLogic logic(doc, {});
    logic.Fill();
    // The reference rule: a linear scan for the first row whose folded text starts with the
    // prefix, or -1 when no row matches.
    const auto plain = [&logic](const QString &folded) {
      for (int row = 0; row < logic.RowCount(); ++row)
        if (FoldTurkishCase(logic.RowText(row)).startsWith(folded))
          return row;
      return -1;
    };
    // Fixed prefixes include some that no row begins with, such as x and akz, so the -1 case is
    // also compared.
    QStringList prefixes = {"a",   "z",   "x", "ç", "c", "ı", "i",   "kâ",  "ka", "kap",
                            "ak-", "ak ", "ş", "s", "ö", "o", "akz", "kâh", "ü",  "u"};
    for (int row = 0; row < logic.RowCount(); ++row)
      for (int n = 1; n <= 5; ++n)
        prefixes << FoldTurkishCase(logic.RowText(row)).left(n);
    for (const QString &prefix : prefixes)
      QVERIFY2(logic.FindPrefix(prefix) == plain(prefix), qPrintable(prefix));
  }

  void labelsUnderTheList() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    CBrotherListLogic plain(doc, {});
    plain.Fill();
    QVERIFY(plain.MarkLabelVisible());
    // Fer is the one brother without a congregation and Can the one suspended brother, so each
    // label counts one.
    QCOMPARE(plain.MarkLabel(), QStringLiteral("* Cemaati Yok ( 1 )"));
    QCOMPARE(plain.SuspendedLabel(), QStringLiteral("(§) Askıya alındı ( 1 )"));
    BrotherListInput oursOnly;
    oursOnly.congregationFilter = f.ours;
    oursOnly.role = CBrotherListLogic::OutgoingSpeaker;
    CBrotherListLogic outgoing(doc, oursOnly);
    outgoing.Fill();
    // Fer and Can are not in the outgoing list of Merkez, so neither label has anything to show.
    QVERIFY(!outgoing.MarkLabelVisible());
    QVERIFY(outgoing.SuspendedLabel().isEmpty());
  }

  // The selection survives refills, clamped to the rows there are; a role
  // chooser starts on the current holder; "(yok)" chooses nobody.
  void selection() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    CBrotherListLogic plain(doc, {});
    plain.Fill();
    plain.SetSelectedRow(5);
    plain.Fill();
    // Refilling keeps row 5; a selection of 40 is clamped to the last row, which is also 5 for six
    // rows.
    QCOMPARE(plain.SelectedRow(), 5);
    plain.SetSelectedRow(40);
    plain.Fill();
    QCOMPARE(plain.SelectedRow(), 5);
    // Stepping past either end wraps: forward from 5 goes to 0 and back from 0 goes to 5.
    QCOMPARE(plain.WrappedRow(5, 1), 0);
    QCOMPARE(plain.WrappedRow(0, -1), 5);

    BrotherListInput role;
    role.role = CBrotherListLogic::TalkCoordinator;
    role.congregationFilter = f.ours;
    role.preselectedKey = f.dal;
    // offerNone puts the none row at 0, so real brothers start at row 1; preselectedKey starts the
    // selection on Dal.
    role.offerNone = true;
    CBrotherListLogic chooser(doc, role);
    chooser.Fill();
    QCOMPARE(chooser.RowText(0), QStringLiteral("(yok)"));
    QCOMPARE(chooser.ChosenIndex(), doc.Speakers().SpeakerIndexOfKey(f.dal));
    QVERIFY(!chooser.ChoseNobody());
    chooser.SetSelectedRow(0);
    QVERIFY(chooser.ChoseNobody());
    // Choosing the none row gives -1 as the chosen index, which callers can take as no holder.
    QCOMPARE(chooser.ChosenIndex(), -1);
    QCOMPARE(chooser.Caption(), QStringLiteral("Seç: Umumi Konuşma Koordinatörü"));
    QVERIFY(!chooser.AddVisible());
  }

  void captionsAndButtons_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("hideAdd");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("addShown");
    QTest::newRow("plain") << 0 << false << false << "Biraderler"
                           << "&Düzenle..." << true;
    QTest::newRow("choose") << 0 << true << false << "Konuşmacı Seç"
                            << "&Seç" << true;
    QTest::newRow("availability") << 0 << true << true << "Konuşmacı Seç"
                                  << "&Seç" << false;
    QTest::newRow("reader") << 7 << false << false << "Seç: Okuyucu"
                            << "&Seç" << false;
  }
  void captionsAndButtons() {
    QFETCH(int, role);
    QFETCH(bool, choose);
    QFETCH(bool, hideAdd);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(bool, addShown);
    TestDocument t;
    CQrDoc &doc = t.Open();
    BrotherListInput input;
    input.role = role;
    input.chooseMode = choose;
    input.hideAddButton = hideAdd;
    // The document is empty. OK stays enabled only for the plain list, where it opens the editor
    // for a new brother, as emptyListOpensANewBrother shows.
    CBrotherListDlg dlg(doc, input, DialogRunner::Modal());
    QCOMPARE(dlg.windowTitle(), caption);
    QCOMPARE(dlg.okButton->text(), ok);
    QCOMPARE(dlg.addButton->isVisibleTo(&dlg), addShown);
    // Nothing to choose: OK cannot return "none".
    QCOMPARE(dlg.okButton->isEnabled(), !(choose || role != 0));
  }

  // The chooser of the availability command lists every brother and
  // returns the selected one.
  void chooserReturnsTheSelectedBrother() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    BrotherListInput input;
    input.chooseMode = true;
    input.hideAddButton = true;
    CBrotherListDlg dlg(doc, input, DialogRunner::Modal());
    // The model tester runs Qt's consistency checks on the list model while the test types into
    // it.
    QAbstractItemModelTester tester(dlg.brotherList->model());
    QCOMPARE(dlg.brotherList->model()->rowCount(), 6);
    dlg.brotherList->setFocus();
    // The type-ahead moves to the first row whose folded text starts with ec, which is Ece.
    QTest::keyClicks(dlg.brotherList, QStringLiteral("ec"));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // ChosenIndex is a speaker index and not a row, so it is turned into a key before comparing.
    QCOMPARE(doc.Speakers().SpeakerKeyAt(dlg.ChosenIndex()), f.ece);
  }

  // Adding to a congregation: a brother chosen from the others moves in
  // after the question.
  void addFromAnotherCongregation() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Family f(doc);
    BrotherListInput input;
    input.congregationFilter = f.other;
    int offered = 0;
    DialogRunner runner;
    // The add button opens a second list as a chooser, so the runner records its row count and
    // selects Dal there.
    runner.run = [&](QDialog &dialog) {
      auto &chooser = dynamic_cast<CBrotherListDlg &>(dialog);
      const CBrotherListLogic &logic = chooser.Logic();
      offered = logic.RowCount();
      chooser.brotherList->setCurrentIndex(
          chooser.brotherList->model()->index(logic.RowOfKey(f.dal), 0));
      return int(QDialog::Accepted);
    };
    CBrotherListDlg dlg(doc, input, runner);
    t.prompter.Expect(QStringLiteral("Deniz Dal, Merkez cemaatinde hizmet ediyor."), true);
    dlg.addButton->click();
    QVERIFY(t.prompter.AllAnswered());
    // Five are offered: every brother except Ece, who is already in Batı.
    QCOMPARE(offered, 5); // every brother but Ece
    // After the yes, Batı's list holds Ece and Dal.
    QCOMPARE(dlg.Logic().RowCount(), 2);
    QCOMPARE(doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(f.dal)).congregationKey,
             f.other);
  }

  // The plain list opens the editor on its row; next and previous wrap.
  void editorStepsThroughTheList() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    Family f(doc);
    QStringList seen;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto &editor = dynamic_cast<CBrotherDlg &>(dialog);
      seen << editor.lastNameEdit->text();
      editor.nextButton->click();
      seen << editor.lastNameEdit->text();
      editor.previousButton->click();
      editor.previousButton->click();
      seen << editor.lastNameEdit->text();
      return int(QDialog::Rejected);
    };
    CBrotherListDlg dlg(doc, {}, runner);
    // Row 5 is Fer. Next wraps to Ak; two steps back go through Fer to Ece.
    dlg.brotherList->setCurrentIndex(dlg.brotherList->model()->index(5, 0));
    dlg.okButton->click();
    QCOMPARE(seen, (QStringList{"Fer", "Ak", "Ece"}));
  }

  // An empty list opens the editor for a new brother.
  void emptyListOpensANewBrother() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    bool opened = false;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto &editor = dynamic_cast<CBrotherDlg &>(dialog);
      opened = editor.Logic().IsNew() && !editor.deleteButton->isVisibleTo(&editor);
      editor.firstNameEdit->setText(QStringLiteral("Yeni"));
      editor.lastNameEdit->setText(QStringLiteral("Kardeş"));
      editor.okButton->click();
      return editor.result();
    };
    CBrotherListDlg dlg(doc, {}, runner);
    // With no rows, OK opens a new-brother editor instead of editing a selection.
    dlg.okButton->click();
    QVERIFY(opened);
    QCOMPARE(dlg.Logic().RowCount(), 1);
    // The new brother has no congregation, so his row carries the star mark.
    QCOMPARE(dlg.Logic().RowText(0), QStringLiteral("* Kardeş, Yeni"));
  }
};

QUORIL_TEST_MAIN(BrotherListTest)
#include "test_brother_list.moc"
