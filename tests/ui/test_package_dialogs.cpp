/*
 * Tests the congregation chooser, the package import dialog, and the commands that write and
 * receive congregation packages, all against one small fixed planning set. Data builds that set in
 * a fresh TestDocument and writes packages into its own temporary directory. Read turns a package
 * file back into a Package. Most checks call the logic classes CCongregationChooseLogic and
 * CPackageImportLogic directly. importDialogThroughItsWidgets then repeats them through the real
 * widgets, and commandsWriteAndReceive runs the commands end to end against the prompter's
 * expected messages.
 */
#include "PackageBytes.h"
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CongregationChooseDlg.h"
#include "app/ExchangeCommands.h"
#include "app/PackageImportDlg.h"
#include "editors/CircuitListDlg.h"
#include "editors/OurCongregationDlg.h"
#include "exchange/PackageReader.h"
#include "pickers/WeekRangeDlg.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Our congregation and two others in two circuits; Kuzey has Ali and
// Veli, Güney has Hasan.
struct Data {
  TestDocument t;
  CQrDoc *doc = nullptr;
  // Keys returned by the Add helpers, kept so tests can compare them with KeyAt, Plan and
  // congregationKey results.
  std::uint16_t east = 0, west = 0, ours = 0, north = 0, south = 0, veli = 0, hasan = 0;
  // Packages are written here, apart from the document directory that the package command itself
  // writes into.
  QTemporaryDir mail;

  // Merkez and Kuzey share the circuit Doğu, and Güney is in Batı. Merkez is then recorded as our
  // congregation, which the chooser preselects and the import refuses.
  Data() {
    CQrDoc &d = t.Open();
    doc = &d;
    east = AddCircuit(d, QStringLiteral("Doğu"));
    west = AddCircuit(d, QStringLiteral("Batı"));
    ours = AddCongregation(d, QStringLiteral("Merkez"), east);
    north = AddCongregation(d, QStringLiteral("Kuzey"), east);
    south = AddCongregation(d, QStringLiteral("Güney"), west);
    AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {1});
    veli = AddBrother(d, QStringLiteral("Veli"), QStringLiteral("Demir"), north, {2});
    hasan = AddBrother(d, QStringLiteral("Hasan"), QStringLiteral("Çelik"), south, {3});
    d.WriteOurCongregation(ours);
  }

  // A package of Kuzey: Ali (known), Hasan (known in Güney), Zeki (new).
  QString WritePackage(const QString &name = QStringLiteral("Kuzey")) const {
    // The second argument is a circuit name that no circuit here has, so a new congregation built
    // from the package reports its circuit missing.
    PackageBytes p(name, QStringLiteral("Yok Çevre"));
    for (const auto &[first, last] :
         {std::pair{"Ali", "Kaya"}, std::pair{"Hasan", "Çelik"}, std::pair{"Zeki", "Tan"}})
      p.AddBrother(QString::fromUtf8(first), QString::fromUtf8(last));
    // The file name is fixed whatever name is given, so each WritePackage overwrites the previous
    // package. importTexts reads each package before writing the next.
    const QString path = QDir(mail.path()).filePath(QStringLiteral("Kuzey.c1d"));
    WriteFile(path, p.bytes);
    return path;
  }
  Package Read(const QString &path) const {
    Package package;
    QString error;
    // The read's result and error text are ignored; the tests check what the Package leads to
    // instead.
    CPackageReader::ReadFile(path, package, &error);
    return package;
  }
};

} // namespace

class PackageDialogsTest : public QObject {
  Q_OBJECT
private slots:
  void chooserModes();
  void importTexts();
  void editingTheNameConfirmsThenImports();
  void ownCongregationCannotBeImported();
  void importDialogThroughItsWidgets();
  void commandsWriteAndReceive();
};

void PackageDialogsTest::chooserModes() {
  Data d;
  const CCongregationChooseLogic package(*d.doc, CCongregationChooseLogic::Package);
  // Package mode lists all three congregations and preselects our own, Merkez.
  QCOMPARE(package.Rows(), 3);
  QCOMPARE(package.RowText(package.PreselectedRow()), QStringLiteral("Merkez"));
  QCOMPARE(package.KeyAt(package.PreselectedRow()), d.ours);
  QVERIFY(package.CircuitChoiceShown());

  CCongregationChooseLogic all(*d.doc, CCongregationChooseLogic::All);
  // All mode puts a leading all-congregations row with key 0 before the real ones, and the circuit
  // combo likewise starts with an all-circuits entry.
  QCOMPARE(all.RowText(0), QStringLiteral("Tüm Cemaatler"));
  QCOMPARE(all.KeyAt(0), 0);
  QCOMPARE(all.CircuitText(0), QStringLiteral("Tüm Çevreler"));
  // Choosing Batı's circuit row leaves two rows: the all-row and Güney.
  all.SetCircuitRow(1 + d.doc->Circuits().CircuitPositionOfKey(d.west) - 1);
  QCOMPARE(all.Rows(), 2);
  QCOMPARE(all.RowText(1), QStringLiteral("Güney"));

  // Exchanged: a visiting speaker from Güney this week and our brother
  // going to Merkez (our own) are looked at; ours never shows.
  SetLocalTalk(*d.doc, d.doc->todayWeek, d.hasan, 3, d.south);
  SetOutgoing(*d.doc, d.doc->todayWeek + 1, 0, d.hasan, 3, d.ours);
  // Only Güney is listed. Merkez also appears in an outgoing talk, but it is our own congregation
  // and is left out.
  const CCongregationChooseLogic exchanged(*d.doc, CCongregationChooseLogic::Exchanged);
  QVERIFY(!exchanged.CircuitChoiceShown());
  QCOMPARE(exchanged.Rows(), 1);
  QCOMPARE(exchanged.KeyAt(0), d.south);

  CCongregationChooseDlg dlg(*d.doc, CCongregationChooseLogic::Package);
  // QAbstractItemModelTester checks the list model's consistency for as long as it lives,
  // including the refiltering caused by the circuit change below.
  QAbstractItemModelTester tester(dlg.congregationList->model());
  QCOMPARE(dlg.ChosenKey(), d.ours);
  dlg.circuitCombo->setCurrentIndex(d.doc->Circuits().CircuitPositionOfKey(d.west));
  QCOMPARE(dlg.congregationList->model()->rowCount(), 1);
  QCOMPARE(dlg.ChosenKey(), d.south);
}

void PackageDialogsTest::importTexts() {
  Data d;
  const QString path = d.WritePackage();
  const Package package = d.Read(path);
  CPackageImportLogic logic(*d.doc, package, path);
  QCOMPARE(logic.Caption(), QStringLiteral("Alıyor - ") + path);
  QCOMPARE(logic.CongregationText(), QStringLiteral("Bu cemaat için veri zaten bulunuyor.  Mevcut "
                                                    "veriler alınan verilerle değiştirilecek."));
  // An existing congregation keeps its circuit; the package's is not looked for.
  QCOMPARE(logic.CircuitButtonText(), QStringLiteral("Doğu"));
  QCOMPARE(logic.CircuitMissingText(), QString());
  // A leading * marks a brother matched to one already in the data. A match found in another
  // congregation also names that congregation.
  QCOMPARE(logic.RowText(0), QStringLiteral("* Ali Kaya"));
  QCOMPARE(logic.RowText(1), QStringLiteral("* Hasan Çelik (başka cemaatte: Güney)"));
  QCOMPARE(logic.RowText(2), QStringLiteral("Zeki Tan"));
  // Every row is selected, the namesake too, and the plan says where he
  // comes from.
  QCOMPARE(logic.SelectedText(), QStringLiteral("3 / 3 birader alınmak için seçildi."));
  // The two starred brothers count as existing. Only Zeki is new.
  QVERIFY(logic.ExistingText().startsWith(QStringLiteral("2 seçili biraderler")));
  QCOMPARE(logic.NewText(), QStringLiteral("1 yeni birader eklenecek."));
  QVERIFY(logic.NamesakeText().contains(QStringLiteral("1 birader aynı isimle")));
  QVERIFY(logic.NamesakeText().contains(QStringLiteral("Hasan Çelik (Güney)")));
  // Veli is taken out by name and keeps his talk here next week.
  QVERIFY(logic.TakeOutShown());
  QCOMPARE(logic.TakeOutText(), QStringLiteral("1 birader(ler) kaldırılacak:\nKuzey.\nVeli Demir"));
  // Giving Veli a talk next week adds his assignment count to the take-out line. A second logic
  // object is built to show the new text.
  SetLocalTalk(*d.doc, d.doc->todayWeek + 1, d.veli, 2, d.north);
  const CPackageImportLogic again(*d.doc, package, path);
  QCOMPARE(again.TakeOutText(),
           QStringLiteral("1 birader(ler) kaldırılacak:\nKuzey.\nVeli Demir (1 haftada görevli; "
                          "bu görevler ona kalır)"));
  // Deselecting Hasan and Zeki leaves one existing brother and no new ones, and importing is still
  // allowed.
  logic.SetSelected(1, false);
  logic.SetSelected(2, false);
  QVERIFY(logic.ExistingText().startsWith(QStringLiteral("1 seçili")));
  QCOMPARE(logic.NewText(), QString());
  QVERIFY(logic.CanImport());

  // A new congregation whose circuit is not here.
  const QString other = d.WritePackage(QStringLiteral("%2 Yeni"));
  const Package fresh = d.Read(other);
  const CPackageImportLogic created(*d.doc, fresh, other);
  QCOMPARE(created.CongregationText(), QStringLiteral("Yeni cemaat eklenecek."));
  QCOMPARE(created.CircuitButtonText(), QStringLiteral("Çevre Seç"));
  QVERIFY(created.CircuitMissingText().startsWith(QStringLiteral("Yok Çevre - isimli")));
  QVERIFY(!created.TakeOutShown());
}

void PackageDialogsTest::editingTheNameConfirmsThenImports() {
  Data d;
  const QString path = d.WritePackage();
  const Package package = d.Read(path);
  CPackageImportLogic logic(*d.doc, package, path);
  // Editing the name turns OK into an apply step. The first press only matches the package to
  // Güney and returns false; the second press imports.
  logic.EditName(QStringLiteral("Güney"));
  QCOMPARE(logic.OkText(), QStringLiteral("Uygula"));
  QVERIFY(!logic.CanImport());
  QVERIFY(!logic.PressOk()); // confirms the name only
  QCOMPARE(logic.OkText(), QStringLiteral("Tamam"));
  QCOMPARE(logic.Plan().congregationKey, d.south);
  // In Güney, Hasan is the match and Ali a namesake elsewhere.
  QCOMPARE(logic.RowText(1), QStringLiteral("* Hasan Çelik"));
  QCOMPARE(logic.RowText(0), QStringLiteral("* Ali Kaya (başka cemaatte: Kuzey)"));
  QVERIFY(logic.Selected(1));
  QVERIFY(logic.Selected(0));
  // Güney's only brother, Hasan, is in the package, so nobody is taken out.
  QVERIFY(!logic.TakeOutShown());
  QVERIFY(logic.PressOk());
}

void PackageDialogsTest::ownCongregationCannotBeImported() {
  Data d;
  // The name differs from Merkez only in case, yet it still matches our congregation, so the
  // import is refused with a reason.
  const QString path = d.WritePackage(QStringLiteral("merkez"));
  const Package package = d.Read(path);
  CPackageImportLogic logic(*d.doc, package, path);
  QVERIFY(!logic.CanImport());
  QVERIFY(logic.RefusalText().contains(QStringLiteral("kendi cemaatimiz")));
  QVERIFY(!logic.PressOk());
}

void PackageDialogsTest::importDialogThroughItsWidgets() {
  Data d;
  const QString path = d.WritePackage();
  const Package package = d.Read(path);
  // The circuit chooser answers with the first circuit (Batı).
  DialogRunner runner;
  // Answers only the circuit list. The reference dynamic_cast throws std::bad_cast if another
  // dialog comes through.
  runner.run = [](QDialog &dialog) {
    auto &chooser = dynamic_cast<CCircuitListDlg &>(dialog);
    chooser.nameList->setCurrentIndex(chooser.nameList->model()->index(0, 0));
    chooser.okButton->click();
    return chooser.result();
  };
  CPackageImportDlg dlg(*d.doc, package, path, runner);
  QAbstractItemModelTester tester(dlg.brotherList->model());
  QCOMPARE(dlg.nameEdit->text(), QStringLiteral("Kuzey"));
  QCOMPARE(dlg.selectedLabel->text(), QStringLiteral("3 / 3 birader alınmak için seçildi."));
  QVERIFY(!dlg.takeOutGroup->isHidden());
  QVERIFY(dlg.takeOutLabel->text().endsWith(QStringLiteral("\nVeli Demir")));
  QVERIFY(dlg.warningLabel->text().contains(QStringLiteral("aynı isimle")));
  QCOMPARE(dlg.circuitButton->text(), QStringLiteral("Doğu"));
  // The circuit button opens the chooser through the runner, which picks row 0, Batı, and the
  // plan's circuit key follows.
  dlg.circuitButton->click();
  QCOMPARE(dlg.circuitButton->text(), QStringLiteral("Batı"));
  QCOMPARE(dlg.Logic().Plan().circuitKey, d.west);

  QItemSelectionModel *selection = dlg.brotherList->selectionModel();
  // Deselecting through the view's selection model updates the labels. Zeki was the only new
  // brother, so the new-brothers label empties.
  selection->select(dlg.brotherList->model()->index(2, 0), QItemSelectionModel::Deselect);
  QCOMPARE(dlg.selectedLabel->text(), QStringLiteral("2 / 3 birader alınmak için seçildi."));
  QCOMPARE(dlg.newLabel->text(), QString());

  // The typed text is appended to Kuzey, giving Kuzey Yeni. The first OK applies the name and
  // leaves the dialog open with a Rejected result; the second OK accepts.
  QTest::keyClicks(dlg.nameEdit, QStringLiteral(" Yeni"));
  QCOMPARE(dlg.okButton->text(), QStringLiteral("Uygula"));
  dlg.okButton->click();
  QCOMPARE(dlg.result(), int(QDialog::Rejected)); // not closed yet
  QCOMPARE(dlg.okButton->text(), QStringLiteral("Tamam"));
  QVERIFY(dlg.Logic().Plan().IsNewCongregation());
  // As a new congregation it has no brothers to take out.
  QVERIFY(dlg.takeOutGroup->isHidden());
  dlg.okButton->click();
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QCOMPARE(dlg.Logic().Plan().name, QStringLiteral("Kuzey Yeni"));
}

void PackageDialogsTest::commandsWriteAndReceive() {
  Data d;
  // The our-congregation dialog's button writes our package into the
  // data directory.
  COurCongregationDlg ours(*d.doc, DialogRunner{}, OurCongregationHooks{});
  QVERIFY(ours.packageButton->isEnabled());
  d.t.prompter.Expect(QStringLiteral("\"Merkez.c1d\" isimli dosyaya"));
  ours.packageButton->click();
  // The package file is named after our congregation, Merkez.
  QVERIFY(QFile::exists(d.t.Path(QStringLiteral("Merkez.c1d"))));

  // Receiving: the dialog accepted as it opens; what changed is shown
  // at the end. Hasan, a namesake, moves to Kuzey.
  DialogRunner accept;
  accept.run = [](QDialog &) { return int(QDialog::Accepted); };
  d.t.prompter.Expect(
      QStringLiteral("Kuzey cemaatinin paketi alındı.\n1 yeni birader eklendi.\n2 biraderin "
                     "bilgileri güncellendi (1 birader başka cemaatten taşındı).\n1 birader "
                     "cemaatten çıkarıldı (veritabanında kaldılar)."));
  // The expected message follows the plan. Zeki is added. Ali and Hasan are updated, with Hasan
  // moved from Güney. Veli is taken out of the congregation but stays in the database.
  QVERIFY(ReceivePackage(*d.doc, d.WritePackage(), accept, nullptr));
  QVERIFY(d.doc->Speakers().FindSpeakerByName(QStringLiteral("Zeki Tan"), false, 32211) > 0);
  QCOMPARE(d.doc->Speakers().Entry(d.doc->Speakers().SpeakerIndexOfKey(d.hasan)).congregationKey,
           d.north);
  // An empty file has no congregation record, so receiving it fails with that message.
  const QString broken = QDir(d.mail.path()).filePath(QStringLiteral("bos.c1d"));
  WriteFile(broken, QByteArray());
  d.t.prompter.Expect(QStringLiteral("cemaat kaydı yok"));
  QVERIFY(!ReceivePackage(*d.doc, broken, accept, nullptr));

  // "Gönder" writes ptsched.txt.
  CWeekRangeDlg range(*d.doc, CWeekRangeLogic::Programme);
  ConnectProgrammeExport(range, *d.doc);
  d.t.prompter.Expect(QStringLiteral("ptsched.txt"));
  range.exportButton->click();
  QVERIFY(QFile::exists(d.t.Path(QStringLiteral("ptsched.txt"))));
  // Every message the prompter was told to expect in this test must have been shown.
  QVERIFY(d.t.prompter.AllAnswered());
}

QUORIL_TEST_MAIN(PackageDialogsTest)
#include "test_package_dialogs.moc"
