#include "ParsedCalendar.h"
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "calendar/CalendarEntries.h"
#include "calendar/CalendarFile.h"
#include "calendar/IcsWriter.h"
#include "calendar/MeetingTime.h"
#include "exchange/FileActions.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace PlanningData;

namespace {

const QDateTime stamp(QDate(2024, 6, 12), QTime(9, 15), Qt::UTC);

// Our congregation meets on Sundays at 10:00. Kuzey meets on Fridays at
// 18:00 in odd years and on Saturdays at 19:30 in even years (2024), and
// its talk coordinator has a telephone. Mehmet, one of ours, gives talk 5
// at Kuzey in the first week, presides in the second, reads in the third
// (an assembly week that keeps no duty) and, as a host of his name, hosts
// the visiting speaker Ali in the fourth.
struct Plan {
  TestDocument t;
  CQrDoc *doc = nullptr;
  int week = 0; // Monday 2024-06-17
  std::uint16_t ours = 0, north = 0, mehmet = 0, ali = 0, veli = 0;

  Plan() {
    CQrDoc &d = t.Open();
    doc = &d;
    week = d.todayWeek;
    ours = AddCongregation(d, QStringLiteral("Merkez"));
    north = AddCongregation(d, QStringLiteral("Kuzey"));
    veli = AddPhoned(QStringLiteral("Veli"), QStringLiteral("Demir"), north,
                     QStringLiteral("0532 111 22 33"));
    Edit(ours, [](CongregationRecord &r) {
      RecordText::Write(r.hallAddress1, QStringLiteral("Atatürk Cad. 5"));
      RecordText::Write(r.hallAddress2, QStringLiteral("Kadıköy"));
      RecordText::Write(r.meetingTimeOdd, QStringLiteral("10:00"));
      RecordText::Write(r.meetingTimeEven, QStringLiteral("10:00"));
    });
    Edit(north, [this](CongregationRecord &r) {
      RecordText::Write(r.hallAddress1, QStringLiteral("Deniz Sok. 3"));
      RecordText::Write(r.phone1, QStringLiteral("0216 555 00 00"));
      RecordText::Write(r.meetingTimeOdd, QStringLiteral("18:00"));
      RecordText::Write(r.meetingTimeEven, QStringLiteral("19:30"));
      r.meetingDayOdd = 5;
      r.meetingDayEven = 6;
      r.talkCoordinatorKey = veli;
    });
    d.WriteOurCongregation(ours);
    TalkRecord talk = *d.Talks().TalkAt(4);
    RecordText::Write(talk.title, QStringLiteral("Aile Mutluluğu"));
    d.Talks().StoreTalk(4, talk);

    mehmet = AddBrother(d, QStringLiteral("Mehmet"), QStringLiteral("Yıldız"), ours);
    ali = AddPhoned(QStringLiteral("Ali"), QStringLiteral("Kaya"), north,
                    QStringLiteral("0505 444 33 22"));
    SetOutgoing(d, week, 0, mehmet, 5, north);
    SetLocalTalk(d, week + 1, ali, 12, north);
    SetDuty(week + 1, &WeekRecord::chairmanKey, mehmet);
    SetDuty(week + 2, &WeekRecord::readerKey, mehmet);
    PutEvent(week + 2, 1 << WeekFlag::Assembly, QStringLiteral("Bölge İbadeti"));
    HostRecord host{};
    RecordText::Write(host.name, QStringLiteral("Mehmet Yıldız"));
    SetLocalTalk(d, week + 3, ali, 12, north);
    SetDuty(week + 3, &WeekRecord::hostKey, d.Hosts().AddHost(host));
  }

  std::uint16_t AddPhoned(const QString &first, const QString &last, std::uint16_t congregation,
                          const QString &phone) {
    SpeakerRecord rec = Brother(0, first, last, congregation);
    RecordText::Write(rec.phone1, phone);
    const std::uint16_t key = doc->AddSpeaker(rec, SpeakerExtraRecord{});
    doc->SortSpeakers();
    return key;
  }
  void Edit(std::uint16_t key, const std::function<void(CongregationRecord &)> &change) {
    const int pos = doc->Congregations().FindCongregationByKey(key) - 1;
    CongregationRecord rec;
    doc->Congregations().ReadCongregation(pos, rec);
    change(rec);
    QVERIFY(doc->Congregations().UpdateCongregation(pos, rec));
  }
  void SetDuty(int weekIndex, std::uint16_t WeekRecord::*field, std::uint16_t key) {
    WeekRecord w = doc->GetWeek(CQrDoc::OfIndex(weekIndex));
    w.*field = key;
    doc->StoreWeek(w, CQrDoc::OfIndex(weekIndex));
  }
  // The event is put without clearing what it cancels, as a week from
  // another copy of the program or an older file may hold.
  void PutEvent(int weekIndex, int flags, const QString &name) {
    SpecialEventRecord e;
    e.week = std::uint16_t(weekIndex);
    e.flags = std::uint16_t(flags);
    RecordText::Write(e.name, name);
    QVERIFY(doc->PutEvent(e));
  }
  ParsedCalendar Calendar(std::uint16_t key, const QDateTime &when = stamp) {
    return ParsedCalendar(
        IcsWriter::Build(CCalendarEntries(*doc).ForBrother(key, CQrDoc::OfIndex(week), 26), when));
  }
};

QDateTime At(int y, int m, int d, int h, int min) { return {QDate(y, m, d), QTime(h, min)}; }

} // namespace

class CalendarTest : public QObject {
  Q_OBJECT
private slots:
  void brotherCalendarParsesBack();
  void exportsKeepTheirUids();
  void uidsNameTheAssignmentNotThePerson_data();
  void uidsNameTheAssignmentNotThePerson();
  void visitorAndOutgoingTalk();
  void programme();
  void meetingTime_data();
  void meetingTime();
  void badDataGivesEventsWithoutFailing();
  void failedWriteIsReported();
};

// Every duty of the brother, each at the meeting day and time of the hall
// where it is, in Istanbul time carried by the file's own VTIMEZONE.
void CalendarTest::brotherCalendarParsesBack() {
  Plan p;
  const ParsedCalendar ics = p.Calendar(p.mehmet);
  QVERIFY(ics.Valid());
  QCOMPARE(ics.TimeZoneId(), QStringLiteral("Europe/Istanbul"));
  QCOMPARE(ics.events.size(), std::size_t(4));

  icalcomponent *out = ics.Event(QStringLiteral("-out-1@"));
  QVERIFY(out);
  QCOMPARE(ParsedCalendar::Summary(out), QStringLiteral("Umumi Konuşma — #5 Aile Mutluluğu"));
  QCOMPARE(ParsedCalendar::Location(out), QStringLiteral("Deniz Sok. 3"));
  const QString contact = ParsedCalendar::Description(out);
  QVERIFY2(contact.contains(QStringLiteral("Veli Demir")), qPrintable(contact));
  QVERIFY2(contact.contains(QStringLiteral("0532 111 22 33")), qPrintable(contact));
  QVERIFY2(contact.contains(QStringLiteral("0216 555 00 00")), qPrintable(contact));
  QCOMPARE(ParsedCalendar::Start(out), At(2024, 6, 22, 19, 30)); // Kuzey's even-year Saturday
  QCOMPARE(ParsedCalendar::StartZone(out), QStringLiteral("Europe/Istanbul"));
  QCOMPARE(ParsedCalendar::StartUtc(out), At(2024, 6, 22, 16, 30));
  QCOMPARE(ParsedCalendar::End(out), At(2024, 6, 22, 21, 15));
  QVERIFY(!ParsedCalendar::Cancelled(out));

  icalcomponent *chair = ics.Event(QStringLiteral("-chairman@"));
  QVERIFY(chair);
  QCOMPARE(ParsedCalendar::Start(chair), At(2024, 6, 30, 10, 0)); // our Sunday
  QCOMPARE(ParsedCalendar::Location(chair), QStringLiteral("Atatürk Cad. 5, Kadıköy"));
  QVERIFY(ParsedCalendar::Description(chair).contains(QStringLiteral("Ali Kaya (Kuzey)")));
  QVERIFY(!ParsedCalendar::Cancelled(chair));

  // The assembly keeps no reader: still listed, as cancelled.
  icalcomponent *reader = ics.Event(QStringLiteral("-reader@"));
  QVERIFY(reader);
  QVERIFY(ParsedCalendar::Cancelled(reader));

  icalcomponent *host = ics.Event(QStringLiteral("-host@"));
  QVERIFY(host);
  QCOMPARE(ParsedCalendar::Summary(host), QStringLiteral("Kalacak Yer — Ali Kaya"));
  QVERIFY(ParsedCalendar::Description(host).contains(QStringLiteral("0505 444 33 22")));
  QVERIFY(ParsedCalendar::Location(host).isEmpty());
}

// A second export names the same events; it only revises them. An event
// that takes the week over turns the same event cancelled.
void CalendarTest::exportsKeepTheirUids() {
  Plan p;
  const ParsedCalendar first = p.Calendar(p.ali);
  const ParsedCalendar second = p.Calendar(p.ali, stamp.addDays(3));
  QCOMPARE(first.events.size(), std::size_t(2));
  QCOMPARE(second.Uids(), first.Uids());
  QVERIFY(ParsedCalendar::Sequence(second.events[0]) > ParsedCalendar::Sequence(first.events[0]));
  for (icalcomponent *e : first.events)
    QVERIFY(!ParsedCalendar::Cancelled(e));

  p.PutEvent(p.week + 1, 1 << WeekFlag::OverseerVisit | 1 << WeekFlag::KeepChairman,
             QStringLiteral("Gözetmen"));
  const ParsedCalendar after = p.Calendar(p.ali);
  QCOMPARE(after.Uids(), first.Uids());
  QVERIFY(ParsedCalendar::Cancelled(after.Event(QStringLiteral("w%1-").arg(p.week + 2))));
  QVERIFY(!ParsedCalendar::Cancelled(after.Event(QStringLiteral("w%1-").arg(p.week + 4))));
  // The chairman stays: the event keeps him.
  QVERIFY(!ParsedCalendar::Cancelled(p.Calendar(p.mehmet).Event(QStringLiteral("-chairman@"))));
}

// The UID is the week and the assignment, never the person: a brother
// replaced in a slot or a duty revises the same event.
void CalendarTest::uidsNameTheAssignmentNotThePerson_data() {
  QTest::addColumn<int>("weekOffset");
  QTest::addColumn<QString>("uid");
  QTest::newRow("outgoing slot") << 0 << QStringLiteral("-out-1@");
  QTest::newRow("local talk") << 1 << QStringLiteral("-talk@");
  QTest::newRow("chairman") << 1 << QStringLiteral("-chairman@");
  QTest::newRow("reader") << 2 << QStringLiteral("-reader@");
}

void CalendarTest::uidsNameTheAssignmentNotThePerson() {
  QFETCH(int, weekOffset);
  QFETCH(QString, uid);
  Plan p;
  const int w = p.week + weekOffset;
  const std::uint16_t before = uid == u"-talk@" ? p.ali : p.mehmet;
  const QString expected = QStringLiteral("w%1%2c%3.quoril").arg(w + 1).arg(uid).arg(p.ours);
  QVERIFY2(p.Calendar(before).Uids().contains(expected), qPrintable(expected));
  // Veli takes the assignment over.
  if (uid == u"-out-1@")
    SetOutgoing(*p.doc, w, 0, p.veli, 5, p.north);
  else if (uid == u"-talk@")
    SetLocalTalk(*p.doc, w, p.veli, 12, p.north);
  else
    p.SetDuty(w, uid == u"-chairman@" ? &WeekRecord::chairmanKey : &WeekRecord::readerKey, p.veli);
  QVERIFY(!p.Calendar(before).Uids().contains(expected));
  QVERIFY(p.Calendar(p.veli).Uids().contains(expected));
}

// The reminder letter's week and the outgoing notice's slot, alone; each
// the same event as in the brother's own calendar.
void CalendarTest::visitorAndOutgoingTalk() {
  Plan p;
  CCalendarEntries calendar(*p.doc);
  const std::vector<CalendarEntry> visit = calendar.ForLocalTalk(CQrDoc::OfIndex(p.week + 1));
  QCOMPARE(visit.size(), std::size_t(1));
  QCOMPARE(visit[0].date, QDate(2024, 6, 30));
  QCOMPARE(visit[0].time, QTime(10, 0));
  QCOMPARE(visit[0].location, QStringLiteral("Atatürk Cad. 5, Kadıköy"));
  QVERIFY(p.Calendar(p.ali).Uids().contains(visit[0].uid));

  const std::vector<CalendarEntry> out = calendar.ForOutgoing(CQrDoc::OfIndex(p.week), 0);
  QCOMPARE(out.size(), std::size_t(1));
  QVERIFY(p.Calendar(p.mehmet).Uids().contains(out[0].uid));
  QVERIFY(calendar.ForOutgoing(CQrDoc::OfIndex(p.week), 1).empty());
  QVERIFY(calendar.ForOutgoing(CQrDoc::OfIndex(p.week), 6).empty());
  QVERIFY(calendar.ForLocalTalk(CQrDoc::OfIndex(p.week)).empty());
}

// One meeting a week and every outgoing talk, named; an assembly is not
// held at our hall.
void CalendarTest::programme() {
  Plan p;
  const ParsedCalendar ics(
      IcsWriter::Build(CCalendarEntries(*p.doc).ForProgramme(CQrDoc::OfIndex(p.week), 4), stamp));
  QVERIFY(ics.Valid());
  QCOMPARE(ics.events.size(), std::size_t(4)); // the outgoing talk, three meetings
  icalcomponent *out = ics.Event(QStringLiteral("-out-1@"));
  QVERIFY(out);
  QCOMPARE(ParsedCalendar::Summary(out),
           QStringLiteral("Umumi Konuşma — #5 Aile Mutluluğu (Mehmet Yıldız)"));
  QVERIFY(p.Calendar(p.mehmet).Uids().contains(ParsedCalendar::Text(icalcomponent_get_uid(out))));
  icalcomponent *talk = ics.Event(QStringLiteral("w%1-meeting").arg(p.week + 2));
  QVERIFY(talk);
  QVERIFY(ParsedCalendar::Summary(talk).endsWith(QStringLiteral("(Ali Kaya)")));
  QVERIFY(ParsedCalendar::Description(talk).contains(QStringLiteral("Mehmet Yıldız")));
  icalcomponent *assembly = ics.Event(QStringLiteral("w%1-meeting").arg(p.week + 3));
  QVERIFY(assembly);
  QCOMPARE(ParsedCalendar::Summary(assembly), QStringLiteral("Bölge İbadeti"));
  QVERIFY(ParsedCalendar::Location(assembly).isEmpty());
  QVERIFY(!ParsedCalendar::Description(assembly).contains(QStringLiteral("Mehmet")));
}

void CalendarTest::meetingTime_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QTime>("time");
  QTest::newRow("colon") << QStringLiteral("10:00") << QTime(10, 0);
  QTest::newRow("dot, one digit") << QStringLiteral("9.30") << QTime(9, 30);
  QTest::newRow("blanks") << QStringLiteral(" 19:30 ") << QTime(19, 30);
  QTest::newRow("bare hour") << QStringLiteral("14") << QTime(14, 0);
  QTest::newRow("empty") << QString() << QTime();
  QTest::newRow("words") << QStringLiteral("sabah") << QTime();
  QTest::newRow("hour 25") << QStringLiteral("25:00") << QTime();
  QTest::newRow("minute 75") << QStringLiteral("10:75") << QTime();
  QTest::newRow("suffix") << QStringLiteral("10:00 ÖS") << QTime();
  QTest::newRow("other digits") << QStringLiteral("١٠:٠٠") << QTime();
}

void CalendarTest::meetingTime() {
  QFETCH(QString, text);
  QFETCH(QTime, time);
  QCOMPARE(MeetingTime::Parse(text), time);
}

// Keys that name nothing, a talk number past the table, no congregation
// of ours and a meeting time that is no time: events come out all the
// same, on Sunday when the day is unknown, all day when the time is.
void CalendarTest::badDataGivesEventsWithoutFailing() {
  TestDocument t;
  CQrDoc &d = t.Open();
  const int week = d.todayWeek;
  const std::uint16_t cong = AddCongregation(d, QStringLiteral("Batı"));
  const int pos = d.Congregations().FindCongregationByKey(cong) - 1;
  CongregationRecord rec;
  d.Congregations().ReadCongregation(pos, rec);
  RecordText::Write(rec.meetingTimeEven, QStringLiteral("öğleden"));
  rec.meetingDayEven = 3;
  QVERIFY(d.Congregations().UpdateCongregation(pos, rec));
  const std::uint16_t brother = AddBrother(d, QStringLiteral("Can"), QStringLiteral("Er"), 0);
  SetOutgoing(d, week, 0, brother, 300, 999);
  SetOutgoing(d, week, 1, brother, 7, cong);
  SetLocalTalk(d, week, 4000, 0, 998);
  WeekRecord w = d.GetWeek(CQrDoc::OfIndex(week));
  w.chairmanKey = brother;
  w.hostKey = 31999;
  d.StoreWeek(w, CQrDoc::OfIndex(week));

  CCalendarEntries calendar(d);
  const std::vector<CalendarEntry> mine = calendar.ForBrother(brother, CQrDoc::OfIndex(week), 1);
  QCOMPARE(mine.size(), std::size_t(3));
  QCOMPARE(mine[0].summary, QStringLiteral("Umumi Konuşma"));
  QVERIFY(mine[0].location.isEmpty());
  QCOMPARE(mine[0].date, QDate(2024, 6, 23)); // unknown congregation: Sunday
  QVERIFY(!mine[0].time.isValid());
  QVERIFY(mine[1].uid != mine[0].uid); // the same brother in two slots of one week
  QCOMPARE(mine[1].date, QDate(2024, 6, 19));
  QVERIFY(!mine[1].time.isValid());
  QVERIFY(mine[1].description.contains(QStringLiteral("öğleden")));

  const ParsedCalendar ics(
      IcsWriter::Build(calendar.ForProgramme(CQrDoc::OfIndex(week), 3), stamp));
  QVERIFY(ics.Valid());
  QCOMPARE(ics.events.size(), std::size_t(3));
  icalcomponent *day = ics.Event(QStringLiteral("-out-2@"));
  QVERIFY(day);
  QVERIFY(ParsedCalendar::AllDay(day));
  QCOMPARE(ParsedCalendar::Start(day).date(), QDate(2024, 6, 19));
  QCOMPARE(ParsedCalendar::End(day).date(), QDate(2024, 6, 20));
  QVERIFY(CCalendarEntries(d).ForBrother(0, CQrDoc::OfIndex(week), 1).empty());
}

// A file that cannot be written (its folder is a file) is reported with
// its full path.
void CalendarTest::failedWriteIsReported() {
  Plan p;
  const std::vector<CalendarEntry> entries =
      CCalendarEntries(*p.doc).ForBrother(p.mehmet, CQrDoc::OfIndex(p.week), 4);
  const QString blocker = p.t.Path(QStringLiteral("dosya"));
  QFile file(blocker);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  const QString path = blocker + QStringLiteral("/takvim.ics");
  p.t.prompter.Expect(path);
  QVERIFY(!CalendarFile::Write(*p.doc, entries, stamp, path, FileActions::Plain()));
  QVERIFY(p.t.prompter.AllAnswered());

  const QString good = p.t.Path(QStringLiteral("takvim.ics"));
  QVERIFY(CalendarFile::Write(*p.doc, entries, stamp, good, FileActions::Plain()));
  QFile written(good);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(ParsedCalendar(written.readAll()).events.size(), std::size_t(4));
}

QUORIL_TEST_GUILESS_MAIN(CalendarTest)
#include "test_ics_calendar.moc"
