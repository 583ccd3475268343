/*
 * Tests the CSV import dialog and the import and export commands. Data builds a document with one
 * congregation and one brother and writes a brothers file next to it; Pressing returns a
 * DialogRunner that, instead of running the dialog modally, collects every text in its row and
 * bad-row lists and clicks the named button. The slots check the plan the dialog shows, that
 * cancel leaves the folder and speakers untouched while OK adds them, that a file of the wrong
 * kind is only reported, and that export asks before replacing a file.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CsvCommands.h"
#include "app/CsvImportDlg.h"
#include "exchange/CsvFile.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace PlanningData;

namespace {

// Kuzey with Ali Kaya; a brothers file that changes Ali, adds Veli and
// has one row that cannot be taken.
struct Data {
  TestDocument t;
  CQrDoc *doc = nullptr;
  QString path;

  Data() {
    // doc points into t, so it is valid only while this Data lives.
    doc = &t.Open();
    const std::uint16_t north = AddCongregation(*doc, QStringLiteral("Kuzey"));
    AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), north, {5});
    path = t.Path(QStringLiteral("biraderler.csv"));
    WriteFile(path, CsvFile::Bom() + CsvFile::Line(CsvColumns::Header(CsvKind::Brothers)) +
                        "Ali,Kaya,Kuzey,,,,,,,,5 9\r\n"
                        "Veli,Tan,Kuzey,,,,,,,,\r\n"
                        "Cem,Er,Güney,,,,,,,,\r\n");
  }

  // A runner whose dialogs are answered by pressing the button asked for.
  DialogRunner Pressing(const char *button, QStringList *seen) {
    DialogRunner runner;
    // Captures the button name and the seen pointer by value, so the list must outlive every call
    // of the runner.
    runner.run = [button, seen](QDialog &dialog) {
      auto &dlg = dynamic_cast<CCsvImportDlg &>(dialog);
      for (int row = 0; row < dlg.rowList->model()->rowCount(); ++row)
        *seen << dlg.rowList->model()->index(row, 0).data().toString();
      for (int row = 0; row < dlg.badList->model()->rowCount(); ++row)
        *seen << dlg.badList->model()->index(row, 0).data().toString();
      // The button is found by its object name, so the names passed in must match the dialog's
      // own.
      dlg.findChild<QPushButton *>(QString::fromLatin1(button))->click();
      return dlg.result();
    };
    return runner;
  }
};

} // namespace

class CsvDialogsTest : public QObject {
  Q_OBJECT
private slots:
  void dialogShowsThePlan();
  void cancelChangesNothingOkImports();
  void refusedFileIsOnlyReported();
  void exportAsksBeforeReplacing();
};

void CsvDialogsTest::dialogShowsThePlan() {
  Data d;
  QByteArray bytes = ReadFile(d.path);
  const CsvPlan plan = CCsvPlanner::Plan(*d.doc, CsvKind::Brothers, bytes);
  CCsvImportDlg dlg(plan, d.path);
  QAbstractItemModelTester rows(dlg.rowList->model());
  QAbstractItemModelTester bad(dlg.badList->model());
  // One row added (Veli), one changed (Ali's talks become "5 9"), none unchanged; the refused Cem
  // row is not counted.
  QCOMPARE(dlg.summaryLabel->text(),
           QStringLiteral("1 satır eklenecek, 1 satır değişecek, 0 satır olduğu gibi kalacak."));
  QCOMPARE(dlg.rowList->model()->index(0, 0).data().toString(),
           QStringLiteral("Değişecek: Ali Kaya (Kuzey) — Konuşmalar"));
  QCOMPARE(dlg.rowList->model()->index(1, 0).data().toString(),
           QStringLiteral("Eklenecek: Veli Tan (Kuzey)"));
  QVERIFY(!dlg.badGroup->isHidden());
  QVERIFY(dlg.badList->model()->index(0, 0).data().toString().startsWith(
      QStringLiteral("4. satır, Cemaat (\"Güney\")")));
  // A refused row does not block the import: OK stays enabled and the block label hidden.
  QVERIFY(dlg.okButton->isEnabled());
  QVERIFY(dlg.blockLabel->isHidden());
}

void CsvDialogsTest::cancelChangesNothingOkImports() {
  Data d;
  // Snapshot of the document folder, to prove cancelling writes nothing there.
  const auto before = DirectoryContents(d.t.dir.path());
  QStringList seen;
  QVERIFY(
      !ImportCsv(*d.doc, CsvKind::Brothers, d.path, d.Pressing("cancelButton", &seen), nullptr));
  // Three texts: two plan rows plus the one refused row.
  QCOMPARE(seen.size(), 3);
  QVERIFY(DirectoryContents(d.t.dir.path()) == before);
  QCOMPARE(d.doc->Speakers().Count(), 1);
  QVERIFY(ImportCsv(*d.doc, CsvKind::Brothers, d.path, d.Pressing("okButton", &seen), nullptr));
  QCOMPARE(d.doc->Speakers().Count(), 2);
  QCOMPARE(d.doc->Speakers().FindSpeakerByName(QStringLiteral("Veli Tan"), false,
                                               CSpeakerTable::QuietCheck),
           2); // sorted after Kaya
}

// A file of the other kind never reaches the dialog.
void CsvDialogsTest::refusedFileIsOnlyReported() {
  Data d;
  // Importing a brothers file as congregations raises one prompt and never runs the dialog, so
  // seen stays empty.
  d.t.prompter.Expect(QStringLiteral("biraderler dosyası"));
  QStringList seen;
  QVERIFY(
      !ImportCsv(*d.doc, CsvKind::Congregations, d.path, d.Pressing("okButton", &seen), nullptr));
  QVERIFY(seen.isEmpty());
  QVERIFY(d.t.prompter.AllAnswered());
}

void CsvDialogsTest::exportAsksBeforeReplacing() {
  Data d;
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("cemaatler.csv"));
  // The first export writes the file and reports it through one prompt.
  d.t.prompter.Expect(QStringLiteral("cemaatler.csv\" dosyasına yazıldı"));
  QVERIFY(ExportCsv(*d.doc, CsvKind::Congregations, folder.path()));
  QVERIFY(ReadFile(path).contains("\"Kuzey\""));
  QVERIFY(WriteFile(path, "eski"));
  // Now the file exists; the prompt is answered false, so export returns false and the old
  // contents stay.
  d.t.prompter.Expect(QStringLiteral("zaten var"), false);
  QVERIFY(!ExportCsv(*d.doc, CsvKind::Congregations, folder.path()));
  QCOMPARE(ReadFile(path), QByteArray("eski"));
  QVERIFY(d.t.prompter.AllAnswered());
}

QUORIL_TEST_MAIN(CsvDialogsTest)
#include "test_csv_dialogs.moc"
