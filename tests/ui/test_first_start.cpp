/*
 * Tests the welcome shown in the main window on first start: the form that stores our congregation
 * and its circuit, the checks that refuse what cannot be stored, skipping it, the import step, and
 * the sample opened in a folder of its own. Each test opens an empty test document and shows the
 * welcome with ShowFirstStart. FolderAnswer supplies a runner that answers folder choosers with a
 * fixed path, and the test then clicks the page's buttons. What was written is read back either
 * from the document or from Dump, which runs the command-line tool over the data folder and parses
 * its JSON output.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolRun.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/FirstStartLogic.h"
#include "app/FirstStartPage.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "store/RecordText.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No modal loop: a chooser answers with the folder the test gives.
DialogRunner FolderAnswer(const QString &folder) {
  // Every dialog is rejected at once, file choosers return an empty path, and the save chooser
  // shares the file chooser.
  DialogRunner runner;
  runner.run = [](QDialog &) { return int(QDialog::Rejected); };
  runner.chooseFolder = [folder](QWidget *, const FileChoice &) { return folder; };
  runner.chooseFile = [](QWidget *, const FileChoice &) { return QString(); };
  runner.chooseSaveFile = runner.chooseFile;
  return runner;
}

QJsonObject Dump(const QString &dir) {
  // The tool gets a fixed today, so its output does not depend on the day the test runs.
  const ToolRun run = RunTool({QStringLiteral("dump"), QStringLiteral("--dir"), dir,
                               QStringLiteral("--today"), QStringLiteral("2024-06-12")});
  // A failed run only logs the tool's error output; the empty object that follows then makes the
  // test's comparisons fail.
  if (run.exitCode != 0)
    qWarning("%s", run.err.constData());
  return QJsonDocument::fromJson(run.out).object();
}

// Copies the fields into the page's widgets; the two days are combo indexes, and the circuit goes
// in as the combo's edit text.
void Fill(CFirstStartPage &page, const FirstStartFields &f) {
  page.nameEdit->setText(f.name);
  page.address1Edit->setText(f.hallAddress1);
  page.address2Edit->setText(f.hallAddress2);
  page.dayOddCombo->setCurrentIndex(f.dayOdd);
  page.timeOddEdit->setText(f.timeOdd);
  page.dayEvenCombo->setCurrentIndex(f.dayEven);
  page.timeEvenEdit->setText(f.timeEven);
  page.circuitCombo->setEditText(f.circuit);
}

} // namespace

class FirstStartTest : public QObject {
  Q_OBJECT
private slots:
  // The welcome's steps on an empty folder leave our congregation on disk,
  // chosen as ours, with its circuit; then the panel shows and
  // "Cemaatimiz" can be used.
  void stepsLeaveOurCongregation() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    // The open callback returns false; no sample is opened in this test.
    QVERIFY(frame.ShowFirstStart(FolderAnswer(QString()), [](const QString &) { return false; }));
    CFirstStartPage *page = frame.FirstStart();
    QVERIFY(page);
    QVERIFY(page->isVisibleTo(&frame));
    QVERIFY(!frame.Panel()->isVisibleTo(&frame));
    // Before anything is stored, the OurCongregation command is disabled and the panel is hidden
    // behind the page.
    QVERIFY(!frame.Action(Cmd::OurCongregation)->isEnabled());

    FirstStartFields f;
    f.name = QStringLiteral("Çamlıca");
    f.hallAddress1 = QStringLiteral("Gül Sokak 4");
    f.hallAddress2 = QStringLiteral("Üsküdar");
    f.dayOdd = 6;
    f.timeOdd = QStringLiteral("10:00");
    f.dayEven = 5;
    f.timeEven = QStringLiteral("18:30");
    f.circuit = QStringLiteral("İstanbul-12");
    Fill(*page, f);
    // Next is expected to store the congregation, which is why OurCongregation becomes enabled
    // while the page is still on step 1.
    page->nextButton->click();
    QCOMPARE(page->problemLabel->text(), QString());
    QCOMPARE(page->steps->currentIndex(), 1);
    QVERIFY(frame.Action(Cmd::OurCongregation)->isEnabled());
    // Finish removes the page and shows the panel in its place.
    page->finishButton->click();
    QVERIFY(!frame.FirstStart());
    QVERIFY(frame.Panel()->isVisibleTo(&frame));
    QVERIFY(frame.Panel()->Button(121)->isEnabled());
    QVERIFY(frame.Panel()->Button(116)->isEnabled());

    // Reading back through the tool checks what reached disk, not only memory.
    const QJsonObject dump = Dump(t.dir.path());
    const QJsonArray congregations = dump.value(QStringLiteral("congregations")).toArray();
    QCOMPARE(congregations.size(), 1);
    const QJsonObject ours = congregations.first().toObject();
    QCOMPARE(ours.value(QStringLiteral("name")).toString(), f.name);
    QCOMPARE(ours.value(QStringLiteral("hallAddress1")).toString(), f.hallAddress1);
    QCOMPARE(ours.value(QStringLiteral("hallAddress2")).toString(), f.hallAddress2);
    QCOMPARE(ours.value(QStringLiteral("meetingTimeOdd")).toString(), f.timeOdd);
    QCOMPARE(ours.value(QStringLiteral("meetingTimeEven")).toString(), f.timeEven);
    // Stored days: 0 Sunday, 1..6 Monday..Saturday.
    QCOMPARE(ours.value(QStringLiteral("meetingDayOdd")).toInt(), 0);
    QCOMPARE(ours.value(QStringLiteral("meetingDayEven")).toInt(), 6);
    // The settings' key for our congregation is the key of the congregation just stored.
    QCOMPARE(dump.value(QStringLiteral("settings"))
                 .toObject()
                 .value(QStringLiteral("ourCongregationKey"))
                 .toInt(),
             ours.value(QStringLiteral("key")).toInt());
    const QJsonArray circuits = dump.value(QStringLiteral("circuits")).toArray();
    QCOMPARE(circuits.size(), 1);
    QCOMPARE(circuits.first().toObject().value(QStringLiteral("name")).toString(), f.circuit);
    QCOMPARE(ours.value(QStringLiteral("circuitKey")).toInt(),
             circuits.first().toObject().value(QStringLiteral("key")).toInt());
    QVERIFY(t.prompter.AllAnswered());
  }

  // One time typed serves both years; a circuit already there is reused.
  void oneTimeAndExistingCircuit() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CircuitRecord circuit{};
    RecordText::Write(circuit.name, QStringLiteral("Kuzey"));
    // A circuit named Kuzey exists before the congregation is added, with a non-zero key.
    const std::uint16_t circuitKey = doc.Circuits().AddCircuit(circuit);
    QVERIFY(circuitKey != 0);
    FirstStartFields f;
    f.name = QStringLiteral("Merkez");
    // Only the odd-year time is typed; the even-year time is expected to copy it.
    f.timeOdd = QStringLiteral("9:30");
    f.circuit = QStringLiteral("Kuzey");
    const std::uint16_t key = FirstStartLogic::AddOurCongregation(doc, f);
    QVERIFY(key != 0);
    QCOMPARE(doc.ourCongregationKey, int(key));
    // The typed circuit name matches the existing one, so no second circuit is added and the
    // congregation points at the existing one.
    QCOMPARE(doc.Circuits().Count(), 1);
    const CongregationIndexEntry &entry = doc.Congregations().Entries().front();
    QCOMPARE(entry.circuitKey, circuitKey);
    QCOMPARE(RecordText::Read(entry.meetingTimeEven), QStringLiteral("9:30"));
  }

  // What cannot be stored is said under the fields, and nothing is stored.
  void problemsStoreNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QString>("problem");
    // A name of spaces only counts as no name.
    QTest::newRow("no name") << QStringLiteral("   ") << QString() << QString()
                             << QStringLiteral("Cemaatimizin adını yazın.");
    // 50 characters, one over the limit of 49.
    QTest::newRow("name too long") << QString(50, u'a') << QString() << QString()
                                   << QStringLiteral("Cemaatin adı en çok 49 karakter");
    // The star cannot be stored in the record's code page, and the expected message begins like
    // the address-length one.
    QTest::newRow("not in the code page")
        << QStringLiteral("Merkez") << QStringLiteral("Yol ★ 5") << QString()
        << QStringLiteral("Salon adresi en çok 40 karakter");
    // 30 characters, one over the limit of 29.
    QTest::newRow("circuit too long") << QStringLiteral("Merkez") << QString() << QString(30, u'ç')
                                      << QStringLiteral("Çevrenin adı en çok 29 karakter");
  }
  void problemsStoreNothing() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, circuit);
    QFETCH(QString, problem);
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QVERIFY(frame.ShowFirstStart(FolderAnswer(QString())));
    CFirstStartPage *page = frame.FirstStart();
    // The widgets' own length limits are raised to 100 so setText does not cut the overlong input
    // before the page's checks see it.
    page->nameEdit->setMaxLength(100);
    page->address1Edit->setMaxLength(100);
    page->circuitCombo->lineEdit()->setMaxLength(100);
    page->nameEdit->setText(name);
    page->address1Edit->setText(address);
    page->circuitCombo->setEditText(circuit);
    page->nextButton->click();
    QVERIFY2(page->problemLabel->text().startsWith(problem),
             qPrintable(page->problemLabel->text()));
    // The page stays on its first step, and nothing is stored: no congregation, no circuit and no
    // key for ours.
    QCOMPARE(page->steps->currentIndex(), 0);
    QCOMPARE(t.doc->Congregations().Count(), 0u);
    QCOMPARE(t.doc->Circuits().Count(), 0);
    QCOMPARE(t.doc->ourCongregationKey, 0);
  }

  // It can be left at once; it is not offered where a congregation exists.
  void skippedAtOnceAndNotOfferedAgain() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QVERIFY(frame.ShowFirstStart(FolderAnswer(QString())));
    // Skip closes the page without storing anything and leaves the panel shown.
    frame.FirstStart()->skipButton->click();
    QVERIFY(!frame.FirstStart());
    QVERIFY(frame.Panel()->isVisibleTo(&frame));
    QCOMPARE(t.doc->Congregations().Count(), 0u);

    CongregationRecord rec{};
    RecordText::Write(rec.name, QStringLiteral("Merkez"));
    QVERIFY(t.doc->Congregations().AddCongregation(rec) != 0);
    // A new frame over the same document, which now holds a congregation, is expected not to show
    // the welcome.
    CMainFrame again(*t.doc);
    InstallCommandHandlers(again, DialogRunner::Modal());
    QVERIFY(!again.ShowFirstStart(FolderAnswer(QString())));
    QVERIFY(!again.FirstStart());
    // With that one congregation, ours can be chosen.
    QVERIFY(again.Action(Cmd::OurCongregation)->isEnabled());
    QVERIFY(again.Panel()->Button(121)->isEnabled());
  }

  // The import step runs the main window's import commands.
  void importsRunTheirCommands() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QList<int> ran;
    // The three import commands get handlers that only record their id, so the test sees which ran
    // and in what order.
    for (const int command :
         {Cmd::ReceivePackage, Cmd::ImportCongregationsCsv, Cmd::ImportBrothersCsv})
      frame.SetHandler(command, [&ran, command] { ran << command; });
    QVERIFY(frame.ShowFirstStart(FolderAnswer(QString())));
    CFirstStartPage *page = frame.FirstStart();
    page->nameEdit->setText(QStringLiteral("Merkez"));
    page->nextButton->click();
    // The import buttons are on step 1, reached once Next has accepted the form.
    QCOMPARE(page->steps->currentIndex(), 1);
    page->packageButton->click();
    page->congregationsCsvButton->click();
    page->brothersCsvButton->click();
    QCOMPARE(ran, QList<int>(
                      {Cmd::ReceivePackage, Cmd::ImportCongregationsCsv, Cmd::ImportBrothersCsv}));
    // The label is expected to count the congregations now in the document, here the one stored by
    // Next.
    QVERIFY(page->importLabel->text().contains(QStringLiteral("1 cemaat")));
  }

  // The sample goes into a folder of its own, opened by another run of the
  // program; our own folder is refused and left as it is.
  void sampleInItsOwnFolder() {
    QTemporaryDir sampleDir;
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QStringList opened;
    // Records each folder the sample would be opened in and reports success.
    const auto open = [&opened](const QString &folder) {
      opened << folder;
      return true;
    };
    // The folder answer is our own data folder, which must be refused with a prompt, so no sample
    // is written and nothing is opened.
    QVERIFY(frame.ShowFirstStart(FolderAnswer(t.dir.path()), open));
    t.prompter.Expect(QStringLiteral("kendi veri klasörünüze yazılmaz"));
    QVERIFY(!frame.FirstStart()->OpenSample());
    QVERIFY(opened.isEmpty());
    QCOMPARE(t.doc->Congregations().Count(), 0u);
    // The absence of history.dat shows that nothing of the sample was written to our folder.
    QVERIFY(!QFile::exists(t.Path(QStringLiteral("history.dat"))));
    QVERIFY(t.prompter.AllAnswered());

    // A second frame answers with the empty temporary folder instead.
    CMainFrame second(*t.doc);
    InstallCommandHandlers(second, DialogRunner::Modal());
    QVERIFY(second.ShowFirstStart(FolderAnswer(sampleDir.path()), open));
    QVERIFY(second.FirstStart()->OpenSample());
    // The sample is opened once, in that folder, which now holds the sample's files and
    // congregations, while our document still has none.
    QCOMPARE(opened, QStringList{sampleDir.path()});
    QVERIFY(QFile::exists(QDir(sampleDir.path()).filePath(QStringLiteral("history.dat"))));
    QVERIFY(!Dump(sampleDir.path()).value(QStringLiteral("congregations")).toArray().isEmpty());
    QCOMPARE(t.doc->Congregations().Count(), 0u);
  }
};

QUORIL_TEST_MAIN(FirstStartTest)
#include "test_first_start.moc"
