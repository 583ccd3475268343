#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "exchange/ProgrammeExport.h"

#include <QTest>

using namespace PlanningData;

namespace {

// Three weeks from today: a local talk with every duty and two outgoing
// speakers, an assembly, an overseer's visit whose event has no name.
struct Programme {
  TestDocument t;
  CQrDoc *doc = nullptr;
  int week = 0;

  Programme() {
    CQrDoc &d = t.Open();
    doc = &d;
    week = d.todayWeek;
    const std::uint16_t ours = AddCongregation(d, QStringLiteral("Merkez"));
    const std::uint16_t north = AddCongregation(d, QStringLiteral("Kuzey"));
    SetMeetingTime(north, QStringLiteral("19:30"));
    d.WriteOurCongregation(ours);
    TalkRecord talk = *d.Talks().TalkAt(11);
    RecordText::Write(talk.title, QStringLiteral("Sevgi\tve\nUmut"));
    d.Talks().StoreTalk(11, talk);
    HostRecord host{};
    RecordText::Write(host.name, QStringLiteral("Ev Sahibi"));
    const std::uint16_t hostKey = d.Hosts().AddHost(host);

    SetLocalTalk(d, week, AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), north), 12,
                 north);
    WeekRecord w = d.GetWeek(CQrDoc::OfIndex(week));
    w.chairmanKey = AddBrother(d, QStringLiteral("Cem"), QStringLiteral("Er"), ours);
    w.readerKey = AddBrother(d, QStringLiteral("Deniz"), QStringLiteral("Şen"), ours);
    w.hostKey = hostKey;
    d.StoreWeek(w, CQrDoc::OfIndex(week));
    SetOutgoing(d, week, 0, AddBrother(d, QStringLiteral("Mehmet"), QStringLiteral("Yıldız"), ours),
                5, north);
    SetOutgoing(d, week, 1, AddBrother(d, QStringLiteral("Ömer"), QStringLiteral("Ak"), ours), 0,
                north);
    PutEvent(week + 1, 1 << WeekFlag::Assembly, QStringLiteral("Bölge İbadeti"),
             QStringLiteral("Başlık"));
    PutEvent(week + 2, 1 << WeekFlag::OverseerVisit, QString(), QStringLiteral("Ziyaret"));
  }

  void SetMeetingTime(std::uint16_t key, const QString &time) {
    const int pos = doc->Congregations().FindCongregationByKey(key) - 1;
    CongregationRecord rec;
    doc->Congregations().ReadCongregation(pos, rec);
    RecordText::Write(rec.meetingTimeOdd, time);
    RecordText::Write(rec.meetingTimeEven, time);
    doc->Congregations().UpdateCongregation(pos, rec);
  }
  void PutEvent(int weekIndex, int kind, const QString &name, const QString &title) {
    SpecialEventRecord e;
    e.week = std::uint16_t(weekIndex);
    e.flags = std::uint16_t(kind);
    RecordText::Write(e.name, name);
    RecordText::Write(e.talkTitle, title);
    QVERIFY(doc->PutEvent(e));
  }
};

QList<QByteArray> Lines(const QByteArray &bytes) { return bytes.split('\n'); }

} // namespace

class ProgrammeExportTest : public QObject {
  Q_OBJECT
private slots:
  void fileLayout();
  void weekFields();
  void exportWritesAndReports();
};

void ProgrammeExportTest::fileLayout() {
  Programme p;
  const QByteArray bytes = CProgrammeExport::Build(*p.doc, CQrDoc::OfIndex(p.week), 3);
  QVERIFY(bytes.startsWith("Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\t"
                           "Reader\tHospitality\tOutSpeaker\tOutCong\tOutTime\tOutTalk\t"
                           "OutSpeaker2\t"));
  const QList<QByteArray> lines = Lines(bytes);
  QCOMPARE(lines.size(), 6); // header, empty line, three weeks, nothing after the last CR LF
  QVERIFY(lines[0].endsWith("OutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\tInTalk\r"));
  QCOMPARE(lines[1], QByteArray("\r"));
  QCOMPARE(lines[5], QByteArray());
  for (int l = 0; l < 5; ++l)
    QVERIFY(lines[l].endsWith('\r'));
  for (int l : {0, 2, 3, 4})
    QCOMPARE(lines[l].count('\t'), 32);
  // Code-page bytes: "Yıldız" and "Şen".
  QVERIFY(lines[2].contains("\tMehmet Y\xFDld\xFDz\t"));
  QVERIFY(lines[2].contains("\tDeniz \xDE"
                            "en\t"));
}

void ProgrammeExportTest::weekFields() {
  Programme p;
  const QStringList local = CProgrammeExport::WeekFields(*p.doc, CQrDoc::OfIndex(p.week));
  QCOMPARE(local.size(), CProgrammeExport::FieldCount);
  QCOMPARE(local[0], p.doc->FormatWeek(WeekNumber(p.week + 1), DateFormat::ShortMonthDayYear, 0));
  QCOMPARE(
      local.mid(1, 8),
      (QStringList{QStringLiteral("Sevgi ve Umut"), QStringLiteral("Ali Kaya"), QString(),
                   QStringLiteral("Kuzey"), QStringLiteral("Cem Er"), QStringLiteral("Deniz Şen"),
                   QStringLiteral("Ev Sahibi"), QStringLiteral("Mehmet Yıldız")}));
  QCOMPARE(local.mid(9, 7),
           (QStringList{QStringLiteral("Kuzey"), QStringLiteral("19:30"), QStringLiteral("5"),
                        QStringLiteral("Ömer Ak"), QStringLiteral("Kuzey"), QStringLiteral("19:30"),
                        QString()}));
  QCOMPARE(local.mid(16, 16), QStringList(16, QString()));
  QCOMPARE(local[32], QStringLiteral("12"));

  // The assembly's name, not its title; the visit's title and the
  // overseer's text for a nameless event.
  QCOMPARE(CProgrammeExport::WeekFields(*p.doc, CQrDoc::OfIndex(p.week + 1))[1],
           QStringLiteral("Bölge İbadeti"));
  const QStringList visit = CProgrammeExport::WeekFields(*p.doc, CQrDoc::OfIndex(p.week + 2));
  QCOMPARE(visit[1], QStringLiteral("Ziyaret"));
  QCOMPARE(visit[2], QStringLiteral("ÇG Ziyareti"));

  // Before the window: only the date.
  const QStringList before =
      CProgrammeExport::WeekFields(*p.doc, CQrDoc::OfIndex(p.doc->windowFirst - 2));
  QVERIFY(!before[0].isEmpty());
  QCOMPARE(before.mid(1), QStringList(32, QString()));
}

void ProgrammeExportTest::exportWritesAndReports() {
  Programme p;
  const QString path = p.t.Path(QStringLiteral("ptsched.txt"));
  QVERIFY(!CProgrammeExport::ExportProgramme(*p.doc, CQrDoc::OfIndex(p.week), 0));
  QVERIFY(!QFile::exists(path));
  p.t.prompter.Expect(QDir::toNativeSeparators(path));
  QVERIFY(CProgrammeExport::ExportProgramme(*p.doc, CQrDoc::OfIndex(p.week), 2));
  QCOMPARE(ReadFile(path), CProgrammeExport::Build(*p.doc, CQrDoc::OfIndex(p.week), 2));
  p.t.prompter.Expect(QStringLiteral("güncellenemedi"));
  QVERIFY(!CProgrammeExport::WriteTo(*p.doc, CQrDoc::OfIndex(p.week), 2,
                                     path + QStringLiteral("/x.txt")));
  QVERIFY(p.t.prompter.AllAnswered());
}

QUORIL_TEST_GUILESS_MAIN(ProgrammeExportTest)
#include "test_programme_export.moc"
