/*
 * Tests the options dialog and its command in Qt. A table-driven test checks how CNumberListBox
 * handles keys. Another test checks the show and hide rules between dialog controls. The rest
 * follow the whole command path, from the answer given to the dialog through to the document
 * settings and the quoril.INI file. OptionsRun installs the options command on a frame with a
 * DialogRunner whose callback routes each dialog either to a colour answer or to an options
 * answer. It reports one run's result as the number of SettingsChanged signals.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/OptionsCommand.h"
#include "controls/NumberListBox.h"
#include "editors/OptionsDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Reads a whole file as UTF-8. A file that is missing or cannot be opened gives an empty string,
// so a contains() check on it fails instead of stopping the test.
QString FileText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(file.readAll());
}

// Runs the options command with the dialog answered by act.
struct OptionsRun {
  // Answers the options dialog. Its return value is the dialog result the command sees, usually
  // dlg.result() after a button click.
  std::function<int(COptionsDlg &)> act;
  // Answers any colour chooser opened from inside the options dialog. It is set only in the test
  // that clicks the colour button.
  std::function<int(QColorDialog &)> colour;

  // Returns how many times SettingsChanged fired during one Options command: 0 means the views
  // were not told, 1 means they were told once. The spy is made before RunCommand so it catches
  // signals sent while the dialog runs.
  int Run(CMainFrame &frame, CQrDoc &doc) {
    DialogRunner runner;
    runner.run = [this](QDialog &dialog) {
      // The colour chooser is tested for first because it reaches this same runner from within the
      // options dialog. Any other dialog is taken to be COptionsDlg, and the reference
      // dynamic_cast throws std::bad_cast if it is not.
      if (auto *chooser = qobject_cast<QColorDialog *>(&dialog))
        return colour(*chooser);
      return act(dynamic_cast<COptionsDlg &>(dialog));
    };
    // The runner holds this, so act and colour are read each time a dialog opens. This is why
    // changing run.act between two Run calls takes effect.
    InstallOptionsCommand(frame, doc, runner);
    QSignalSpy changed(&frame, &CMainFrame::SettingsChanged);
    frame.RunCommand(Cmd::Options);
    return int(changed.count());
  }
};

} // namespace

class OptionsTest : public QObject {
  Q_OBJECT
private slots:
  // Keys as a word: U and D are the arrow keys, F takes the focus away
  // and back, anything else is typed.
  void numberBox_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // A single digit is shown with a leading zero: typing 7 over 20 gives 07.
    QTest::newRow("one digit") << 99 << 20 << "7"
                               << "07";
    QTest::newRow("two digits") << 99 << 20 << "15"
                                << "15";
    // After two digits the next one begins a new number: 4 then 2 makes 42, then 7 starts over as
    // 07.
    QTest::newRow("a third digit starts anew") << 99 << 20 << "427"
                                               << "07";
    QTest::newRow("up on 00 wraps") << 99 << 0 << "U"
                                    << "99";
    QTest::newRow("down on 99 wraps") << 99 << 99 << "D"
                                      << "00";
    // Up lowers the value: 50, up twice gives 48, then down gives 49.
    QTest::newRow("up is the smaller value") << 99 << 50 << "UUD"
                                             << "49";
    QTest::newRow("other keys do nothing") << 99 << 31 << "a-x "
                                           << "31";
    QTest::newRow("digits after other keys") << 99 << 31 << "4x2"
                                             << "42";
    // The focus round trip drops the pending 4, so the 2 alone shows as 02 instead of 42.
    QTest::newRow("focus empties the digits") << 99 << 31 << "4F2"
                                              << "02";
    // A digit that would push the value past the maximum starts a new number. With maximum 50, 5
    // then 7 would be 57, so it shows 07. A following 3 would make 73, so it shows 03.
    QTest::newRow("past the maximum") << 50 << 10 << "57"
                                      << "07";
    QTest::newRow("past it again") << 50 << 10 << "573"
                                   << "03";
  }
  void numberBox() {
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    CNumberListBox box(maximum);
    box.setValue(start);
    // Each character is one action. Because U, D and F are reserved, a row cannot type those
    // letters.
    for (QChar key : keys) {
      if (key == u'U') {
        QTest::keyClick(&box, Qt::Key_Up);
      } else if (key == u'D') {
        QTest::keyClick(&box, Qt::Key_Down);
      } else if (key == u'F') {
        // The focus events are sent straight to the box instead of moving real focus, so no active
        // window is needed.
        QFocusEvent out(QEvent::FocusOut), in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&box, &out);
        QCoreApplication::sendEvent(&box, &in);
      } else {
        QTest::keyClicks(&box, QString(key));
      }
    }
    QCOMPARE(box.text(), shown);
    // Whatever the keys, the value must never end above the maximum.
    QVERIFY(box.value() <= maximum);
  }

  // Readers shown only with readers assigned (the value kept), the band
  // styles going round with "Renk" at "Renkli" alone, capitalising not
  // offered in this build.
  void dependentControls() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    doc.settings.assignReaders = true;
    doc.settings.showReaders = true;
    // An empty DialogRunner is enough because this test opens no sub-dialog.
    COptionsDlg dlg(doc, DialogRunner{});
    QVERIFY(!dlg.showReadersCheck->isHidden());
    // Turning readers off hides the show-readers box but leaves it checked.
    dlg.readersCheck->click();
    QVERIFY(dlg.showReadersCheck->isHidden());
    QVERIFY(dlg.showReadersCheck->isChecked());
    QVERIFY(dlg.autoCapCheck->isHidden());

    const QString first = dlg.bandButton->text();
    QCOMPARE(first, QStringLiteral("Başlık ve Tarihleri yazdırırken Çizgi: yok"));
    QStringList seen;
    // Five presses bring the band style back to its first text. The colour button is visible only
    // after the fourth press, which gives the string 00010.
    for (int press = 0; press < 5; ++press) {
      dlg.bandButton->click();
      seen << QString::number(!dlg.colourButton->isHidden());
    }
    QCOMPARE(seen.join(QString()), QStringLiteral("00010"));
    QCOMPARE(dlg.bandButton->text(), first);
  }

  // OK: the document takes the values, the views are told once and the
  // file holds them. Cancel: nothing changes, the file is still written
  // (the stale dial switch goes) and no redraw is asked for.
  void settingsFileAfterOkAndCancel() {
    TestDocument t;
    // The INI starts with a dial switch set to 1 in its own section. After Cancel it must read 0.
    QVERIFY(WriteFile(t.Path("quoril.INI"), "[Çevir: OK]\nEtkinleştirildi=1\n"));
    CQrDoc &doc = t.Open();
    auto frame = std::make_unique<CMainFrame>(doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    // The settings as read, used to prove that Cancel leaves every field alone.
    const Settings entry = doc.settings;
    OptionsRun run;
    run.act = [](COptionsDlg &dlg) {
      dlg.readersCheck->click();
      dlg.serviceYearRadio->click();
      dlg.titleEdit->setText(QStringLiteral("Program"));
      dlg.bandButton->click();
      QTest::keyClicks(dlg.topMarginBox, QStringLiteral("15"));
      dlg.cancelButton->click();
      return dlg.result();
    };
    // Run returns the SettingsChanged count, which is 0 after Cancel.
    QCOMPARE(run.Run(*frame, doc), 0);
    QVERIFY(doc.settings == entry);
    QCOMPARE(doc.changed, 0);
    QVERIFY(FileText(t.Path("quoril.INI")).contains(QStringLiteral("Etkinleştirildi=0")));

    // The same edits, then OK. Each one must appear below as a key in the file.
    run.act = [](COptionsDlg &dlg) {
      dlg.readersCheck->click();
      dlg.serviceYearRadio->click();
      dlg.titleEdit->setText(QStringLiteral("Program"));
      dlg.bandButton->click();
      QTest::keyClicks(dlg.topMarginBox, QStringLiteral("15"));
      dlg.okButton->click();
      return dlg.result();
    };
    QCOMPARE(run.Run(*frame, doc), 1);
    QCOMPARE(doc.changed, 1);
    const QString ini = FileText(t.Path("quoril.INI"));
    // Sol Boşluk is not touched by the dialog, so its presence shows that settings the dialog left
    // alone are written too.
    for (const char *line : {"Okuyucuları Dahil Et=1", "Service Year=1", "Başlık=Program",
                             "Çizgiler=1", "Üst Boşluk=15", "Sol Boşluk=20"})
      QVERIFY2(ini.contains(QString::fromUtf8(line)), line);
    const Settings confirmed = doc.settings;
    frame.reset();
    // Reopening the document after the frame is gone must give the same settings, so what was
    // written reads back unchanged.
    QVERIFY(t.Open().settings == confirmed);
  }

  // Values the dialog cannot show are brought into range there, not when
  // the file is read; pure red goes out as 0x0000FF and comes back red.
  void rangesAndColour() {
    TestDocument t;
    // A left margin of 150 and a band style of 9 are beyond what the dialog offers. Reading the
    // file keeps them unchanged, as the next two checks show.
    QVERIFY(WriteFile(t.Path("quoril.INI"),
                      "[Cemaat]\nSol Boşluk=150\n[Program Formatı]\nÇizgiler=9\n"));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.settings.leftMargin), 150);
    QCOMPARE(int(doc.settings.titleBandStyle), 9);
    auto frame = std::make_unique<CMainFrame>(doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    OptionsRun run;
    run.colour = [](QColorDialog &chooser) {
      chooser.setCurrentColor(QColor(255, 0, 0));
      return int(QDialog::Accepted);
    };
    run.act = [](COptionsDlg &dlg) {
      // Rejecting when the margin was not brought to 99 or the colour button is hidden makes the
      // checks below fail, instead of clicking a hidden button.
      if (dlg.leftMarginBox->text() != QStringLiteral("99") || dlg.colourButton->isHidden())
        return int(QDialog::Rejected);
      dlg.colourButton->click();
      dlg.okButton->click();
      return dlg.result();
    };
    // The colour button opens the chooser, and the colour callback answers it with pure red.
    run.Run(*frame, doc);
    QCOMPARE(int(doc.settings.leftMargin), 99);
    // Style 9 becomes 4, the same step at which dependentControls saw the colour button appear.
    QCOMPARE(int(doc.settings.titleBandStyle), 4);
    // The stored colour key for the band holds red as 255.
    QVERIFY(FileText(t.Path("quoril.INI")).contains(QStringLiteral("Çizgiler*=255")));
    frame.reset();
    CQrDoc &again = t.Open();
    QCOMPARE(COptionsLogic::ColourOf(again.settings.titleBandColour), QColor(Qt::red));
    // Stored colours keep red in the low byte and blue in the high byte: 12632256 is 0xC0C0C0,
    // which is 192 in each channel, and 0xFF0000 is blue.
    QCOMPARE(COptionsLogic::ColourOf(12632256), QColor(192, 192, 192));
    QCOMPARE(COptionsLogic::StoredColour(QColor(0, 0, 255)), 0xFF0000);
  }
};

// The moc include below is needed because OptionsTest declares Q_OBJECT in this source file.
QUORIL_TEST_MAIN(OptionsTest)
#include "test_options.moc"
