#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/BrotherDutiesReport.h"
#include "reports/ExchangeListReport.h"
#include "reports/OutgoingSpeakersReport.h"
#include "reports/PagePainter.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QTest>

using namespace PlanningData;

namespace {

const QDate Today(2024, 6, 12);
constexpr int Dpi = 100;
const QString NothingToShow = QStringLiteral("Bu listede gösterilecek kayıt yok.");
const QString More = QStringLiteral("…");

int Record(CReport &report, RecordingDevice &device) { return RecordReport(report, device, Today); }

bool AllOnTheirPages(const RecordingDevice &device) {
  for (const RecordingDevice::Text &t : device.texts)
    if (t.at.y() <= 0 || t.at.y() > 11 * Dpi - Dpi / 4)
      return false;
  return true;
}

// The one text on the page that reads so.
const RecordingDevice::Text &One(const RecordingDevice &device, const QString &text) {
  const auto found = device.Find(text);
  if (found.size() != 1)
    qFatal("\"%s\" found %d times", qPrintable(text), int(found.size()));
  return *found[0];
}

// Texts standing on the baseline of another.
QStringList OnLineOf(const RecordingDevice &device, const RecordingDevice::Text &of) {
  QStringList line;
  for (const RecordingDevice::Text &t : device.texts)
    if (t.page == of.page && qAbs(t.at.y() - of.at.y()) < 0.5)
      line << t.text;
  return line;
}

std::uint16_t AddHall(CQrDoc &doc, const QString &name, std::uint8_t day, const QString &time) {
  CongregationRecord rec{};
  RecordText::Write(rec.name, name);
  RecordText::Write(rec.meetingTimeOdd, time);
  RecordText::Write(rec.meetingTimeEven, time);
  rec.meetingDayOdd = rec.meetingDayEven = day;
  const std::uint16_t key = doc.Congregations().AddCongregation(rec);
  doc.Congregations().SortCongregations();
  return key;
}

// Ours is Merkez (Sunday, 10:00) with Ali and Can; Veli is from Bornova,
// whose meeting day the test chooses.
struct Exchange {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t merkez = 0, bornova = 0, ali = 0, can = 0, veli = 0;
  int c = 0; // the week after today's

  explicit Exchange(std::uint8_t bornovaDay = 0) {
    doc = &t.Open(Today);
    doc->ReadFonts(false);
    merkez = AddHall(*doc, QStringLiteral("Merkez"), 0, QStringLiteral("10:00"));
    bornova = AddHall(*doc, QStringLiteral("Bornova"), bornovaDay, QStringLiteral("18:30"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), merkez, {3});
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Yılmaz"), merkez, {5});
    veli = AddBrother(*doc, QStringLiteral("Veli"), QStringLiteral("Demir"), bornova, {12});
    doc->WriteOurCongregation(merkez);
    c = doc->todayWeek;
  }
};

} // namespace

class DutyListsTest : public QObject {
  Q_OBJECT
private slots:
  // Their speaker coming and ours going in one week stand on two lines;
  // the second carries a date only when their meeting day is set.
  void exchangeWeekOnTwoLines_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("dated");
    QTest::newRow("their day not set") << 0 << false;
    QTest::newRow("they meet on Wednesday") << 3 << true;
  }
  void exchangeWeekOnTwoLines() {
    QFETCH(int, day);
    QFETCH(bool, dated);
    Exchange x{std::uint8_t(day)};
    SetLocalTalk(*x.doc, x.c, x.veli, 12, x.bornova);
    SetOutgoing(*x.doc, x.c, 0, x.ali, 3, x.bornova);
    CExchangeListReport report(*x.doc, x.bornova);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(Record(report, device), 1);
    const auto &veli = One(device, QStringLiteral("Veli Demir"));
    const auto &ali = One(device, QStringLiteral("Ali Kaya"));
    QCOMPARE(ali.at.y() - veli.at.y(), qreal(Dpi / 4));
    QCOMPARE(OnLineOf(device, veli),
             QStringList({x.doc->WeekDateText(WeekNumber(x.c + 1), DateFormat::ShortMonthDayYear),
                          "Veli Demir", "Konuşma 12", "Yer: Merkez"}));
    QStringList second{"Ali Kaya", "Konuşma 3", "Yer: Bornova"};
    if (dated)
      second.prepend(x.doc->FormatWeek(WeekNumber(x.c + 1), DateFormat::ShortMonthDayYear, day));
    QCOMPARE(OnLineOf(device, ali), second);
    QVERIFY(device.Find(More).empty());
    QCOMPARE(device.Find(QStringLiteral("Bornova - Merkez Görevler")).size(), 1u);
  }

  // Only ours going to them: their hall's time heads the page, ours does
  // not; a congregation without any exchange gives a page that says so.
  void exchangeInOneDirection() {
    Exchange x;
    SetOutgoing(*x.doc, x.c + 3, 1, x.ali, 3, x.bornova);
    CExchangeListReport report(*x.doc, x.bornova);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QCOMPARE(report.ExchangeWeeks().size(), 1u);
    QCOMPARE(device.Find(QStringLiteral("Bornova - 18:30")).size(), 1u);
    QVERIFY(device.Find(QStringLiteral("Merkez - 10:00")).empty());
    QCOMPARE(OnLineOf(device, One(device, QStringLiteral("Ali Kaya"))).first(),
             x.doc->FormatWeek(WeekNumber(x.c + 4), DateFormat::ShortMonthDayYear, 7));

    const std::uint16_t izmir = AddHall(*x.doc, QStringLiteral("İzmir"), 0, QString());
    CExchangeListReport none(*x.doc, izmir);
    RecordingDevice empty(Dpi, Dpi);
    Record(none, empty);
    QCOMPARE(empty.Find(NothingToShow).size(), 1u);
  }

  // Twenty weeks fill the ten inches; the list then ends with "…" above
  // the page's bottom, the weeks shown being the first ones.
  void exchangeCutAtTheBottom() {
    Exchange x;
    for (int i = 0; i < 30; ++i)
      SetOutgoing(*x.doc, x.c + i, 0, x.ali, 3, x.bornova);
    CExchangeListReport report(*x.doc, x.bornova);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    const auto rows = device.Find(QStringLiteral("Ali Kaya"));
    QVERIFY(rows.size() >= 15 && rows.size() < 20);
    const auto &more = One(device, More);
    QVERIFY(more.at.y() > rows.back()->at.y());
    QVERIFY(AllOnTheirPages(device));
    QCOMPARE(device.Find(x.doc->FormatWeek(WeekNumber(x.c + 1), DateFormat::ShortMonthDayYear, 7))
                 .size(),
             1u);
  }

  // Chairman and reader in one week share a line; a talk elsewhere in the
  // same week takes the next.
  void brotherDutiesOfAWeek() {
    Exchange x;
    WeekRecord week = x.doc->GetWeek(CQrDoc::OfIndex(x.c - 1));
    week.chairmanKey = week.readerKey = x.can;
    x.doc->StoreWeek(week, CQrDoc::OfIndex(x.c - 1));
    SetOutgoing(*x.doc, x.c - 1, 2, x.can, 5, x.bornova);
    SetLocalTalk(*x.doc, x.c + 2, x.can, 5, x.merkez);
    CBrotherDutiesReport report(*x.doc, x.can);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QCOMPARE(report.DutyWeeks().size(), 2u);
    const auto &chairman = One(device, LoadText(TextId::Chairman));
    QCOMPARE(OnLineOf(device, chairman),
             QStringList({x.doc->WeekDateText(WeekNumber(x.c), DateFormat::ShortMonthDayYear),
                          LoadText(TextId::Chairman), LoadText(TextId::Reader)}));
    const auto &away = One(device, QStringLiteral("Yer: Bornova"));
    QCOMPARE(away.at.y() - chairman.at.y(), qreal(Dpi / 5));
    QCOMPARE(OnLineOf(device, away),
             QStringList({x.doc->FormatWeek(WeekNumber(x.c), DateFormat::ShortMonthDayYear, 7),
                          "( 18:30 )", "Konuşma 5", "Yer: Bornova"}));
    QCOMPARE(OnLineOf(device, One(device, QStringLiteral("Yer: Merkez"))).size(), 3);
    QCOMPARE(device.Find(QStringLiteral("Can Yılmaz -  Görevler")).size(), 1u);
  }

  // Key 0 is an empty place, never a brother: nothing is listed although
  // every week has empty places.
  void noBrotherNoDuties() {
    Exchange x;
    SetOutgoing(*x.doc, x.c, 0, x.ali, 3, x.bornova);
    CBrotherDutiesReport report(*x.doc, 0);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QVERIFY(report.DutyWeeks().empty());
    QCOMPARE(device.Find(NothingToShow).size(), 1u);
    QVERIFY(device.Find(LoadText(TextId::Chairman)).empty());
  }

  // 22 weeks at most, and a 23rd is said to be there.
  void brotherDutiesStopAt22_data() {
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("more");
    QTest::newRow("22") << 22 << 22 << false;
    QTest::newRow("30") << 30 << 22 << true;
  }
  void brotherDutiesStopAt22() {
    QFETCH(int, weeks);
    QFETCH(int, shown);
    QFETCH(bool, more);
    Exchange x;
    for (int i = 0; i < weeks; ++i) {
      WeekRecord week = x.doc->GetWeek(CQrDoc::OfIndex(x.c + i));
      week.chairmanKey = x.can;
      x.doc->StoreWeek(week, CQrDoc::OfIndex(x.c + i));
    }
    CBrotherDutiesReport report(*x.doc, x.can);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QCOMPARE(int(device.Find(LoadText(TextId::Chairman)).size()), shown);
    QCOMPARE(device.Find(More).size(), more ? 1u : 0u);
    QVERIFY(AllOnTheirPages(device));
  }

  // The pages are counted over the weeks listed, by the rule that lists
  // them: from the week of today, slots with brother, host and talk.
  // Nineteen rows make a second page; an unknown brother prints empty.
  void outgoingSpeakersPages() {
    Exchange x;
    SetOutgoing(*x.doc, x.c - 2, 0, x.ali, 3, x.bornova); // before the list
    SetOutgoing(*x.doc, x.c - 1, 0, x.ali, 3, x.bornova);
    SetOutgoing(*x.doc, x.c - 1, 1, x.can, 0, x.bornova); // no talk
    SetOutgoing(*x.doc, x.c - 1, 2, x.can, 5, 0);         // no host
    for (int i = 0; i < 16; ++i)
      SetOutgoing(*x.doc, x.c + 2 * i, 3, x.can, 5, x.bornova);
    SetOutgoing(*x.doc, x.c + 40, 5, 999, 7, x.bornova);
    SetOutgoing(*x.doc, x.c + 53, 0, x.ali, 3, x.bornova); // the last week listed
    SetOutgoing(*x.doc, x.c + 54, 0, x.ali, 3, x.bornova);
    COutgoingSpeakersReport report(*x.doc);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(Record(report, device), 2);
    QCOMPARE(report.Rows().size(), 19u);
    std::vector<int> perPage(2, 0);
    for (const RecordingDevice::Text &t : device.texts)
      if (t.text.startsWith(QStringLiteral("Konuşma ")))
        ++perPage[std::size_t(t.page)];
    QCOMPARE(perPage, (std::vector<int>{18, 1}));
    QCOMPARE(device.Find(QStringLiteral("Ali Kaya")).size(), 2u);
    QCOMPARE(device.Find(QStringLiteral("Can Yılmaz")).size(), 16u);
    const auto &unknown = One(device, QStringLiteral("Konuşma 7"));
    QCOMPARE(OnLineOf(device, unknown).size(), 3); // date, talk, host
    QCOMPARE(One(device, x.doc->FormatWeek(WeekNumber(x.c), DateFormat::ShortMonthDayYear, 7)).page,
             0);
    QCOMPARE(
        One(device, x.doc->FormatWeek(WeekNumber(x.c + 54), DateFormat::ShortMonthDayYear, 7)).page,
        1);
    QCOMPARE(device.Find(LoadText(TextId::OutgoingSpeakers)).size(), 2u); // the title on each page
    QVERIFY(AllOnTheirPages(device));
  }

  // The host's meeting time below the row, with its weekday when it is not
  // ours.
  void outgoingMeetingLine() {
    Exchange x(3);
    SetOutgoing(*x.doc, x.c, 0, x.ali, 3, x.bornova);
    COutgoingSpeakersReport report(*x.doc);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    const auto &time = One(device, QStringLiteral("18:30 - ") + LoadText(TextId::Wednesday));
    QCOMPARE(time.at.y() - One(device, QStringLiteral("Ali Kaya")).at.y(),
             qreal(Dpi / 4 - Dpi / 4 / 8));
  }
};

QUORIL_TEST_MAIN(DutyListsTest)
#include "test_duty_lists.moc"
