/*
 * Tests sending one congregation's speaker sheet as a PDF from one document and importing it into
 * another, first through the import dialog's widgets and then through the ReceiveSheet command.
 * Sets builds both documents and writes the sender's Kuzey sheet into a temporary directory. Read
 * pulls the embedded JSON back out with SheetPdf::ReadMetaFile and SheetJson::Parse. Nested
 * dialogs are never shown: each DialogRunner answers them in code. The command test snapshots the
 * receiver's directory, so a cancelled or failed import can be shown to have written nothing.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/ExchangeCommands.h"
#include "app/SheetImportDlg.h"
#include "editors/CircuitListDlg.h"
#include "exchange/SheetPdf.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Two data sets: the sender's, with Kuzey (Ali, and Veli its talk
// coordinator), and the receiver's, which has another Kuzey brother and a
// namesake of Veli in Güney.
struct Sets {
  TestDocument sender, receiver;
  CQrDoc *from = nullptr, *to = nullptr;
  // Keys returned by the Add helpers, zero until the constructor fills them. north is the sender's
  // key; the to* keys and riza and veli are the receiver's.
  std::uint16_t north = 0, toNorth = 0, toSouth = 0, toWest = 0, riza = 0, veli = 0;
  // Holds the sent PDF. QTemporaryDir removes it when Sets is destroyed.
  QTemporaryDir mail;
  QString sheet;

  Sets() {
    from = &sender.Open();
    const std::uint16_t east = AddCircuit(*from, QStringLiteral("Doğu"));
    north = AddCongregation(*from, QStringLiteral("Kuzey"), east);
    AddCongregation(*from, QStringLiteral("Merkez"));
    // {1, 12} are Ali's talk numbers. The receive test expects them unchanged in the receiver's
    // copy of Ali.
    AddBrother(*from, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {1, 12});
    // The sender's Veli, who is made Kuzey's talk coordinator below. The receiver's Veli Demir is
    // a different brother with the same name.
    const std::uint16_t veliThere =
        AddBrother(*from, QStringLiteral("Veli"), QStringLiteral("Demir"), north, {2}, 0,
                   QStringLiteral("veli@example.org"));
    // Subtracting one turns the result of FindCongregationByKey into the index that
    // ReadCongregation and UpdateCongregation take.
    const int pos = from->Congregations().FindCongregationByKey(north) - 1;
    CongregationRecord c;
    from->Congregations().ReadCongregation(pos, c);
    c.talkCoordinatorKey = veliThere;
    from->Congregations().UpdateCongregation(pos, c);
    // Picks whichever of the two entries is not Kuzey as the sender's own congregation. If Kuzey
    // sits at index 0, entry 1 is used; otherwise entry 0 is used.
    from->WriteOurCongregation(from->Congregations().EntryAt(pos == 0 ? 1 : 0)->key);

    to = &receiver.Open();
    // Batı is added before Doğu, so row 0 of the circuit chooser is Batı. Doğu is still there to
    // be matched by name to the sheet's circuit.
    toWest = AddCircuit(*to, QStringLiteral("Batı"));
    AddCircuit(*to, QStringLiteral("Doğu"));
    to->Circuits().SaveCircuits();
    toNorth = AddCongregation(*to, QStringLiteral("Kuzey"));
    toSouth = AddCongregation(*to, QStringLiteral("Güney"));
    // Rıza is a receiver-only brother in Kuzey. The receive test checks that an import does not
    // move him.
    riza = AddBrother(*to, QStringLiteral("Rıza"), QStringLiteral("Boş"), toNorth, {3});
    // A namesake of the sheet's Veli Demir, but in Güney. The import must add the sheet's Veli as
    // a separate brother rather than merge the two.
    veli = AddBrother(*to, QStringLiteral("Veli"), QStringLiteral("Demir"), toSouth, {4});
    to->WriteOurCongregation(AddCongregation(*to, QStringLiteral("Merkez")));

    sheet = QDir(mail.path()).filePath(QStringLiteral("Kuzey.pdf"));
    // The prompt expectation is registered before SendSheet, because sending shows this message.
    sender.prompter.Expect(QStringLiteral("Kuzey cemaatinin konuşmacı listesi"));
    SendSheet(*from, north, sheet);
  }

  // On any failure this only warns and returns a default SpeakerSheet. Callers then fail on their
  // own checks, such as the speaker count.
  SpeakerSheet Read() const {
    QByteArray json;
    QString error;
    SpeakerSheet out;
    // Because of the ||, Parse runs only after ReadMetaFile has succeeded.
    if (!SheetPdf::ReadMetaFile(sheet, &json, &error) || !SheetJson::Parse(json, out, &error))
      qWarning("%s", qPrintable(error));
    return out;
  }
};

} // namespace

class SheetDialogsTest : public QObject {
  Q_OBJECT
private slots:
  void dialogThroughItsWidgets();
  void commandsSendAndReceive();
};

void SheetDialogsTest::dialogThroughItsWidgets() {
  Sets s;
  const SpeakerSheet sheet = s.Read();
  // Two speakers: Ali and the coordinator Veli.
  QCOMPARE(sheet.speakers.size(), std::size_t(2));
  // The circuit chooser answers with the first circuit (Batı).
  DialogRunner runner;
  // Answers only the circuit chooser. The reference dynamic_cast throws std::bad_cast if any other
  // dialog arrives.
  runner.run = [](QDialog &dialog) {
    auto &chooser = dynamic_cast<CCircuitListDlg &>(dialog);
    chooser.nameList->setCurrentIndex(chooser.nameList->model()->index(0, 0));
    chooser.okButton->click();
    return chooser.result();
  };
  CSheetImportDlg dlg(*s.to, sheet, s.sheet, runner);
  // Checks that the brother list model stays consistent while the test selects and deselects rows.
  QAbstractItemModelTester tester(dlg.brotherList->model());
  QCOMPARE(dlg.nameEdit->text(), QStringLiteral("Kuzey"));
  QCOMPARE(dlg.circuitButton->text(), QStringLiteral("Doğu")); // the sheet's, found by name
  QCOMPARE(dlg.brotherList->model()->rowCount(), 2);
  QCOMPARE(dlg.Logic().RowText(1), QStringLiteral("Ali Kaya (2 konuşma)"));
  // In index order: Demir before Kaya.
  QCOMPARE(dlg.Logic().RowText(0),
           QStringLiteral("* Veli Demir (1 konuşma, konuşma koordinatörü, aynı isimde biri Güney "
                          "cemaatinde; ayrı birader olarak eklenir)"));
  // Every brother on the sheet starts out selected.
  QCOMPARE(dlg.selectedLabel->text(), QStringLiteral("2 / 2 birader alınmak için seçildi."));
  QVERIFY(dlg.warningLabel->text().contains(QStringLiteral("kimseyi cemaatinden almaz")));
  QVERIFY(dlg.notesView->toPlainText().contains(QStringLiteral("Türkçe")));
  QVERIFY(dlg.congregationLabel->text().contains(QStringLiteral("cemaatte kalır")));
  // Opens the chooser through the runner, which picks row 0 (Batı). The plan's circuit key
  // follows, becoming toWest.
  dlg.circuitButton->click();
  QCOMPARE(dlg.circuitButton->text(), QStringLiteral("Batı"));
  QCOMPARE(dlg.Logic().Plan().match.circuitKey, s.toWest);

  // Deselecting row 1 (Ali) lowers the count from 2/2 to 1/2.
  dlg.brotherList->selectionModel()->select(dlg.brotherList->model()->index(1, 0),
                                            QItemSelectionModel::Deselect);
  QCOMPARE(dlg.selectedLabel->text(), QStringLiteral("1 / 2 birader alınmak için seçildi."));

  // A new name is confirmed first, then imported.
  QTest::keyClicks(dlg.nameEdit, QStringLiteral(" Yeni"));
  // Once the name no longer matches a congregation, OK is labelled Uygula. The first click only
  // confirms the new name: the dialog's result stays Rejected and the plan becomes a new
  // congregation.
  QCOMPARE(dlg.okButton->text(), QStringLiteral("Uygula"));
  dlg.okButton->click();
  QCOMPARE(dlg.result(), int(QDialog::Rejected));
  QVERIFY(dlg.Logic().Plan().IsNewCongregation());
  QCOMPARE(dlg.Logic().Plan().match.circuitKey, s.toWest); // the chosen circuit stays
  // The second click accepts, keeping the typed name "Kuzey" plus " Yeni".
  dlg.okButton->click();
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QCOMPARE(dlg.Logic().Plan().match.name, QStringLiteral("Kuzey Yeni"));
}

void SheetDialogsTest::commandsSendAndReceive() {
  Sets s;
  // Baseline used to prove that a cancelled import and a bad file both leave the receiver's files
  // untouched.
  const auto before = DirectoryContents(s.receiver.dir.path());
  // Cancel changes nothing.
  DialogRunner cancel;
  cancel.run = [](QDialog &) { return int(QDialog::Rejected); };
  // With a runner that cancels, ReceiveSheet returns false.
  QVERIFY(!ReceiveSheet(*s.to, s.sheet, cancel, nullptr));
  QVERIFY(DirectoryContents(s.receiver.dir.path()) == before);

  // A file that is no speaker sheet: said, nothing changed.
  const QString text = QDir(s.mail.path()).filePath(QStringLiteral("not.pdf"));
  // Plain text saved under a .pdf name.
  WriteFile(text, "merhaba");
  s.receiver.prompter.Expect(QStringLiteral("PDF dosyası değil"));
  DialogRunner accept;
  accept.run = [](QDialog &) { return int(QDialog::Accepted); };
  // Even with an accepting runner, the non-PDF file makes ReceiveSheet fail after showing the
  // expected message.
  QVERIFY(!ReceiveSheet(*s.to, text, accept, nullptr));
  QVERIFY(DirectoryContents(s.receiver.dir.path()) == before);

  // Accepted as it opens: Ali and a second Veli Demir join Kuzey; Rıza
  // stays in Kuzey and the Veli of Güney in Güney.
  s.receiver.prompter.Expect(
      QStringLiteral("Kuzey cemaatinin konuşmacı listesi alındı.\n2 yeni birader eklendi."));
  QVERIFY(ReceiveSheet(*s.to, s.sheet, accept, nullptr));
  const CSpeakerTable &speakers = s.to->Speakers();
  // The result minus one is a speaker index. The check below requires Ali to be found.
  const int ali = speakers.FindSpeakerByName(QStringLiteral("Ali Kaya"), false, 32211) - 1;
  QVERIFY(ali >= 0);
  QCOMPARE(speakers.Entry(ali).congregationKey, s.toNorth);
  QCOMPARE(speakers.Entry(ali).talks.Numbers(), (std::vector<int>{1, 12}));
  // Receiver-only Rıza and Güney's Veli keep their congregations after the import.
  QCOMPARE(speakers.Entry(speakers.SpeakerIndexOfKey(s.riza)).congregationKey, s.toNorth);
  QCOMPARE(speakers.Entry(speakers.SpeakerIndexOfKey(s.veli)).congregationKey, s.toSouth);
  // Kuzey's coordinator is a Veli Demir, but not Güney's Veli, so the sheet's coordinator came in
  // as a new brother.
  const std::uint16_t coordinator = s.to->Congregations().TalkCoordinatorOf(s.toNorth);
  QVERIFY(coordinator != 0 && coordinator != s.veli);
  QCOMPARE(speakers.SpeakerNameByKey(coordinator, 0), QStringLiteral("Veli Demir"));
}

// The .moc include follows because SheetDialogsTest declares Q_OBJECT inside this .cpp.
QUORIL_TEST_MAIN(SheetDialogsTest)
#include "test_sheet_dialogs.moc"
