/*
 * Tests substitution on the local talks page: replacing an invited speaker with one of our
 * brothers, undoing it, ending it by choosing another speaker, and whether the console's buttons
 * keep it. Plan builds the document and can reopen it from disk; its data is added only on the
 * first Open. PickSpeaker answers the speaker picker, first checking that our two brothers head
 * the list. SpeakerText reads a row's Speaker column, which is where the page shows the
 * substitution.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/ConsoleCommands.h"
#include "console/ConsoleDlg.h"
#include "console/ConsolePages.h"
#include "console/LocalTalksPage.h"
#include "console/PlanningWeek.h"
#include "pickers/SpeakerPickerDlg.h"

#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cstring>

using namespace PlanningData;

namespace {

// Ours: Ova with Ali Ak and Can Bal. Dere's Veli Uz is invited for row 2
// of the console with talk 3.
struct Plan {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ova = 0, dere = 0, ali = 0, can = 0, veli = 0, zeki = 0;
  // Today's week index minus one. Veli's invited week is s + 2, and the tests reach it by
  // selecting page row 2.
  int s = 0;
  // The invited week as stored before any substitution. The undo test compares against it byte for
  // byte, including the requestedWeek set below.
  WeekRecord invited;

  Plan() { Open(); }
  void Open() {
    doc = &t.Open();
    // On a second Open, ova is already set, so nothing is added and the test reads only what was
    // saved to disk.
    if (ova == 0) {
      dere = AddCongregation(*doc, QStringLiteral("Dere"));
      ova = AddCongregation(*doc, QStringLiteral("Ova"));
      zeki = AddBrother(*doc, QStringLiteral("Zeki"), QStringLiteral("Ay"), dere, {3});
      veli = AddBrother(*doc, QStringLiteral("Veli"), QStringLiteral("Uz"), dere, {3});
      ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3, 4});
      can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Bal"), ova, {3, 4});
      doc->WriteOurCongregation(ova);
      s = doc->todayWeek - 1;
      SetLocalTalk(*doc, s + 2, veli, 3, dere);
      WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(s + 2));
      week.requestedWeek = std::uint16_t(s - 3);
      doc->StoreWeek(week, CQrDoc::OfIndex(s + 2));
      invited = doc->GetWeek(CQrDoc::OfIndex(s + 2));
      // Saved so that a later Open finds the invited week.
      QVERIFY(doc->SaveWeeks());
    }
  }
  int Pos(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
};

// Answers the speaker picker with the brother given, after checking that
// our brothers head its list.
DialogRunner PickSpeaker(const CQrDoc &doc, std::uint16_t key, bool *opened) {
  DialogRunner runner;
  // Captures doc by reference and opened by pointer, so both must outlive the page that runs the
  // picker. Any dialog other than the speaker picker is rejected.
  runner.run = [&doc, key, opened](QDialog &dialog) {
    auto *picker = qobject_cast<CSpeakerPickerDlg *>(&dialog);
    if (!picker)
      return int(QDialog::Rejected);
    *opened = true;
    const CSpeakerPickerLogic &logic = picker->Logic();
    for (int row = 0; row < logic.Rows(); ++row) {
      const bool ours = doc.Speakers().Entry(logic.SpeakerAt(row)).congregationKey ==
                        std::uint16_t(doc.ourCongregationKey);
      // Our brothers, Ali and Can, must fill rows 0 and 1 and appear nowhere else; otherwise the
      // picker is rejected before any choice is accepted.
      if ((row < 2) != ours)
        return int(QDialog::Rejected);
      if (doc.Speakers().Entry(logic.SpeakerAt(row)).key == key)
        picker->speakerList->setCurrentIndex(picker->speakerList->model()->index(row, 0));
    }
    // Accepts even if no row matched the key; the page's checks then show the failure.
    picker->accept();
    return picker->result();
  };
  return runner;
}

QString SpeakerText(const CLocalTalksPage &page, int row) {
  const QAbstractItemModel *model = page.weekList->model();
  return model->data(model->index(row, CLocalTalksLogic::Speaker)).toString();
}

} // namespace

class SubstitutePageTest : public QObject {
  Q_OBJECT
private slots:
  // The row names the substitute and whom he replaces; the buttons follow
  // the week; undoing puts the week back as it was.
  void substituteAndUndoOnThePage() {
    Plan p;
    bool opened = false;
    CPlanningWeek planning(p.doc->TodayWeek());
    CLocalTalksPage page(*p.doc, planning, PickSpeaker(*p.doc, p.ali, &opened));
    page.BuildOnce();
    page.SelectRow(1);
    // Row 1 has no speaker, so there is nothing to substitute.
    QVERIFY(page.substituteButton->isHidden()); // no speaker
    page.SelectRow(2);
    QVERIFY(!page.substituteButton->isHidden());
    QVERIFY(page.undoSubstituteButton->isHidden());
    page.substituteButton->click();
    QVERIFY(opened);
    QCOMPARE(SpeakerText(page, 2), QStringLiteral("Ali Ak (yerine: Veli Uz)"));
    QVERIFY(page.substituteButton->isHidden());
    QVERIFY(!page.undoSubstituteButton->isHidden());
    // The substitute comes from Ova and gives the same talk 3, and confirmedWeek is set.
    const WeekRecord week = p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2));
    QCOMPARE(week.speakerKey, p.ali);
    QCOMPARE(week.speakerCongregationKey, p.ova);
    QCOMPARE(week.talkNumber, std::uint16_t(3));
    QVERIFY(week.confirmedWeek != 0);

    page.undoSubstituteButton->click();
    QCOMPARE(SpeakerText(page, 2), QStringLiteral("Veli Uz"));
    const WeekRecord back = p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2));
    // Undo restores the whole record, requestedWeek included.
    QVERIFY(std::memcmp(&back, &p.invited, sizeof back) == 0);
    QVERIFY(!page.substituteButton->isHidden());
  }

  // Choosing another speaker for the week ends the substitution.
  void anotherSpeakerEndsIt() {
    Plan p;
    bool opened = false;
    CPlanningWeek planning(p.doc->TodayWeek());
    CLocalTalksPage page(*p.doc, planning, PickSpeaker(*p.doc, p.can, &opened));
    page.BuildOnce();
    page.SelectRow(2);
    // Sets the substitution directly on the document; Refresh makes the page show it.
    QVERIFY(p.doc->Substitute(CQrDoc::OfIndex(p.s + 2), p.Pos(p.ali), 0, 1));
    page.Refresh();
    // Picking Can as the week's speaker removes the substitution rather than stacking a second
    // one.
    page.speakerButton->click();
    QVERIFY(opened);
    QCOMPARE(SpeakerText(page, 2), QStringLiteral("Can Bal"));
    QVERIFY(!p.doc->SubstitutionOfWeek(CQrDoc::OfIndex(p.s + 2)));
  }

  // Substitutions are written with the weeks on OK and Apply, and the
  // console's Cancel forgets them.
  void followsTheConsole_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Tamam") << QStringLiteral("okButton") << true;
    QTest::newRow("Uygula, then İptal") << QStringLiteral("applyButton") << true;
    QTest::newRow("İptal") << QStringLiteral("cancelButton") << false;
  }
  void followsTheConsole() {
    QFETCH(QString, button);
    QFETCH(bool, kept);
    Plan p;
    bool opened = false;
    {
      CPlanningWeek planning(p.doc->TodayWeek());
      CConsoleDlg sheet(*p.doc);
      AddConsolePages(sheet, *p.doc, planning, PickSpeaker(*p.doc, p.ali, &opened));
      sheet.SetActivePage(ConsolePages::LocalTalks);
      auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(ConsolePages::LocalTalks));
      QVERIFY(page);
      page->SelectRow(2);
      page->substituteButton->click();
      QVERIFY(p.doc->SubstitutionOfWeek(CQrDoc::OfIndex(p.s + 2)));
      QVERIFY(sheet.applyButton->isEnabled());
      // İptal after a change asks first; Evet drops the changes.
      if (button == u"cancelButton")
        p.t.prompter.Expect(QStringLiteral("kaydedilmesin"), true);
      // Buttons are found by objectName, taken from the data row.
      sheet.findChild<QPushButton *>(button)->click();
      // Cancel after Apply leaves the applied substitution in place.
      if (button == u"applyButton")
        sheet.cancelButton->click();
    }
    QCOMPARE(p.doc->SubstitutionOfWeek(CQrDoc::OfIndex(p.s + 2)) != nullptr, kept);
    QCOMPARE(p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2)).speakerKey, kept ? p.ali : p.veli);
    // Reopening reads from disk, so the check after this shows what was written, not just what is
    // in memory.
    p.Open();
    QCOMPARE(p.doc->SubstitutionOfWeek(CQrDoc::OfIndex(p.s + 2)) != nullptr, kept);
    // subst.dat exists only when the substitution was saved.
    QCOMPARE(QFileInfo::exists(p.t.Path(QStringLiteral("subst.dat"))), kept);
  }
};

QUORIL_TEST_MAIN(SubstitutePageTest)
#include "test_substitute_page.moc"
