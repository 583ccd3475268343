#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "editors/BrotherDlg.h"
#include "editors/BrotherListLogic.h"
#include "editors/CalendarExport.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Our brother Mehmet goes out to Kuzey in the week after today's and
// presides at home the week after; Ali of Kuzey visits us that week.
struct Plan {
  TestDocument t;
  CQrDoc *doc = nullptr;
  int week = 0;
  std::uint16_t mehmet = 0, ali = 0, idle = 0;
  QStringList proposed; // what the file chooser was offered

  Plan() {
    CQrDoc &d = t.Open();
    doc = &d;
    week = d.todayWeek;
    const std::uint16_t ours = AddCongregation(d, QStringLiteral("Merkez"));
    const std::uint16_t north = AddCongregation(d, QStringLiteral("Kuzey"));
    d.WriteOurCongregation(ours);
    mehmet = AddBrother(d, QStringLiteral("Mehmet"), QStringLiteral("Yıldız"), ours);
    idle = AddBrother(d, QStringLiteral("Cem"), QStringLiteral("Boş"), ours);
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north);
    SetOutgoing(d, week, 0, mehmet, 5, north);
    SetLocalTalk(d, week + 1, ali, 12, north);
    WeekRecord w = d.GetWeek(CQrDoc::OfIndex(week + 1));
    w.chairmanKey = mehmet;
    d.StoreWeek(w, CQrDoc::OfIndex(week + 1));
  }

  // A runner whose file chooser answers path (empty: cancelled).
  DialogRunner SavingTo(const QString &path) {
    DialogRunner runner;
    runner.chooseSaveFile = [this, path](QWidget *, const FileChoice &choice) {
      proposed << choice.folder;
      return path;
    };
    return runner;
  }
  CCalendarExport Export(const QString &path) {
    CCalendarExport command(*doc, SavingTo(path), nullptr);
    command.clock = [] { return QDateTime(QDate(2024, 6, 12), QTime(8, 0)); };
    return command;
  }
};

} // namespace

class CalendarExportTest : public QObject {
  Q_OBJECT
private slots:
  // The editor offers the button for a stored brother only; it writes his
  // calendar where the chooser says and says where.
  void brotherEditorButton() {
    Plan p;
    CBrotherListLogic list(*p.doc, {});
    list.Fill();
    CBrotherDlg fresh(*p.doc, list, true, 0, p.SavingTo(QString()));
    QVERIFY(fresh.calendarButton->isHidden());

    list.SetSelectedRow(list.RowOfKey(p.mehmet));
    const QString path = p.t.Path(QStringLiteral("mehmet"));
    CBrotherDlg editor(*p.doc, list, false, 0, p.SavingTo(path));
    QVERIFY(!editor.calendarButton->isHidden());
    p.t.prompter.Expect(QStringLiteral("mehmet.ics"));
    editor.calendarButton->click();
    QVERIFY(p.t.prompter.AllAnswered());
    QVERIFY(p.proposed.value(0).endsWith(QStringLiteral("/Mehmet Yıldız.ics")));
    const QByteArray ics = ReadAll(path + QStringLiteral(".ics"));
    QCOMPARE(ics.count("BEGIN:VEVENT"), 2);
    QVERIFY(ics.contains(QStringLiteral("UID:w%1-out-1@").arg(p.week + 1).toUtf8()));
  }

  // Nothing to export: a message and no chooser; a cancelled chooser: no
  // file; a failed write: the program's message with the path.
  void nothingCancelledOrFailed() {
    Plan p;
    p.t.prompter.Expect(QStringLiteral("görev yok"));
    QVERIFY(!p.Export(p.t.Path(QStringLiteral("a.ics"))).ExportBrother(p.idle));
    QVERIFY(p.proposed.isEmpty());
    QVERIFY(!p.Export(QString()).ExportBrother(p.mehmet));
    QCOMPARE(p.proposed.size(), 1);

    const QString blocked = p.t.Path(QStringLiteral("cong.dat/a.ics"));
    p.t.prompter.Expect(QStringLiteral("güncellenemedi"));
    QVERIFY(!p.Export(blocked).ExportBrother(p.mehmet));
    QVERIFY(p.t.prompter.AllAnswered());
  }

  // Beside the outgoing notice and the reminder letter: one talk each.
  void noticeAndLetterWeeks() {
    Plan p;
    const QString out = p.t.Path(QStringLiteral("out.ics"));
    const QString in = p.t.Path(QStringLiteral("in.ics"));
    p.t.prompter.Expect(QStringLiteral("out.ics"));
    p.t.prompter.Expect(QStringLiteral("in.ics"));
    QVERIFY(p.Export(out).ExportOutgoing(CQrDoc::OfIndex(p.week), 0));
    QVERIFY(p.Export(in).ExportIncoming(CQrDoc::OfIndex(p.week + 1)));
    QCOMPARE(ReadAll(out).count("BEGIN:VEVENT"), 1);
    QVERIFY(ReadAll(in).contains(QStringLiteral("UID:w%1-talk@").arg(p.week + 2).toUtf8()));
    QVERIFY(p.proposed.value(1).endsWith(QStringLiteral("/Ali Kaya.ics")));
    p.t.prompter.Expect(QStringLiteral("görev yok"));
    QVERIFY(!p.Export(out).ExportIncoming(CQrDoc::OfIndex(p.week)));
    QVERIFY(p.t.prompter.AllAnswered());
  }
};

QUORIL_TEST_MAIN(CalendarExportTest)
#include "test_calendar_export.moc"
