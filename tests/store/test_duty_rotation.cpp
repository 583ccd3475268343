/*
 * Checks how CDutyRotation picks a chairman, reader or host for a week, and how WeekStatus::Of
 * grades a week. Each case builds a fresh Rota and runs a setup that edits weeks through GetWeek
 * and StoreWeek or marks availability and events on the document. It then asks for the answer. The
 * rotation needs no rebuild between edits: lastTurnFollowsEdits queries one instance across
 * several changes.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "store/DutyRotation.h"
#include "store/WeekStatus.h"

#include <QTest>

#include <functional>

using namespace PlanningData;

namespace {

// Status bit given to Ada alone. The first chooser case expects her to be skipped, although she
// holds the Chairman role and comes first in the list.
constexpr std::uint8_t SuspendedStatus = 1 << 5;

// Our congregation with five chairmen in list order Ada (suspended), Ali,
// Can, Ege, Nur; Can and Nur also read. w is a week ten weeks ahead.
struct Rota {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ours = 0, ada = 0, ali = 0, can = 0, ege = 0, nur = 0;
  // Set to todayWeek + 9, so Chair(9, ...) reaches back exactly to today's week and smaller
  // offsets fall between today and w.
  int w = 0;

  Rota() {
    doc = &t.Open();
    ours = AddCongregation(*doc, QStringLiteral("Ova"));
    ada =
        AddBrother(*doc, QStringLiteral("Ada"), QStringLiteral("Aslan"), ours, {}, SuspendedStatus);
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Bal"), ours);
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Cem"), ours);
    ege = AddBrother(*doc, QStringLiteral("Ege"), QStringLiteral("Dal"), ours);
    nur = AddBrother(*doc, QStringLiteral("Nur"), QStringLiteral("Eren"), ours);
    doc->WriteOurCongregation(ours);
    CLocalSpeakerList &locals = doc->LocalSpeakers();
    for (std::uint16_t key : {ada, ali, can, ege, nur})
      locals.SetRole(locals.LocalSpeakerPosition(key) - 1, LocalRole::Chairman, true);
    for (std::uint16_t key : {can, nur})
      locals.SetRole(locals.LocalSpeakerPosition(key) - 1, LocalRole::Reader, true);
    w = doc->todayWeek + 9;
  }
  // Reads the week, replaces one field through the member pointer and stores the whole record
  // back, so Set(w, &WeekRecord::readerKey, ali) changes only the reader of w.
  void Set(int weekIndex, std::uint16_t WeekRecord::*field, std::uint16_t key) {
    WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(weekIndex));
    week.*field = key;
    doc->StoreWeek(week, CQrDoc::OfIndex(weekIndex));
  }
  // A negative weeksBefore puts the turn after w: Chair(-1, ali) writes week w + 1.
  void Chair(int weeksBefore, std::uint16_t key) {
    Set(w - weeksBefore, &WeekRecord::chairmanKey, key);
  }
  std::uint16_t Host(const QString &name) {
    HostRecord rec{};
    RecordText::Write(rec.name, name);
    return doc->Hosts().AddHost(rec);
  }
};

} // namespace

class DutyRotationTest : public QObject {
  Q_OBJECT
private slots:
  void autoChooseBrother() {
    // The winner is named by a Rota member pointer because the keys exist only once each case's
    // Rota is built.
    struct Case {
      const char *name;
      std::function<void(Rota &)> setUp;
      WeekDuty duty;
      std::uint16_t Rota::*expected; // null: nobody
    };
    const Case cases[] = {
        {"nobody served: the first eligible, the suspended skipped", [](Rota &) {},
         WeekDuty::Chairman, &Rota::ali},
        {"the earliest last turn wins, whatever the list order",
         [](Rota &r) {
           // The comma operator runs these left to right, giving turns Ali w-1, Nur w-2, Can w-3,
           // Ege w-5. Ege's turn lies furthest back, so he wins although Ali is listed first.
           r.Chair(1, r.ali), r.Chair(5, r.ege), r.Chair(3, r.can), r.Chair(2, r.nur);
         },
         WeekDuty::Chairman, &Rota::ege},
        {"one who never served wins over all who did",
         [](Rota &r) { r.Chair(1, r.ali), r.Chair(9, r.can), r.Chair(2, r.nur); },
         WeekDuty::Chairman, &Rota::ege},
        {"turns after the week do not count",
         [](Rota &r) {
           // Ali's only turn is w+1, after the week asked about, so he counts as never having
           // served and beats Can, Ege and Nur.
           r.Chair(-1, r.ali), r.Chair(4, r.can), r.Chair(3, r.ege), r.Chair(2, r.nur);
         },
         WeekDuty::Chairman, &Rota::ali},
        {"the local speaker is excluded",
         [](Rota &r) { SetLocalTalk(*r.doc, r.w, r.ali, 3, r.ours); }, WeekDuty::Chairman,
         &Rota::can},
        {"an outgoing speaker is excluded",
         [](Rota &r) { SetOutgoing(*r.doc, r.w, 0, r.ali, 3, r.ours); }, WeekDuty::Chairman,
         &Rota::can},
        {"the reader is excluded from the chair",
         [](Rota &r) { r.Set(r.w, &WeekRecord::readerKey, r.ali); }, WeekDuty::Chairman,
         &Rota::can},
        {"the chairman is excluded from reading",
         [](Rota &r) { r.Set(r.w, &WeekRecord::chairmanKey, r.can); }, WeekDuty::Reader,
         &Rota::nur},
        {"being the host does not exclude",
         [](Rota &r) { r.Set(r.w, &WeekRecord::hostKey, r.ali); }, WeekDuty::Chairman, &Rota::ali},
        {"the unavailable are excluded",
         [](Rota &r) { r.doc->AddUnavailable(r.ali, CQrDoc::OfIndex(r.w)); }, WeekDuty::Chairman,
         &Rota::can},
        {"only brothers with the role", [](Rota &) {}, WeekDuty::Reader, &Rota::can},
        {"nobody eligible gives nobody",
         [](Rota &r) {
           // Can and Nur are the only readers, so with both away no candidate remains and the
           // result is 0.
           for (std::uint16_t key : {r.can, r.nur})
             r.doc->AddUnavailable(key, CQrDoc::OfIndex(r.w));
         },
         WeekDuty::Reader, nullptr},
        {"an assembly has no chairman",
         [](Rota &r) { r.doc->Weeks().MarkEvent(CQrDoc::OfIndex(r.w), 1u << WeekFlag::Assembly); },
         WeekDuty::Chairman, nullptr},
        {"an overseer's week without the keep bit has none",
         [](Rota &r) {
           r.doc->Weeks().MarkEvent(CQrDoc::OfIndex(r.w), 1u << WeekFlag::OverseerVisit);
         },
         WeekDuty::Chairman, nullptr},
        {"an overseer's week keeping the chairman has one",
         [](Rota &r) {
           r.doc->Weeks().MarkEvent(CQrDoc::OfIndex(r.w),
                                    1u << WeekFlag::OverseerVisit | 1u << WeekFlag::KeepChairman);
         },
         WeekDuty::Chairman, &Rota::ali},
    };
    for (const Case &c : cases) {
      Rota r;
      c.setUp(r);
      // Resolved in this case's Rota; a null pointer means nobody and is compared as key 0.
      const std::uint16_t expected = c.expected ? r.*(c.expected) : 0;
      const std::uint16_t got =
          CDutyRotation(*r.doc).AutoChooseBrother(CQrDoc::OfIndex(r.w), c.duty);
      // The first arg fills %1 to %3 with the case name, the chosen name and the expected name;
      // the second fills %4 with the chosen key.
      QVERIFY2(got == expected, qPrintable(QStringLiteral("%1: %2 (%4) instead of %3")
                                               .arg(QString::fromUtf8(c.name),
                                                    r.doc->Speakers().SpeakerNameByKey(got, 0),
                                                    r.doc->Speakers().SpeakerNameByKey(expected, 0))
                                               .arg(got)));
    }
  }

  void autoChooseHost() {
    Rota r;
    const CDutyRotation rotation(*r.doc);
    QCOMPARE(rotation.AutoChooseHost(CQrDoc::OfIndex(r.w)), 0);
    r.Host(QStringLiteral("~Ayşe"));
    QCOMPARE(rotation.AutoChooseHost(CQrDoc::OfIndex(r.w)), 0); // every host marked
    const std::uint16_t berk = r.Host(QStringLiteral("Berk"));
    const std::uint16_t cem = r.Host(QStringLiteral("Cem"));
    QCOMPARE(rotation.AutoChooseHost(CQrDoc::OfIndex(r.w)), berk);
    r.Set(r.w - 1, &WeekRecord::hostKey, berk);
    QCOMPARE(rotation.AutoChooseHost(CQrDoc::OfIndex(r.w)), cem);
    // Berk hosted at w-1 and Cem now hosts at w-3, which is earlier, so Cem stays the choice, as
    // he was before when he had never hosted.
    r.Set(r.w - 3, &WeekRecord::hostKey, cem);
    QCOMPARE(rotation.AutoChooseHost(CQrDoc::OfIndex(r.w)), cem);
    // Removing a host from the table takes him off the weeks and the index.
    r.doc->Weeks().ClearHostKey(cem);
    QVERIFY(rotation.LastTurn(cem, WeekDuty::Host, CQrDoc::OfIndex(r.w)).IsNone());
  }

  // The index follows every change of a week: a turn replaced or cleared
  // is no longer found.
  void lastTurnFollowsEdits() {
    Rota r;
    const CDutyRotation rotation(*r.doc);
    r.Chair(4, r.ali);
    // Chair(4, ...) writes the week at index w-4, which Number() reports as w-3, one past the
    // index; the checks below use the same shift.
    QCOMPARE(rotation.LastTurn(r.ali, WeekDuty::Chairman, CQrDoc::OfIndex(r.w)).Number(),
             int(r.w - 3));
    r.Chair(2, r.ali);
    QCOMPARE(rotation.LastTurn(r.ali, WeekDuty::Chairman, CQrDoc::OfIndex(r.w)).Number(),
             int(r.w - 1));
    r.Chair(2, r.can);
    // Can replaces Ali at index w-2, so Ali's last turn falls back to index w-4, reported as w-3.
    QCOMPARE(rotation.LastTurn(r.ali, WeekDuty::Chairman, CQrDoc::OfIndex(r.w)).Number(),
             int(r.w - 3));
    QVERIFY(rotation.LastTurn(r.ali, WeekDuty::Reader, CQrDoc::OfIndex(r.w)).IsNone());
    r.doc->Weeks().ClearSpeakerKey(r.ali);
    QVERIFY(rotation.LastTurn(r.ali, WeekDuty::Chairman, CQrDoc::OfIndex(r.w)).IsNone());
  }

  // One week per rule, in the order the rules are tried.
  void weekStatus() {
    struct Case {
      const char *name;
      std::function<void(Rota &, WeekRecord &)> setUp;
      int expected;
    };
    // Sets no reader, host or confirmation, so on its own this grades Unconfirmed; the other cases
    // each add one thing to it.
    const auto complete = [](Rota &r, WeekRecord &week) {
      week.talkNumber = 3;
      week.speakerKey = r.ali;
      week.speakerCongregationKey = r.ours;
      week.chairmanKey = r.can;
    };
    const Case cases[] = {
        {"assembly", [](Rota &, WeekRecord &w) { w.flags = 1u << WeekFlag::Assembly; },
         WeekStatus::Complete},
        {"other event with a brother out",
         [](Rota &r, WeekRecord &w) {
           w.flags = 1u << WeekFlag::OtherEvent;
           w.outSpeakerKeys[0] = r.ege;
         },
         WeekStatus::Conflict},
        {"empty", [](Rota &, WeekRecord &) {}, WeekStatus::None},
        {"local speaker away",
         [](Rota &r, WeekRecord &w) {
           w.speakerKey = r.ali;
           r.doc->AddUnavailable(r.ali, CQrDoc::OfIndex(r.w));
         },
         WeekStatus::Unavailable},
        {"local speaker also chairs",
         [](Rota &r, WeekRecord &w) { w.speakerKey = w.chairmanKey = r.ali; },
         WeekStatus::Conflict},
        {"outgoing brother away",
         [](Rota &r, WeekRecord &w) {
           w.outSpeakerKeys[0] = r.nur;
           r.doc->AddUnavailable(r.nur, CQrDoc::OfIndex(r.w));
         },
         WeekStatus::Unavailable},
        {"second outgoing brother reads",
         [](Rota &r, WeekRecord &w) {
           w.outSpeakerKeys[0] = r.ege;
           w.outSpeakerKeys[1] = w.readerKey = r.nur;
         },
         WeekStatus::Conflict},
        {"outgoing brother without a talk",
         [](Rota &r, WeekRecord &w) {
           w.outSpeakerKeys[0] = r.ege;
           w.outCongregationKeys[0] = r.ours;
         },
         WeekStatus::OutgoingGap},
        {"complete, confirmed",
         [complete](Rota &r, WeekRecord &w) {
           complete(r, w);
           w.confirmedWeek = 1;
         },
         WeekStatus::Complete},
        {"complete, not confirmed", complete, WeekStatus::Unconfirmed},
        {"complete but the reader is missing",
         [complete](Rota &r, WeekRecord &w) {
           complete(r, w);
           // The missing reader now counts, and Incomplete outranks the Unconfirmed that the same
           // week gets otherwise.
           r.doc->settings.assignReaders = true;
         },
         WeekStatus::Incomplete},
        {"overseer's week keeping a missing chairman",
         [](Rota &, WeekRecord &w) {
           w.flags = 1u << WeekFlag::OverseerVisit | 1u << WeekFlag::KeepChairman;
         },
         WeekStatus::Incomplete},
        {"overseer's week, hosts not scheduled",
         [](Rota &r, WeekRecord &w) {
           // KeepHost is set with hostKey 0 and the week still grades Complete. The case before,
           // which lacks the kept chairman, grades Incomplete.
           w.flags = 1u << WeekFlag::OverseerVisit | 1u << WeekFlag::KeepChairman |
                     1u << WeekFlag::KeepHost;
           w.chairmanKey = r.ali;
         },
         WeekStatus::Complete},
        {"a chairman alone", [](Rota &r, WeekRecord &w) { w.chairmanKey = r.ali; },
         WeekStatus::Incomplete},
    };
    for (const Case &c : cases) {
      Rota r;
      // The edited copy is stored before grading because WeekStatus::Of reads the week from the
      // document.
      WeekRecord week = r.doc->GetWeek(CQrDoc::OfIndex(r.w));
      c.setUp(r, week);
      r.doc->StoreWeek(week, CQrDoc::OfIndex(r.w));
      QVERIFY2(WeekStatus::Of(*r.doc, CQrDoc::OfIndex(r.w)) == c.expected, c.name);
    }
  }
};

QUORIL_TEST_GUILESS_MAIN(DutyRotationTest)
#include "test_duty_rotation.moc"
