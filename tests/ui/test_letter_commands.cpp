#include "PlanningData.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "app/ReportCommands.h"
#include "pickers/TalkHistoryDlg.h"
#include "store/RecordText.h"

#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace PlanningData;

namespace {

// Answers the talk history's chooser: the row given, or cancel (-1).
DialogRunner Choose(int row, std::vector<QString> *captions) {
  DialogRunner runner = DialogRunner::Modal();
  runner.run = [row, captions](QDialog &dialog) {
    auto &dlg = dynamic_cast<CTalkHistoryDlg &>(dialog);
    captions->push_back(dlg.windowTitle());
    if (row < 0)
      return int(QDialog::Rejected);
    dlg.rowList->setCurrentIndex(dlg.rowList->model()->index(row, 0));
    dlg.accept();
    return dlg.result();
  };
  return runner;
}

// Two brothers of ours go to Uzak next week (slots 0 and 1); Uzak's map
// file is missing. A visitor gives next week's talk here.
struct Window {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::unique_ptr<CMainFrame> frame;
  CQrView *view = nullptr;
  std::vector<QString> captions;
  std::uint16_t second = 0; // the brother in slot 1

  explicit Window(int row, bool ours = true) {
    doc = &t.Open();
    doc->ReadFonts(false);
    CongregationRecord away{};
    RecordText::Write(away.name, QStringLiteral("Uzak"));
    RecordText::Write(away.mapFile, QStringLiteral("kayip.jpg"));
    const std::uint16_t uzak = doc->Congregations().AddCongregation(away);
    const std::uint16_t merkez = AddCongregation(*doc, QStringLiteral("Merkez"));
    if (ours)
      doc->WriteOurCongregation(merkez);
    SetOutgoing(*doc, doc->todayWeek, 0, AddBrother(*doc, "Birinci", "Kardeş", merkez), 3, uzak);
    second = AddBrother(*doc, "İkinci", "Kardeş", merkez);
    SetOutgoing(*doc, doc->todayWeek, 1, second, 4, uzak);
    SetLocalTalk(*doc, doc->todayWeek, AddBrother(*doc, "Misafir", "Konuşmacı", uzak), 5, uzak);
    frame = std::make_unique<CMainFrame>(*doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    view = InstallReportCommands(*frame, *doc, Choose(row, &captions));
    frame->show();
  }

  bool Shows(const QString &text) const {
    const ReportPage page = view->Report()->LayoutPage(0);
    return std::any_of(page.items.begin(), page.items.end(),
                       [&](const DrawItem &item) { return item.text == text; });
  }
};

} // namespace

class LetterCommandsTest : public QObject {
  Q_OBJECT
private slots:
  // The notice asks for the outgoing slot in the chooser; the missing map
  // is said once, however often the page is painted.
  void noticeOfTheChosenSlot() {
    Window w(1);
    w.t.prompter.Expect(QStringLiteral("kayip.jpg"));
    QVERIFY(w.frame->RunCommand(Cmd::OutgoingNotice));
    QCOMPARE(w.captions, std::vector<QString>{QStringLiteral("Konuşmacı Seç")});
    QVERIFY(w.frame->ReportShown());
    QCOMPARE(w.view->CurrentReport(), ReportType::OutgoingNotice);
    QVERIFY(w.Shows(QStringLiteral("İkinci Kardeş")));
    QVERIFY(!w.Shows(QStringLiteral("Birinci Kardeş")));
    w.view->viewport()->repaint();
    w.view->Refresh();
    w.view->viewport()->repaint();
    QVERIFY(w.t.prompter.AllAnswered());
    QCOMPARE(w.t.prompter.shown.size(), 1);
  }

  void letterOfTheChosenWeek() {
    Window w(0);
    QVERIFY(w.frame->RunCommand(Cmd::IncomingLetter));
    QCOMPARE(w.view->CurrentReport(), ReportType::IncomingLetter);
    QVERIFY(w.Shows(QStringLiteral("Sevgili Konuşmacı Birader,")));
  }

  // Beside OK the chooser writes the selected assignment to a calendar
  // file, and the chooser stays open.
  void calendarBesideTheChooser() {
    Window w(-1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gorev.ics"));
    DialogRunner runner = DialogRunner::Modal();
    bool offered = false;
    runner.chooseSaveFile = [&](QWidget *, const FileChoice &) { return path; };
    runner.run = [&](QDialog &dialog) {
      auto &dlg = dynamic_cast<CTalkHistoryDlg &>(dialog);
      offered = !dlg.calendarButton->isHidden();
      dlg.rowList->setCurrentIndex(dlg.rowList->model()->index(1, 0));
      dlg.calendarButton->click();
      return int(QDialog::Rejected);
    };
    w.view = InstallReportCommands(*w.frame, *w.doc, runner);
    w.t.prompter.Expect(QStringLiteral("gorev.ics"));
    QVERIFY(w.frame->RunCommand(Cmd::OutgoingNotice));
    QVERIFY(offered);
    QVERIFY(w.t.prompter.AllAnswered());
    QVERIFY(!w.frame->ReportShown());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    // The event of slot 1, the second brother's.
    QVERIFY(ics.contains("-out-2@"));
    QVERIFY(!ics.contains("-out-1@"));
  }

  // A cancelled chooser leaves the window as it was.
  void cancelledChooser() {
    Window w(-1);
    QVERIFY(w.frame->RunCommand(Cmd::OutgoingNotice));
    QVERIFY(w.frame->RunCommand(Cmd::IncomingLetter));
    QCOMPARE(w.captions.size(), 2u);
    QVERIFY(!w.frame->ReportShown());
    QVERIFY(!w.view->Report());
  }

  // The letter needs our congregation; the notice does not.
  void letterOnlyWithOurCongregation() {
    Window w(0, false);
    w.frame->UpdateCommandStates();
    QVERIFY(!w.frame->Action(Cmd::IncomingLetter)->isEnabled());
    QVERIFY(w.frame->Action(Cmd::OutgoingNotice)->isEnabled());
    QVERIFY(!w.frame->RunCommand(Cmd::IncomingLetter));
    QVERIFY(w.captions.empty());
  }
};

QUORIL_TEST_MAIN(LetterCommandsTest)
#include "test_letter_commands.moc"
