// The per-row questions about the programme, answered from the store's
// indexes, held against plain walks over the week window that follow the
// rules word for word, on a generated data set and after every kind of
// change that reaches the weeks or the brothers' talks.
#include "SampleData.h"
#include "ScriptedPrompter.h"
#include "SpeakerFiles.h"

#include "TestMain.h"
#include "store/QrDoc.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <numeric>
#include <set>

namespace {

// A fixed date keeps the generated data and every week number the same from run to run.
const QDate Today(2024, 6, 12);

// A week holds talk n when its talk number is n; no number outside 1..256
// names a talk.
bool Holds(const WeekRecord &week, int talk) {
  // 0 and any number above 256 never count, even when stored, so the damaged 300 and 257 written
  // later match nothing.
  return talk >= 1 && talk <= 256 && week.talkNumber == talk;
}

// The rules, walking week by week. Week index i is the week numbered i + 1;
// GetWeek gives a blank week outside the window.
struct Rules {
  // planned is a week index, in the same numbering as the bounds below.
  const CQrDoc &doc;
  int planned = 0; // the week being planned

  // Walks indices from reference + 52 down to windowFirst + 1, so the window's first index is
  // never looked at. It returns the matching week's own week field, or 0. For reference 1276 that
  // is indices 1328 down.
  WeekNumber LastWeekOfTalk(int talk, int reference) const {
    for (int i = reference + 52; i >= doc.windowFirst + 1; --i)
      if (Holds(doc.GetWeek(CQrDoc::OfIndex(i)), talk))
        return doc.GetWeek(CQrDoc::OfIndex(i)).week;
    return 0;
  }
  bool TalkUsedNearStartWeek(int talk) const {
    // The search reaches index planned + 78 and asks whether the last use is later than planned -
    // 26. For planned 1276, a use in week 1251 or later answers true.
    return LastWeekOfTalk(talk, planned + 26) > planned - 26;
  }
  bool TalkUsedSince(int talk, int n) const {
    // The range is anchored at today, not at the planned week: week numbers todayWeek - n through
    // planned + 53, each read at index w - 1. When the range would end before it starts, the
    // answer is false at once.
    if (planned + 52 <= doc.todayWeek - n - 2)
      return false;
    for (int w = doc.todayWeek - n; w <= planned + 53; ++w)
      if (Holds(doc.GetWeek(CQrDoc::OfIndex(w - 1)), talk))
        return true;
    return false;
  }
  // Local talk (outgoing false) or outgoing slots (true).
  WeekNumber LastWeekOf(int key, int last, bool outgoing) const {
    // Key 0 never matches. A bound at or below windowFirst leaves no week to look at. Outgoing
    // matches a key in any of the out slots.
    if (key == 0 || last <= doc.windowFirst)
      return 0;
    for (int i = last; i >= doc.windowFirst + 1; --i) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(i));
      const bool there =
          outgoing ? std::ranges::find(week.outSpeakerKeys, key) != std::end(week.outSpeakerKeys)
                   : week.speakerKey == key;
      if (there)
        return week.week;
    }
    return 0;
  }
  int CountWeeksOfSpeaker(int key) const {
    // Counts local talks from index windowFirst + 1 through planned + 20 inclusive.
    const int e = planned + 20;
    if (key == 0 || e <= doc.windowFirst)
      return 0;
    int count = 0;
    for (int i = doc.windowFirst + 1; i <= e; ++i)
      count += doc.GetWeek(CQrDoc::OfIndex(i)).speakerKey == key;
    return count;
  }
  WeekNumber LastWeekFromCongregation(int key) const {
    // s runs down to 1, so indices go from planned + 25 to windowFirst + 1; key 0 never matches.
    for (int s = planned - doc.windowFirst + 25; s >= 1; --s)
      if (const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(doc.windowFirst + s));
          key != 0 && week.speakerCongregationKey == key)
        return week.week;
    return 0;
  }
  int CountCongregationSpeakersWithTalk(int pos, int talk) const {
    const CongregationIndexEntry *entry = doc.Congregations().EntryAt(pos);
    int count = 0;
    // When EntryAt gives null the loop does not run and the count is 0; otherwise it counts every
    // speaker in that congregation who has the talk.
    for (int i = 0; entry && i < doc.Speakers().Count(); ++i)
      count += doc.Speakers().Entry(i).congregationKey == entry->key &&
               doc.Speakers().SpeakerHasTalk(i, talk);
    return count;
  }
};

// Builds the report "query(args): fast, the rule gives plain"; bool answers print as 0 or 1.
QString Failure(const char *query, std::initializer_list<int> arguments, long fast, long plain) {
  QStringList args;
  for (int a : arguments)
    args << QString::number(a);
  return QStringLiteral("%1(%2): %3, the rule gives %4")
      .arg(QLatin1String(query), args.join(u", "))
      .arg(fast)
      .arg(plain);
}

// One document serves every data row, so each row sees the changes of the rows before it.
class TestWeekQueries : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  ScriptedPrompter prompter;
  std::unique_ptr<CQrDoc> doc;
  // Both sets start with 0 and 65535, so the queries are also asked for keys nobody holds. The
  // sets only grow, so keys of deleted brothers and congregations are still asked afterwards.
  std::set<int> speakerKeys{0, 65535};
  std::set<int> congregationKeys{0, 65535};

  // Speaker keys of the index, and every key that ever was.
  void NoteKeys() {
    for (const SpeakerIndexEntry &entry : doc->Speakers().Entries())
      speakerKeys.insert(entry.key);
    for (const CongregationIndexEntry &entry : doc->Congregations().Entries())
      congregationKeys.insert(entry.key);
  }

  // Bounds around the window's edges and today; the bounds the lists derive
  // from the planned week are asked separately.
  std::vector<int> Bounds() const {
    // Indices below the window, at its edges, near today and far past its end.
    const int first = doc->windowFirst;
    return {first - 52,         first - 51,  first,       first + 1,   first + 2,
            doc->todayWeek - 2, first + 947, first + 998, first + 1500};
  }

  static std::vector<int> Talks() {
    // 0..258 plus 300 and 65535: no talk, every talk, two numbers past the table, and damaged
    // values.
    std::vector<int> talks(259);
    std::iota(talks.begin(), talks.end(), 0);
    talks.insert(talks.end(), {300, 65535});
    return talks;
  }

  // The questions with an explicit bound, which no planned week changes.
  // The rules count the bound r as an index: the week numbered r + 1.
  QString BoundedMismatch(const Rules &rule) const {
    for (int r : Bounds()) {
      // The store's LastWeekOfTalk gets week number r, while the speaker queries get the week at
      // index r, numbered r + 1. Both are held to the rules' bound r.
      const CWeek reference = CWeek::OfNumber(r), last = CQrDoc::OfIndex(r);
      for (int talk : Talks())
        if (doc->LastWeekOfTalk(talk, reference).Number() != rule.LastWeekOfTalk(talk, r))
          return Failure("LastWeekOfTalk", {talk, r}, doc->LastWeekOfTalk(talk, reference).Number(),
                         rule.LastWeekOfTalk(talk, r));
      for (int key : speakerKeys) {
        if (doc->LastWeekOfSpeaker(key, last).Number() != rule.LastWeekOf(key, r, false))
          return Failure("LastWeekOfSpeaker", {key, r}, doc->LastWeekOfSpeaker(key, last).Number(),
                         rule.LastWeekOf(key, r, false));
        if (doc->LastOutgoingWeek(key, last).Number() != rule.LastWeekOf(key, r, true))
          return Failure("LastOutgoingWeek", {key, r}, doc->LastOutgoingWeek(key, last).Number(),
                         rule.LastWeekOf(key, r, true));
      }
    }
    return {};
  }

  QString TalkMismatch(const Rules &rule) const {
    const int p = rule.planned;
    const CWeek planned = CWeek::OfNumber(p);
    for (int talk : Talks()) {
      if (doc->LastWeekOfTalk(talk, planned).Number() != rule.LastWeekOfTalk(talk, p))
        return Failure("LastWeekOfTalk", {talk, p}, doc->LastWeekOfTalk(talk, planned).Number(),
                       rule.LastWeekOfTalk(talk, p));
      if (doc->TalkUsedNearStartWeek(talk, planned) != rule.TalkUsedNearStartWeek(talk))
        return Failure("TalkUsedNearStartWeek", {talk}, doc->TalkUsedNearStartWeek(talk, planned),
                       rule.TalkUsedNearStartWeek(talk));
      // n runs from negative values to spans far longer than the window.
      for (int n : {-30, 0, 1, 26, 52, 104, 520, 5000})
        if (doc->TalkUsedSince(talk, n, planned) != rule.TalkUsedSince(talk, n))
          return Failure("TalkUsedSince", {talk, n}, doc->TalkUsedSince(talk, n, planned),
                         rule.TalkUsedSince(talk, n));
    }
    return {};
  }

  QString SpeakerMismatch(const Rules &rule) const {
    const int p = rule.planned;
    const CWeek planned = CWeek::OfNumber(p);
    // The rules' bound is the index of the last week the lists look at.
    const CWeek last = planned + CWeekQueries::ListWeeksAhead;
    // Index i is week i + 1, so week p + ListWeeksAhead sits at index p + ListWeeksAhead - 1.
    const int ruleLast = p + CWeekQueries::ListWeeksAhead - 1;
    for (int key : speakerKeys) {
      if (doc->LastWeekOfSpeaker(key, last).Number() != rule.LastWeekOf(key, ruleLast, false))
        return Failure("LastWeekOfSpeaker", {key, ruleLast},
                       doc->LastWeekOfSpeaker(key, last).Number(),
                       rule.LastWeekOf(key, ruleLast, false));
      if (doc->LastOutgoingWeek(key, last).Number() != rule.LastWeekOf(key, ruleLast, true))
        return Failure("LastOutgoingWeek", {key, ruleLast},
                       doc->LastOutgoingWeek(key, last).Number(),
                       rule.LastWeekOf(key, ruleLast, true));
      if (doc->CountWeeksOfSpeaker(key, planned) != rule.CountWeeksOfSpeaker(key))
        return Failure("CountWeeksOfSpeaker", {key}, doc->CountWeeksOfSpeaker(key, planned),
                       rule.CountWeeksOfSpeaker(key));
    }
    for (int key : congregationKeys)
      if (doc->LastWeekFromCongregation(key, planned).Number() !=
          rule.LastWeekFromCongregation(key))
        return Failure("LastWeekFromCongregation", {key},
                       doc->LastWeekFromCongregation(key, planned).Number(),
                       rule.LastWeekFromCongregation(key));
    return {};
  }

  QString CongregationMismatch(const Rules &rule) const {
    // Positions -1 and Count lie just outside the index; talks 0..258 include values on both sides
    // of the table.
    for (int pos = -1; pos <= int(doc->Congregations().Count()); ++pos)
      for (int talk = 0; talk <= 258; ++talk)
        if (doc->CountCongregationSpeakersWithTalk(pos, talk) !=
            rule.CountCongregationSpeakersWithTalk(pos, talk))
          return Failure("CountCongregationSpeakersWithTalk", {pos, talk},
                         doc->CountCongregationSpeakersWithTalk(pos, talk),
                         rule.CountCongregationSpeakersWithTalk(pos, talk));
    return {};
  }

  QString DateMismatch() const {
    for (DateFormat format :
         {DateFormat::MonthDayYear, DateFormat::ShortMonthDay, DateFormat::ShortMonthDayYear})
      for (int w = doc->windowFirst - 2; w <= doc->windowFirst + 1002; ++w)
        if (doc->WeekDateText(WeekNumber(w), format) != doc->FormatWeek(WeekNumber(w), format, 0))
          return QStringLiteral("WeekDateText(%1, %2): %3, FormatWeek gives %4")
              .arg(w)
              .arg(int(format))
              .arg(doc->WeekDateText(WeekNumber(w), format),
                   doc->FormatWeek(WeekNumber(w), format, 0));
    return {};
  }

  // Every query against its rule; those that look from the week being
  // planned with it at today's week and about the window, where the summary
  // page moves it.
  QString Mismatch() {
    // Keys must be noted first, so keys added by the last change are asked too.
    NoteKeys();
    const Rules rule{*doc, doc->todayWeek};
    // All three checks run before the loop; the first non-empty report wins.
    for (const QString &found : {DateMismatch(), CongregationMismatch(rule), BoundedMismatch(rule)})
      if (!found.isEmpty())
        return found;
    const int first = doc->windowFirst;
    QString failure;
    // Every planned week is checked, but only the first failure is kept, with its week in front.
    for (int week : {doc->todayWeek, first + 1, doc->todayWeek - 60, first + 985}) {
      const Rules planned{*doc, week};
      for (const QString &found : {TalkMismatch(planned), SpeakerMismatch(planned)})
        if (failure.isEmpty() && !found.isEmpty())
          failure = QStringLiteral("planned week %1: ").arg(week) + found;
    }
    return failure;
  }

  // A week index in the window whose week satisfies the test.
  int FindWeek(const std::function<bool(const WeekRecord &)> &test) const {
    // Starts at windowFirst + 1, so the window's first week is never picked; returns -1 when no
    // week fits.
    for (int i = doc->windowFirst + 1; i < doc->windowFirst + CWeekTable::WindowWeeks; ++i)
      if (test(doc->GetWeek(CQrDoc::OfIndex(i))))
        return i;
    return -1;
  }

  // A brother who gave a local talk and went out in the window.
  int BusyBrother() const {
    // Returns the first speaker, in index order, with a local talk counted from today's week, or
    // -1 if there is none.
    for (int i = 0; i < doc->Speakers().Count(); ++i) {
      const std::uint16_t key = doc->Speakers().Entry(i).key;
      if (doc->CountWeeksOfSpeaker(key, doc->TodayWeek()) > 0)
        return i;
    }
    return -1;
  }

  void StoreWeeks() {
    const int console = doc->todayWeek;
    // Talk 45 today, given by the fourth brother in the index and tagged with his congregation.
    WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(console));
    week.talkNumber = 45;
    week.speakerKey = doc->Speakers().Entry(3).key;
    week.speakerCongregationKey = doc->Speakers().Entry(3).congregationKey;
    QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(console)));
    // A damaged number, and a brother named twice among the outgoing.
    week = doc->GetWeek(CQrDoc::OfIndex(console - 5));
    // 300 is outside 1..256, and the same key fills the first two outgoing slots.
    week.talkNumber = 300;
    week.outSpeakerKeys[0] = week.outSpeakerKeys[1] = doc->Speakers().Entry(7).key;
    QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(console - 5)));
    // The window's first week, which most questions never look at.
    week = doc->GetWeek(doc->Weeks().FirstWeek());
    week.talkNumber = 12;
    week.speakerKey = doc->Speakers().Entry(5).key;
    week.speakerCongregationKey = doc->Congregations().Entries()[2].key;
    QVERIFY(doc->StoreWeek(week, doc->Weeks().FirstWeek()));
    // FindWeek starts after the window's first week, so the week just stored there is not the one
    // cleared.
    const int taken = FindWeek([](const WeekRecord &w) { return w.talkNumber != 0; });
    QVERIFY(taken > 0);
    week = WeekRecord{};
    QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(taken)));
  }

  void AddBrother() {
    // Key 0 lets AddSpeaker choose the key, which must not be 0.
    SpeakerRecord rec = Brother(0, QStringLiteral("Yeni"), QStringLiteral("Birader"),
                                doc->Congregations().Entries()[1].key);
    rec.talks.Set(5, true);
    rec.talks.Set(201, true);
    const std::uint16_t key = doc->AddSpeaker(rec, SpeakerExtraRecord{});
    QVERIFY(key != 0);
    // Sorting moves index positions, and the queries must follow.
    doc->SortSpeakers();
    WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(doc->todayWeek + 3));
    week.speakerKey = key;
    week.talkNumber = 5;
    week.speakerCongregationKey = rec.congregationKey;
    // The same brother holds the local talk and the last of the six outgoing slots in one week.
    week.outSpeakerKeys[5] = key;
    QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(doc->todayWeek + 3)));
  }

  void ChangeTalks() {
    const int i = BusyBrother();
    SpeakerRecord rec;
    QVERIFY(doc->Speakers().ReadSpeaker(i, rec) != 0);
    // The busy brother's talks become talk 99 alone, so counts for his old talks must drop.
    rec.talks = TalkSet{};
    rec.talks.Set(99, true);
    QVERIFY(doc->UpdateSpeaker(i, rec, SpeakerExtraRecord{}));
  }

  void MoveBrother() {
    const int i = BusyBrother();
    const std::uint16_t to = doc->Congregations().Entries()[4].key;
    // He must not already belong there, or the move would change nothing.
    QVERIFY(doc->Speakers().Entry(i).congregationKey != to);
    QVERIFY(doc->MoveSpeaker(i, to, false));
  }

  void DeleteBrother() {
    const int i = BusyBrother();
    QVERIFY(doc->DeleteSpeaker(i));
    // And one who went out.
    const int out = FindWeek([](const WeekRecord &w) { return w.outSpeakerKeys[0] != 0; });
    QVERIFY(out > 0);
    QVERIFY(doc->DeleteSpeaker(
        doc->Speakers().SpeakerIndexOfKey(doc->GetWeek(CQrDoc::OfIndex(out)).outSpeakerKeys[0])));
  }

  void DeleteCongregation() {
    const int week = FindWeek([](const WeekRecord &w) { return w.speakerCongregationKey != 0; });
    QVERIFY(week > 0);
    const std::uint16_t key = doc->GetWeek(CQrDoc::OfIndex(week)).speakerCongregationKey;
    // FindCongregationByKey is one-based, hence the - 1.
    QVERIFY(doc->DeleteCongregation(doc->Congregations().FindCongregationByKey(key) - 1));
  }

  // What the events page does when an assembly takes a week.
  void CancelForEvent() {
    const int i =
        FindWeek([](const WeekRecord &w) { return w.talkNumber != 0 && w.speakerKey != 0; });
    QVERIFY(i > 0);
    std::uint16_t flags = 1u << WeekFlag::Assembly;
    // The assembly flag must lead EventCancellations and ApplyCancellations to clear the week's
    // talk.
    QVERIFY(doc->EventCancellations(CQrDoc::OfIndex(i), flags));
    doc->ApplyCancellations(CQrDoc::OfIndex(i), flags);
    QCOMPARE(doc->GetWeek(CQrDoc::OfIndex(i)).talkNumber, std::uint16_t(0));
  }

  // The console's Cancel: what was changed in memory goes, history.dat
  // comes back.
  void ConsoleCancel() {
    // Saving first makes history.dat hold the current weeks, so the reload can be told apart from
    // the 26 weeks edited after it.
    QVERIFY(doc->SaveWeeks());
    for (int i = doc->todayWeek; i < doc->todayWeek + 26; ++i) {
      WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(i));
      week.talkNumber = 77;
      week.speakerKey = doc->Speakers().Entry(0).key;
      week.speakerCongregationKey = doc->Congregations().Entries()[0].key;
      week.outSpeakerKeys[0] = doc->Speakers().Entry(1).key;
      QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(i)));
    }
    doc->ReloadSchedule();
  }

  void ChangeDateOptions() {
    doc->settings.altDateFormat = !doc->settings.altDateFormat;
    doc->settings.serviceYear = !doc->settings.serviceYear;
    // Moves the meeting day three places round the week: 5 becomes 1.
    doc->ourMeetingDayOdd = std::uint8_t((doc->ourMeetingDayOdd + 3) % 7);
  }

private slots:
  void initTestCase() {
    QString error;
    QVERIFY2(WriteSampleData(SampleParameters::Demo(), dir.path(), Today, 11, &error) ==
                 SampleResult::Written,
             qPrintable(error));
    DocumentSetup setup;
    setup.today = Today;
    setup.dataDirectory = dir.path();
    setup.settingsPath = QDir(dir.path()).filePath(QStringLiteral("quoril.INI"));
    setup.prompter = &prompter;
    doc = std::make_unique<CQrDoc>(setup);
    // More than 100 brothers, so fixed positions such as Entry(7) exist.
    QVERIFY(doc->Speakers().Count() > 100);
  }

  // The steps build on each other, in this order.
  void answersFollowTheRulesAfterEachChange_data() {
    QTest::addColumn<int>("step");
    const char *steps[] = {
        "as loaded",      "store weeks",         "add a brother",         "change his talks",
        "move a brother", "delete brothers",     "delete a congregation", "event cancels a week",
        "console cancel", "restore reloads all", "date options"};
    for (int s = 0; s < int(std::size(steps)); ++s)
      QTest::newRow(steps[s]) << s;
  }

  void answersFollowTheRulesAfterEachChange() {
    QFETCH(int, step);
    // The changes follow the data rows in order; row 9 rebuilds everything with ReloadAll.
    const std::function<void()> changes[] = {
        [] {},
        [this] { StoreWeeks(); },
        [this] { AddBrother(); },
        [this] { ChangeTalks(); },
        [this] { MoveBrother(); },
        [this] { DeleteBrother(); },
        [this] { DeleteCongregation(); },
        [this] { CancelForEvent(); },
        [this] { ConsoleCancel(); },
        [this] { doc->ReloadAll(); },
        [this] { ChangeDateOptions(); },
    };
    changes[step]();
    const QString failure = Mismatch();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(prompter.AllAnswered());
  }

  // Damaged weeks name numbers no talk carries: no text, never held.
  void numbersAboveTheTalkTableAreNoTalk() {
    // Runs after the data-driven rows on the already-changed document. 0 and numbers above 256
    // have no text; 240 gives "S-40", which is 240 - 200.
    for (int talk : {0, 257, 258, 300, 65535})
      QCOMPARE(doc->TalkNumberText(talk), QString());
    QCOMPARE(doc->TalkNumberText(45), QStringLiteral("45"));
    QCOMPARE(doc->TalkNumberText(240), QStringLiteral("S-40"));
    QCOMPARE(doc->TalkNumberText(256), QStringLiteral("S-56"));
    WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(doc->todayWeek));
    // 257 is stored as a week's talk, yet no query may count it as held.
    week.talkNumber = 257;
    QVERIFY(doc->StoreWeek(week, CQrDoc::OfIndex(doc->todayWeek)));
    QVERIFY(doc->LastWeekOfTalk(257, doc->TodayWeek()).IsNone());
    QVERIFY(!doc->TalkUsedSince(257, 52, doc->TodayWeek()));
  }
};

} // namespace

QUORIL_TEST_GUILESS_MAIN(TestWeekQueries)
#include "test_week_queries.moc"
