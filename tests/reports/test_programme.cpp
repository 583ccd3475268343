#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/DeviceFonts.h"
#include "reports/PagePainter.h"
#include "reports/ProgrammePagination.h"
#include "reports/ProgrammeReport.h"
#include "reports/ReportOutput.h"
#include "store/RecordText.h"

#include <QFontMetrics>
#include <QTest>

using namespace PlanningData;

namespace {

const QDate Today(2024, 6, 12);

CQrDoc &OpenWithFonts(TestDocument &t) {
  CQrDoc &doc = t.Open(Today);
  doc.ReadFonts(false);
  return doc;
}

// Paginates the report for the recorder and paints every page onto it.
int Record(CReport &report, RecordingDevice &device,
           ReportDevice::Target target = ReportDevice::Target::Screen) {
  return RecordReport(report, device, Today, target);
}

struct Congregations {
  std::uint16_t near = 0, far = 0;
};

Congregations AddCongregations(CQrDoc &doc) {
  Congregations c;
  c.near = AddCongregation(doc, QStringLiteral("Yakın Cemaat"));
  CongregationRecord far{};
  RecordText::Write(far.name, QStringLiteral("Uzak Cemaat"));
  RecordText::Write(far.meetingTimeOdd, QStringLiteral("18:30"));
  RecordText::Write(far.meetingTimeEven, QStringLiteral("18:30"));
  far.meetingDayOdd = far.meetingDayEven = 3; // Wednesday; ours is Sunday
  c.far = doc.Congregations().AddCongregation(far);
  doc.Congregations().SortCongregations();
  return c;
}

// A year from the current week: a visiting speaker each week and five
// brothers out each week.
std::vector<std::uint16_t> FillYear(CQrDoc &doc, int first, const Congregations &c) {
  std::vector<std::uint16_t> visitors;
  std::vector<std::uint16_t> ours;
  for (int b = 0; b < 5; ++b)
    ours.push_back(AddBrother(doc, QStringLiteral("Yerel%1").arg(b), QStringLiteral("Kardeş"), 0));
  for (int i = 0; i < 52; ++i) {
    visitors.push_back(
        AddBrother(doc, QStringLiteral("Gelen%1").arg(i), QStringLiteral("Konuşmacı"), c.near));
    SetLocalTalk(doc, first + i, visitors.back(), 1 + i, c.near);
    for (int slot = 0; slot < 5; ++slot)
      SetOutgoing(doc, first + i, slot, ours[std::size_t(slot)], 10 + slot, c.far);
  }
  return visitors;
}

} // namespace

class ProgrammeTest : public QObject {
  Q_OBJECT
private slots:
  void paginationBreaks_data() {
    QTest::addColumn<std::vector<int>>("rows");
    QTest::addColumn<int>("available");
    QTest::addColumn<std::vector<int>>("starts");
    // 96 dpi, lines of 16 pixels, top margin 80: 13 plain weeks a page.
    QTest::newRow("thirteen a page") << std::vector<int>(20, 0) << 936 << std::vector<int>{0, 13};
    QTest::newRow("outgoing rows count")
        << std::vector<int>(12, 6) << 936 << std::vector<int>{0, 5, 10};
    // A week taller than a page starts its own page, never after an
    // empty one.
    QTest::newRow("tall first week") << std::vector<int>{90, 0, 0} << 936 << std::vector<int>{0, 1};
    QTest::newRow("tall middle week")
        << std::vector<int>{0, 90, 0} << 936 << std::vector<int>{0, 1, 2};
    QTest::newRow("nothing") << std::vector<int>{} << 936 << std::vector<int>{0};
  }
  void paginationBreaks() {
    QFETCH(std::vector<int>, rows);
    QFETCH(int, available);
    QFETCH(std::vector<int>, starts);
    ProgrammePagination pagination;
    pagination.lineHeight = 16;
    pagination.topMargin = 80;
    pagination.available = available;
    QCOMPARE(pagination.PageStarts(rows), starts);
  }

  // The page table grows as far as the data needs; every week is drawn
  // once, on the page the pagination gave it, and nothing leaves its page.
  void yearOnTheRecorder() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    const int first = doc.todayWeek - 1;
    const std::vector<std::uint16_t> visitors = FillYear(doc, first, AddCongregations(doc));
    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 52);
    RecordingDevice device(96, 96);
    QCOMPARE(Record(report, device), 11);
    QCOMPARE(device.pages, 11);
    for (int i = 0; i < 52; ++i) {
      const auto found =
          device.Find(doc.WeekDateText(WeekNumber(first + i + 1), DateFormat::ShortMonthDayYear));
      QCOMPARE(int(found.size()), 1);
      const auto &starts = report.PageStarts();
      const int page = int(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
      QCOMPARE(found.front()->page, page);
      QCOMPARE(
          int(device.Find(doc.Speakers().SpeakerNameByKey(visitors[std::size_t(i)], 0)).size()), 1);
    }
    // The canvas stands at the corner of an A4 sheet (8.27 inches wide);
    // each page has its 11-inch band.
    const QRectF band(0, 0, 827 * 96 / 100, 11 * 96);
    for (const RecordingDevice::Text &text : device.texts) {
      const QFontMetricsF metrics(text.font);
      const QRectF bounds(text.at.x(), text.at.y() - metrics.ascent(),
                          metrics.horizontalAdvance(text.text), metrics.height());
      QVERIFY2(band.contains(bounds), qPrintable(text.text));
    }
    for (const RecordingDevice::Shape &shape : device.shapes)
      QVERIFY(band.contains(shape.bounds));
  }

  // Printed pages keep a further quarter inch free, so paper may need more
  // pages than the screen; the count offered for printing is paper's.
  void paperPaginatesForItself() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    const int first = doc.todayWeek - 1;
    FillYear(doc, first, AddCongregations(doc));
    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 52);
    RecordingDevice screen(96, 96), paper(300, 300);
    const int onScreen = Record(report, screen);
    const int onPaper = Record(report, paper, ReportDevice::Target::Paper);
    QVERIFY(onPaper >= onScreen);
    QCOMPARE(paper.pages, onPaper);
  }

  void weekTexts() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    const Congregations c = AddCongregations(doc);
    const int first = doc.todayWeek - 1;
    const std::uint16_t visitor = AddBrother(doc, "Ali", "Veli", c.near);
    const std::uint16_t chairman = AddBrother(doc, "Can", "Başkan", 0);
    const std::uint16_t out = AddBrother(doc, "Deniz", "Giden", 0);
    SetLocalTalk(doc, first, visitor, 300, c.near); // a number no talk carries
    WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(first));
    w.chairmanKey = chairman;
    doc.StoreWeek(w, CQrDoc::OfIndex(first));
    SetOutgoing(doc, first + 1, 1, out, 12, c.far); // the second slot only
    SpecialEventRecord assembly{};
    assembly.week = std::uint16_t(first + 1);
    assembly.flags = 1u << WeekFlag::Assembly;
    RecordText::Write(assembly.name, QStringLiteral("Bölge Toplantısı"));
    RecordText::Write(assembly.talkTitle, QStringLiteral("bu başlık basılmaz"));
    QVERIFY(doc.PutEvent(assembly));

    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 3);
    RecordingDevice device(96, 96);
    Record(report, device);
    // A number no talk carries prints empty.
    QVERIFY(device.Find("Konuşma 300").empty());
    QCOMPARE(int(device.Find("Konuşma ").size()), 1);
    QCOMPARE(int(device.Find("Bölge Toplantısı").size()), 1);
    QVERIFY(device.Find("bu başlık basılmaz").empty());
    // Speaker labels: the plain first and third weeks, not the assembly.
    QCOMPARE(int(device.Find("Konuşmacı").size()), 2);
    QCOMPARE(int(device.Find("Cemaat").size()), 2);
    QCOMPARE(int(device.Find("Başkanlık eden").size()), 1);
    // The assembly's outgoing row stands on its speaker line, though the
    // brother is in the second slot.
    const auto outLabel = device.Find("Dışarı Giden Konuşmacı");
    QCOMPARE(int(outLabel.size()), 1);
    const auto heading = device.Find("Bölge Toplantısı");
    const PageMetrics &m = report.Metrics();
    QCOMPARE(int(outLabel.front()->at.y()), int(heading.front()->at.y()) + 96 / 4);
    QCOMPARE(int(device.Find("Uzak Cemaat ( 18:30 )").size()), 1);
    // The outgoing talk ends where the local talk's number ends: at the
    // right edge of the text frame, as far from the canvas's right edge as
    // the left margin is from its left one.
    const RecordingDevice::Text *talk = device.Find("Konuşma 12").front();
    QCOMPARE(int(talk->at.x() + QFontMetrics(talk->font).horizontalAdvance(talk->text) + 0.5),
             8 * 96 - m.leftMargin);
    // Each label ends before the name that follows it.
    const auto clear = [&](const QString &label, const QString &value) {
      const RecordingDevice::Text *l = device.Find(label).front();
      const RecordingDevice::Text *v = device.Find(value).front();
      return l->at.x() + QFontMetrics(l->font).horizontalAdvance(l->text) < v->at.x();
    };
    QVERIFY(clear("Başkanlık eden", doc.Speakers().SpeakerNameByKey(chairman, 0)));
    QVERIFY(clear("Dışarı Giden Konuşmacı", doc.Speakers().SpeakerNameByKey(out, 0)));
  }

  void omittedNumbersShowTheMeetingDay() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    doc.settings.omitTalkNumbers = true;
    const Congregations c = AddCongregations(doc);
    const int first = doc.todayWeek - 1;
    SetLocalTalk(doc, first, AddBrother(doc, "Ali", "Veli", c.near), 5, c.near);
    SetOutgoing(doc, first, 0, AddBrother(doc, "Deniz", "Giden", 0), 12, c.far);
    SetOutgoing(doc, first, 1, AddBrother(doc, "Ege", "Giden", 0), 13, c.near);
    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 1);
    RecordingDevice device(96, 96);
    Record(report, device);
    for (const RecordingDevice::Text &text : device.texts)
      QVERIFY2(!text.text.startsWith("Konuşma "), qPrintable(text.text));
    QCOMPARE(int(device.Find("Uzak Cemaat ( 18:30 - Çar )").size()), 1);
    QCOMPARE(int(device.Find("Yakın Cemaat").size()), 2); // the visitor's and the outgoing's
  }

  void readerAndHostColumns_data() {
    QTest::addColumn<bool>("hosts");
    QTest::addColumn<bool>("assign");
    QTest::addColumn<bool>("include");
    QTest::addColumn<int>("readerX"); // tenths of an inch, -1: not printed
    QTest::addColumn<int>("hostX");
    QTest::newRow("all on") << true << true << true << 35 << 60;
    QTest::newRow("readers not included") << true << true << false << -1 << 45;
    QTest::newRow("no hosts") << false << true << true << 45 << -1;
  }
  void readerAndHostColumns() {
    QFETCH(bool, hosts);
    QFETCH(bool, assign);
    QFETCH(bool, include);
    QFETCH(int, readerX);
    QFETCH(int, hostX);
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    doc.settings.scheduleHosts = hosts;
    doc.settings.assignReaders = assign;
    doc.settings.showReaders = include;
    const int first = doc.todayWeek - 1;
    WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(first));
    w.readerKey = AddBrother(doc, "Okuyan", "Kardeş", 0);
    HostRecord host{};
    RecordText::Write(host.name, QStringLiteral("Misafir Evi"));
    w.hostKey = doc.Hosts().AddHost(host);
    doc.StoreWeek(w, CQrDoc::OfIndex(first));
    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 1);
    RecordingDevice device(100, 100);
    Record(report, device);
    const int lm = report.Metrics().leftMargin;
    const auto reader = device.Find("Okuyan Kardeş");
    const auto hostName = device.Find("Misafir Evi");
    QCOMPARE(reader.empty() ? -1 : (int(reader.front()->at.x()) - lm) / 10, readerX);
    QCOMPARE(hostName.empty() ? -1 : (int(hostName.front()->at.x()) - lm) / 10, hostX);
  }

  // Fonts far too large for a page: the week still gets a page of its own
  // (no empty page before it), what does not fit is left off and the page
  // says so.
  void weekTallerThanAPage() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    doc.fonts[FontSlot::Text].height = -85;
    const Congregations c = AddCongregations(doc);
    const int first = doc.todayWeek - 1;
    for (int slot = 0; slot < 6; ++slot)
      SetOutgoing(doc, first, slot, AddBrother(doc, "Giden", QString::number(slot), 0), 12, c.far);
    CProgrammeReport report(doc, CQrDoc::OfIndex(first), 2);
    RecordingDevice device(96, 96);
    QCOMPARE(Record(report, device), 2);
    QCOMPARE(report.PageStarts(), (std::vector<int>{0, 1}));
    QCOMPARE(device.Find(doc.WeekDateText(WeekNumber(first + 1), DateFormat::ShortMonthDayYear))
                 .front()
                 ->page,
             0);
    const ReportPage tall = report.LayoutPage(0);
    QVERIFY(tall.clipped);
    QCOMPARE(int(device.Find("… (devamı sayfaya sığmadı)").size()), 1);
    for (const RecordingDevice::Text &text : device.texts)
      QVERIFY(text.at.y() <= 11 * 96);
  }

  // The same stored font measures the same on paper as on the screen.
  void fontsFollowTheResolution() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    const CDeviceFonts screen(doc.fonts, 96), printer(doc.fonts, 300), fine(doc.fonts, 1200);
    QCOMPARE(screen.Font(FontSlot::Speaker).pixelSize(), 16);
    QCOMPARE(printer.Font(FontSlot::Speaker).pixelSize(), 50);
    QCOMPARE(fine.Font(FontSlot::Title).pixelSize(), 338); // 337.5 rounded
    QVERIFY(fine.Font(FontSlot::Talk).italic());
    QCOMPARE(fine.Font(FontSlot::Date).weight(), QFont::Bold);
  }

  void printedDateOnlyOnPaper() {
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    doc.settings.printDate = true;
    CProgrammeReport report(doc, doc.TodayWeek(), 1);
    RecordingDevice screen(96, 96), paper(300, 300);
    Record(report, screen);
    Record(report, paper, ReportDevice::Target::Paper);
    const auto stamped = [](const RecordingDevice &d) {
      return std::count_if(d.texts.begin(), d.texts.end(),
                           [](const auto &text) { return text.text.startsWith("Yazdırıldı "); });
    };
    QCOMPARE(stamped(screen), 0);
    QCOMPARE(stamped(paper), 1);
  }

  void titleBand_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("shapes"); // per band: title and one week heading
    QTest::addColumn<bool>("white");
    QTest::newRow("none") << 0 << 0 << 0 << false;
    QTest::newRow("grey") << 1 << 0 << 2 << false;
    QTest::newRow("black") << 2 << 0 << 2 << true;
    QTest::newRow("lines") << 3 << 0 << 4 << false;
    QTest::newRow("dark colour") << 4 << 0x800000 << 2 << true;
    QTest::newRow("light colour") << 4 << 0xC0FFFF << 2 << false;
    QTest::newRow("colour 0 is none") << 4 << 0 << 0 << false;
  }
  void titleBand() {
    QFETCH(int, style);
    QFETCH(int, colour);
    QFETCH(int, shapes);
    QFETCH(bool, white);
    TestDocument t;
    CQrDoc &doc = OpenWithFonts(t);
    doc.settings.titleBandStyle = std::uint8_t(style);
    doc.settings.titleBandColour = colour;
    CProgrammeReport report(doc, doc.TodayWeek(), 1);
    RecordingDevice device(96, 96);
    Record(report, device);
    QCOMPARE(int(device.shapes.size()), shapes);
    const auto title = device.Find("Umumi İbadet Programı");
    QCOMPARE(int(title.size()), 1);
    QCOMPARE(title.front()->colour == QColor(Qt::white), white);
  }

  void printSequence_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<std::vector<int>>("pages");
    QTest::newRow("collated") << 2 << true << std::vector<int>{2, 3, 2, 3};
    QTest::newRow("uncollated") << 2 << false << std::vector<int>{2, 2, 3, 3};
    QTest::newRow("one copy") << 1 << true << std::vector<int>{2, 3};
  }
  void printSequence() {
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(std::vector<int>, pages);
    QCOMPARE(PrintSequence(2, 3, copies, collate), pages);
  }
};

QUORIL_TEST_MAIN(ProgrammeTest)
#include "test_programme.moc"
