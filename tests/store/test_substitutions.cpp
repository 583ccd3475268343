/*
 * Exercises the document's substitution of a visiting speaker. Substitute puts one of our brothers
 * into an invited week and records the invitation in subst.dat. UndoSubstitution restores the week
 * from that record, and SaveWeeks writes subst.dat along with history.dat. PlanVisit builds the
 * invited week that every test starts from and keeps a copy of its record, so SameRecord can check
 * an undo byte for byte. The tests then follow what ends a record or keeps it: later writes to the
 * week, deletions, damaged files, stale records, the moving week window, a failed save and the
 * list of open invitations.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/DataFiles.h"

#include <QTest>

#include <cstring>

using namespace PlanningData;

namespace {

// Ours: Ali Kaya. Visiting: Veli Uz from Çamlık, invited for the week
// `week` with talk 12, requested and confirmed.
struct Visit {
  std::uint16_t ours = 0, camlik = 0, ali = 0, veli = 0;
  int week = 0; // week index
  WeekRecord invited;
};

// The week index is todayWeek - 1 + weeksAhead, because todayWeek is a number and the index of
// today is one less. With the default of 3, the visit lies three weeks after today. The requested,
// confirmed and reminder stamps are week numbers before today, so the test can see that undo
// brings them back.
Visit PlanVisit(CQrDoc &doc, int weeksAhead = 3) {
  Visit v;
  v.ours = AddCongregation(doc, QStringLiteral("Merkez"));
  doc.WriteOurCongregation(v.ours);
  v.camlik = AddCongregation(doc, QStringLiteral("Çamlık"));
  // Ali holds talks 12 and 30, so he can give the invited talk or another one. Veli holds only 12.
  v.ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), v.ours, {12, 30});
  v.veli = AddBrother(doc, QStringLiteral("Veli"), QStringLiteral("Uz"), v.camlik, {12});
  v.week = doc.todayWeek - 1 + weeksAhead;
  WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(v.week));
  week.speakerKey = v.veli;
  week.speakerCongregationKey = v.camlik;
  week.talkNumber = 12;
  week.requestedWeek = std::uint16_t(doc.todayWeek - 8);
  week.confirmedWeek = std::uint16_t(doc.todayWeek - 6);
  week.reminderWeek = std::uint16_t(doc.todayWeek - 1);
  // Ali already chairs the week, so the test can show that substituting leaves the chairman alone.
  week.chairmanKey = v.ali;
  doc.StoreWeek(week, CQrDoc::OfIndex(v.week));
  // The copy is read back after StoreWeek so it matches exactly what the document holds.
  v.invited = doc.GetWeek(CQrDoc::OfIndex(v.week));
  return v;
}

// Substitute and SubstituteRefusal take a position in the speaker list rather than a key. This
// converts between the two.
int Position(const CQrDoc &doc, std::uint16_t key) { return doc.Speakers().SpeakerIndexOfKey(key); }

// Reads two bytes at the offset in host byte order.
std::uint16_t Word(const QByteArray &bytes, int offset) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes.constData() + offset, 2);
  return value;
}

void SetWord(QByteArray &bytes, int offset, std::uint16_t value) {
  bytes.replace(offset, 2, QByteArray(reinterpret_cast<const char *>(&value), 2));
}

// Compares the whole struct byte by byte, padding included, so every field counts.
bool SameRecord(const WeekRecord &a, const WeekRecord &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class SubstitutionsTest : public QObject {
  Q_OBJECT
private slots:
  // The substitute speaks, the invitation is remembered across a restart,
  // and undoing puts the week back byte for byte.
  void substituteAndUndoRoundTrip() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc);
    const auto stamp = std::uint16_t(doc.todayWeek);
    // Talk 0 keeps the week's own talk, 12. The stamp becomes the week's confirmed week.
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, stamp));
    WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(v.week));
    QCOMPARE(week.speakerKey, v.ali);
    QCOMPARE(week.speakerCongregationKey, v.ours);
    QCOMPARE(week.talkNumber, std::uint16_t(12));
    QCOMPARE(week.confirmedWeek, stamp);
    // The reminder is cleared, while the talk and the chairman stay as they were.
    QCOMPARE(week.reminderWeek, std::uint16_t(0));
    QCOMPARE(week.chairmanKey, v.ali);
    // A second substitution of the same week is refused.
    QVERIFY(!doc.SubstituteRefusal(CQrDoc::OfIndex(v.week), Position(doc, v.veli)).isEmpty());
    QVERIFY(doc.SaveWeeks());

    // The file: a 16-byte header naming layout 1, then one 16-byte record.
    const QByteArray bytes = ReadFile(t.Path(QStringLiteral("subst.dat")));
    QCOMPARE(bytes.size(), 32);
    QCOMPARE(bytes.left(4), QByteArray("QSUB"));
    QCOMPARE(Word(bytes, 4), std::uint16_t(1));
    QCOMPARE(Word(bytes, 6), std::uint16_t(16));
    QCOMPARE(Word(bytes, 8), std::uint16_t(1));
    // A record holds eight words: the week number (index + 1), the substitute, the invited
    // speaker, his congregation, the talk, and the three stamps of the invited week.
    QCOMPARE(Word(bytes, 16), std::uint16_t(v.week + 1));
    QCOMPARE(Word(bytes, 18), v.ali);
    QCOMPARE(Word(bytes, 20), v.veli);
    QCOMPARE(Word(bytes, 22), v.camlik);
    QCOMPARE(Word(bytes, 24), std::uint16_t(12));
    QCOMPARE(Word(bytes, 26), v.invited.requestedWeek);
    QCOMPARE(Word(bytes, 28), v.invited.confirmedWeek);
    QCOMPARE(Word(bytes, 30), v.invited.reminderWeek);

    // Reopening rebuilds the document from the files, so the record found next must come from
    // subst.dat.
    CQrDoc &again = t.Open();
    const SubstitutionRecord *remembered = again.SubstitutionOfWeek(CQrDoc::OfIndex(v.week));
    QVERIFY(remembered);
    QCOMPARE(remembered->invitedSpeakerKey, v.veli);
    QVERIFY(again.UndoSubstitution(CQrDoc::OfIndex(v.week)));
    QVERIFY(SameRecord(again.GetWeek(CQrDoc::OfIndex(v.week)), v.invited));
    QVERIFY(!again.SubstitutionOfWeek(CQrDoc::OfIndex(v.week)));
    // A second undo finds no record and fails.
    QVERIFY(!again.UndoSubstitution(CQrDoc::OfIndex(v.week)));
    QVERIFY(again.SaveWeeks());
    // After the undo is saved, the file keeps its 16-byte header and holds no records.
    QCOMPARE(ReadFile(t.Path(QStringLiteral("subst.dat"))).size(), 16);
    QVERIFY(SameRecord(t.Open().GetWeek(CQrDoc::OfIndex(v.week)), v.invited));
  }

  // A talk chosen with the substitute replaces the week's; the undo
  // brings the invited talk back.
  void substituteWithAnotherTalk() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc);
    // Talk 30 replaces the week's talk, but the record still keeps the invited talk 12, so the
    // undo can restore it.
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 30, 1));
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(v.week)).talkNumber, std::uint16_t(30));
    QCOMPARE(doc.SubstitutionOfWeek(CQrDoc::OfIndex(v.week))->talkNumber, std::uint16_t(12));
    QVERIFY(doc.UndoSubstitution(CQrDoc::OfIndex(v.week)));
    QVERIFY(SameRecord(doc.GetWeek(CQrDoc::OfIndex(v.week)), v.invited));
  }

  // The week no longer counts for the invited brother, in every question
  // the lists ask; it counts for the substitute.
  void invitedHistoryLeavesTheWeekOut() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc, 3);
    // An earlier talk by Veli, 20 weeks back, gives his history something left over once the
    // invited week is taken away.
    const int earlier = doc.todayWeek - 1 - 20;
    SetLocalTalk(doc, earlier, v.veli, 12, v.camlik);
    const int planned = doc.todayWeek;
    // The query limit reaches ListWeeksAhead past today, so it covers the invited week three weeks
    // ahead.
    const CWeek last = CWeek::OfNumber(planned) + CWeekQueries::ListWeeksAhead;
    QCOMPARE(doc.LastWeekOfSpeaker(v.veli, last).Number(), int(v.week + 1));
    QCOMPARE(doc.CountWeeksOfSpeaker(v.veli, CWeek::OfNumber(planned)), 2);
    // Each question below is asked once about the invited brother and once about the substitute.
    // Before this call Veli's last week is the invited one and he has two weeks; after it, the
    // earlier week is his last and the invited week counts for Ali.
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));

    QCOMPARE(doc.LastWeekOfSpeaker(v.veli, last).Number(), int(earlier + 1));
    QCOMPARE(doc.CountWeeksOfSpeaker(v.veli, CWeek::OfNumber(planned)), 1);
    QCOMPARE(doc.LastWeeksOfSpeakers(last)[v.veli], WeekNumber(earlier + 1));
    QCOMPARE(doc.LastWeekFromCongregation(v.camlik, CWeek::OfNumber(planned)).Number(),
             int(earlier + 1));
    QCOMPARE(doc.LastWeekOfSpeaker(v.ali, last).Number(), int(v.week + 1));
    QCOMPARE(doc.CountWeeksOfSpeaker(v.ali, CWeek::OfNumber(planned)), 1);
    QCOMPARE(doc.LastWeeksOfSpeakers(last)[v.ali], WeekNumber(v.week + 1));
    // The talk was given that week all the same.
    QCOMPARE(doc.LastWeekOfTalk(12, CWeek::OfNumber(planned)).Number(), int(v.week + 1));

    QVERIFY(doc.UndoSubstitution(CQrDoc::OfIndex(v.week)));
    // After the undo the week is Veli's again and counts for Ali no more.
    QCOMPARE(doc.LastWeekOfSpeaker(v.veli, last).Number(), int(v.week + 1));
    QCOMPARE(doc.CountWeeksOfSpeaker(v.ali, CWeek::OfNumber(planned)), 0);
  }

  // Whoever gives the week another speaker ends the substitution; other
  // changes leave it.
  void otherWritersOfTheWeek_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("lasts");
    QTest::newRow("another speaker") << 0 << false;
    QTest::newRow("the week emptied") << 1 << false;
    QTest::newRow("an event takes the talk") << 2 << false;
    QTest::newRow("another talk") << 3 << true;
    QTest::newRow("another chairman") << 4 << true;
    // The last row bypasses CQrDoc::StoreWeek and writes through Weeks(), yet the record still
    // ends.
    QTest::newRow("the week's record written directly") << 5 << false;
  }
  void otherWritersOfTheWeek() {
    QFETCH(int, change);
    QFETCH(bool, lasts);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc);
    const std::uint16_t third =
        AddBrother(doc, QStringLiteral("Cem"), QStringLiteral("Er"), v.ours, {5});
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(v.week));
    switch (change) {
    case 0:
      week.speakerKey = third;
      doc.StoreWeek(week, CQrDoc::OfIndex(v.week));
      break;
    case 1:
      doc.StoreWeek(WeekRecord{}, CQrDoc::OfIndex(v.week));
      break;
    case 2: {
      // An assembly flag on the week counts as an event. EventCancellations must accept it before
      // ApplyCancellations takes the talk.
      std::uint16_t flags = 1u << WeekFlag::Assembly;
      QVERIFY(doc.EventCancellations(CQrDoc::OfIndex(v.week), flags));
      doc.ApplyCancellations(CQrDoc::OfIndex(v.week), flags);
      break;
    }
    case 3:
      week.talkNumber = 30;
      doc.StoreWeek(week, CQrDoc::OfIndex(v.week));
      break;
    case 4:
      week.chairmanKey = third;
      doc.StoreWeek(week, CQrDoc::OfIndex(v.week));
      break;
    case 5:
      week.speakerKey = third;
      doc.Weeks().StoreWeek(week, CQrDoc::OfIndex(v.week));
      break;
    }
    // Checked in memory, then again after a save and a reopen, so an ended record is gone from
    // disk as well.
    QCOMPARE(doc.SubstitutionOfWeek(CQrDoc::OfIndex(v.week)) != nullptr, lasts);
    QVERIFY(doc.SaveWeeks());
    QCOMPARE(t.Open().SubstitutionOfWeek(CQrDoc::OfIndex(v.week)) != nullptr, lasts);
    // Giving the substitute back does not bring an ended one back.
    if (!lasts) {
      // t.doc is now the document reopened just above.
      CQrDoc &again = *t.doc;
      WeekRecord back = again.GetWeek(CQrDoc::OfIndex(v.week));
      back.speakerKey = v.ali;
      again.StoreWeek(back, CQrDoc::OfIndex(v.week));
      QVERIFY(!again.SubstitutionOfWeek(CQrDoc::OfIndex(v.week)));
    }
  }

  // Deleting a brother or a congregation leaves no substitution naming it,
  // on disk as in memory.
  void cascades_data() {
    QTest::addColumn<int>("deleted"); // 0 invited brother, 1 substitute, 2 his congregation
    QTest::addColumn<bool>("lasts");
    QTest::addColumn<bool>("keepsCongregation");
    QTest::addColumn<bool>("keepsSubstitute");
    // Deleting Veli drops the record. Deleting Ali drops it and also clears the week's speaker.
    // Deleting Çamlık keeps the record but sets its congregation key to 0.
    QTest::newRow("the invited brother") << 0 << false << false << true;
    QTest::newRow("the substitute") << 1 << false << false << false;
    QTest::newRow("the invited brother's congregation") << 2 << true << false << true;
  }
  void cascades() {
    QFETCH(int, deleted);
    QFETCH(bool, lasts);
    QFETCH(bool, keepsCongregation);
    QFETCH(bool, keepsSubstitute);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc);
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    // Saved before the deletion. The reopened check follows no further SaveWeeks.
    QVERIFY(doc.SaveWeeks());
    if (deleted == 2)
      QVERIFY(doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(v.camlik) - 1));
    else
      QVERIFY(doc.DeleteSpeaker(Position(doc, deleted == 0 ? v.veli : v.ali)));
    const auto check = [&](const CQrDoc &d) {
      const SubstitutionRecord *s = d.SubstitutionOfWeek(CQrDoc::OfIndex(v.week));
      QCOMPARE(s != nullptr, lasts);
      if (s) {
        QCOMPARE(s->invitedSpeakerKey, v.veli);
        QCOMPARE(s->invitedCongregationKey, keepsCongregation ? v.camlik : std::uint16_t(0));
      }
      QCOMPARE(d.GetWeek(CQrDoc::OfIndex(v.week)).speakerKey,
               keepsSubstitute ? v.ali : std::uint16_t(0));
    };
    check(doc);
    // The same expectations must hold in memory and after reopening from disk.
    check(t.Open());
  }

  // A file that is not ours, or not readable, is reported once, shows no
  // substitutions, refuses new ones and is never written over; the weeks
  // are saved as usual.
  void damagedOrUnreadableFile_data() {
    QTest::addColumn<QByteArray>("content"); // empty: a directory by the name
    QTest::addColumn<QString>("message");
    // Each row below changes one field of this header or cuts the file, as its name says. The
    // fields it tests are the ones checked in substituteAndUndoRoundTrip.
    QByteArray good("QSUB\x01\x00\x10\x00\x01\x00\x00\x00\x00\x00\x00\x00", 16);
    const QByteArray record(16, '\x01');
    QByteArray version = good;
    version[4] = 2;
    QByteArray magic = good;
    magic[0] = 'X';
    QByteArray size = good;
    size[6] = 20;
    QTest::newRow("another layout version") << version + record << QStringLiteral("bozuk");
    QTest::newRow("not this file") << magic + record << QStringLiteral("bozuk");
    QTest::newRow("record size") << size + record << QStringLiteral("bozuk");
    QTest::newRow("cut short") << good + record.left(9) << QStringLiteral("bozuk");
    // The header alone, whose count names a record the file does not hold.
    QTest::newRow("count past the records") << good << QStringLiteral("bozuk");
    QTest::newRow("header cut") << good.left(10) << QStringLiteral("bozuk");
    QTest::newRow("too large") << good + QByteArray(1001 * 16, '\0') << QStringLiteral("bozuk");
    // An empty content makes the test create a directory named subst.dat, which cannot be read as
    // a file.
    QTest::newRow("a directory") << QByteArray() << QStringLiteral("okunamıyor");
  }
  void damagedOrUnreadableFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TestDocument t;
    // The planning document is closed at the end of the inner block, before the file is damaged.
    // The next Open then meets the damage on loading.
    Visit v;
    {
      CQrDoc &doc = t.Open();
      v = PlanVisit(doc);
      QVERIFY(doc.SaveWeeks());
    }
    const QString path = t.Path(QStringLiteral("subst.dat"));
    if (content.isEmpty())
      QVERIFY(QDir().mkdir(path));
    else
      QVERIFY(WriteFile(path, content));
    // Expect requires one prompt that contains the message, and AllAnswered confirms it was shown.
    t.prompter.Expect(message);
    CQrDoc &doc = t.Open();
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(doc.Substitutions().Records(doc.Weeks()).empty());
    QVERIFY(
        doc.SubstituteRefusal(CQrDoc::OfIndex(v.week), -1).contains(QStringLiteral("subst.dat")));
    QVERIFY(!doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(v.week));
    week.talkNumber = 30;
    doc.StoreWeek(week, CQrDoc::OfIndex(v.week));
    QVERIFY(doc.SaveWeeks());
    // The weeks save normally, but the next open reports the same file again.
    t.prompter.Expect(message);
    QCOMPARE(t.Open().GetWeek(CQrDoc::OfIndex(v.week)).talkNumber, std::uint16_t(30));
    // The damaged file or directory is left exactly as it was.
    if (content.isEmpty())
      QVERIFY(QFileInfo(path).isDir());
    else
      QCOMPARE(ReadFile(path), content);
  }

  // Records that name nothing any more are dropped on loading: a week
  // another installation gave another speaker, a brother deleted there,
  // a second record of one week.
  void staleRecordsAreDropped() {
    TestDocument t;
    Visit v;
    {
      CQrDoc &doc = t.Open();
      v = PlanVisit(doc);
      QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
      // Ali speaks in the week after the visit, so a record for that week would point at a week
      // that has a speaker.
      SetLocalTalk(doc, v.week + 1, v.ali, 5, v.ours);
      QVERIFY(doc.SaveWeeks());
    }
    QByteArray bytes = ReadFile(t.Path(QStringLiteral("subst.dat")));
    const QByteArray first = bytes.mid(16, 16);
    QByteArray otherWeek = first; // week + 1 names Ali, but the invited brother is gone
    SetWord(otherWeek, 0, std::uint16_t(v.week + 2));
    // 4000 names no brother, so that record's invited speaker does not exist.
    SetWord(otherWeek, 4, 4000);
    QByteArray duplicate = first; // a second record of the week: the first one counts
    // The duplicate differs in its congregation, so the kept record shows which of the two
    // counted.
    SetWord(duplicate, 6, v.ours);
    // The first eight header bytes are kept. The count is set to three records and the rest of the
    // header is zeroed.
    bytes = bytes.left(8) + QByteArray("\x03\x00\x00\x00\x00\x00\x00\x00", 8) + first + otherWeek +
            duplicate;
    QVERIFY(WriteFile(t.Path(QStringLiteral("subst.dat")), bytes));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.Substitutions().Records(doc.Weeks()).size()), 1);
    // The first record of the week wins, as its congregation Çamlık shows.
    QCOMPARE(doc.SubstitutionOfWeek(CQrDoc::OfIndex(v.week))->invitedSpeakerKey, v.veli);
    QCOMPARE(doc.SubstitutionOfWeek(CQrDoc::OfIndex(v.week))->invitedCongregationKey, v.camlik);
    QVERIFY(!doc.SubstitutionOfWeek(CQrDoc::OfIndex(v.week + 1)));
  }

  // Substitutions of weeks that leave the window go with them.
  void windowShiftDropsOldWeeks() {
    TestDocument t;
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    // With the visit 100 weeks ahead, it stays inside the window when the document is reopened a
    // year later.
    const Visit v = PlanVisit(doc, 100);
    const int old = doc.windowFirst + 2;
    SetLocalTalk(doc, old, v.veli, 12, v.camlik);
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(old), Position(doc, v.ali), 0, 1));
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    QVERIFY(doc.SaveWeeks());
    // A year later the week index old falls before the new window, and its record goes with it.
    CQrDoc &later = t.Open(QDate(2025, 6, 12));
    QVERIFY(!later.Weeks().InWindow(CQrDoc::OfIndex(old)));
    QCOMPARE(int(later.Substitutions().Records(later.Weeks()).size()), 1);
    QVERIFY(later.SubstitutionOfWeek(CQrDoc::OfIndex(v.week)));
    QVERIFY(later.SaveWeeks());
    // The saved file is the header plus the one remaining record: 16 + 16 bytes.
    QCOMPARE(ReadFile(t.Path(QStringLiteral("subst.dat"))).size(), 32);
  }

  // When history.dat cannot be written, subst.dat is put back, so the two
  // files never disagree.
  void failedWeekSaveRestoresTheFile() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc);
    QVERIFY(doc.SaveWeeks());
    // No subst.dat exists before the substitution, so "put back" here means it stays absent.
    QVERIFY(!QFileInfo::exists(t.Path(QStringLiteral("subst.dat"))));
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    QVERIFY(QFile::remove(t.Path(QStringLiteral("history.dat"))));
    // A directory in place of history.dat makes the week save fail.
    QVERIFY(QDir().mkdir(t.Path(QStringLiteral("history.dat"))));
    t.prompter.Expect(QStringLiteral("history.dat"));
    QVERIFY(!doc.SaveWeeks());
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(!QFileInfo::exists(t.Path(QStringLiteral("subst.dat"))));
    // Memory keeps the change; the next save after the fault writes both.
    QVERIFY(QDir().rmdir(t.Path(QStringLiteral("history.dat"))));
    QVERIFY(doc.SaveWeeks());
    QVERIFY(t.Open().SubstitutionOfWeek(CQrDoc::OfIndex(v.week)));
  }

  // The list to arrange again: from 52 weeks back, while the brother has
  // no later week.
  void openInvitations() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc, 3);
    // One substitution lies 40 weeks back, inside the 52-week reach, and one lies 60 back, outside
    // it.
    const int past = doc.todayWeek - 1 - 40, tooOld = doc.todayWeek - 1 - 60;
    for (int w : {past, tooOld}) {
      SetLocalTalk(doc, w, v.veli, 12, v.camlik);
      QVERIFY(doc.Substitute(CQrDoc::OfIndex(w), Position(doc, v.ali), 0, 1));
    }
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(v.week), Position(doc, v.ali), 0, 1));
    auto weeks = [&doc] {
      std::vector<int> out;
      for (const SubstitutionRecord &s : doc.OpenInvitations())
        out.push_back(s.week - 1);
      return out;
    };
    // The weeks come out in order, and the one 60 weeks back is left out.
    QCOMPARE(weeks(), (std::vector<int>{past, v.week}));
    // Planned again between the two: only the later invitation is open.
    SetLocalTalk(doc, v.week - 1, v.veli, 12, v.camlik);
    QCOMPARE(weeks(), (std::vector<int>{v.week}));
    // A week after the visit closes that invitation too.
    SetLocalTalk(doc, v.week + 5, v.veli, 12, v.camlik);
    QVERIFY(weeks().empty());
    // The records stay.
    QCOMPARE(int(doc.Substitutions().Records(doc.Weeks()).size()), 3);
  }

  void refusals_data() {
    QTest::addColumn<int>("week"); // weeks ahead of today
    QTest::addColumn<QString>("brother");
    QTest::addColumn<QString>("refusal");
    // Week 4 ahead has no speaker. Week 3 is the invited one, refused to Veli himself. 2000 weeks
    // ahead lies outside the window.
    QTest::newRow("no speaker") << 4 << QStringLiteral("Ali") << QStringLiteral("konuşmacısı yok");
    QTest::newRow("the invited himself")
        << 3 << QStringLiteral("Veli") << QStringLiteral("zaten bu haftanın");
    QTest::newRow("outside the window")
        << 2000 << QStringLiteral("Ali") << QStringLiteral("dışında");
  }
  void refusals() {
    QFETCH(int, week);
    QFETCH(QString, brother);
    QFETCH(QString, refusal);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const Visit v = PlanVisit(doc, 3);
    const int position = Position(doc, brother == u"Ali" ? v.ali : v.veli);
    const int index = doc.todayWeek - 1 + week;
    QVERIFY(doc.SubstituteRefusal(CQrDoc::OfIndex(index), position).contains(refusal));
    QVERIFY(!doc.Substitute(CQrDoc::OfIndex(index), position, 0, 1));
    QVERIFY(doc.Substitutions().Records(doc.Weeks()).empty());
    // The invited week must stay untouched whichever week was refused.
    QVERIFY(SameRecord(doc.GetWeek(CQrDoc::OfIndex(v.week)), v.invited));
  }
};

QUORIL_TEST_GUILESS_MAIN(SubstitutionsTest)
#include "test_substitutions.moc"
