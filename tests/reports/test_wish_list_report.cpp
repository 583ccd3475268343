/*
 * Renders the wish-list report into a recording device at 300 dots per inch, then checks the page
 * count, the headings repeated on each page and the x and y positions of the printed columns for
 * given margins. The helpers build default fonts and numbered talk lines, and they record the
 * report for one fixed date on a paper target.
 */
#include "RecordReport.h"
#include "RecordingDevice.h"

#include "TestMain.h"
#include "reports/PagePainter.h"
#include "reports/WishListReport.h"
#include "store/FontSettings.h"
#include "store/Settings.h"

#include <QTest>

namespace {

// Fills every font slot with its default for the turkish language, so the layout in these tests
// does not depend on stored font choices.
ReportFonts DefaultFonts() {
  ReportFonts fonts;
  for (int slot = 0; slot < AllFontSlots; ++slot)
    fonts.entries[std::size_t(slot)] = DefaultFont(FontSlot(slot), QStringLiteral("turkish"));
  return fonts;
}

// Lines are numbered from 1 with titles "Başlık 1" upward, and each has priority "Orta", so
// counting "Orta" texts counts the printed talk rows.
std::vector<WishListLine> Lines(int count) {
  std::vector<WishListLine> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back({i + 1, QStringLiteral("Başlık %1").arg(i + 1), QStringLiteral("Orta"),
                     QStringLiteral("    -")});
  return lines;
}

// The returned value is the number of pages recorded, which pages() compares with the expected
// page count.
int Record(CWishListReport &report, RecordingDevice &device) {
  return RecordReport(report, device, QDate(2024, 6, 12), ReportDevice::Target::Paper);
}

} // namespace

class WishListReportTest : public QObject {
  Q_OBJECT
private slots:
  // 38 talks a page, the heads on every page; an empty list prints the
  // heads alone.
  void pages_data() {
    QTest::addColumn<int>("talks");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one page full") << 38 << 1;
    QTest::newRow("one over") << 39 << 2;
  }
  void pages() {
    QFETCH(int, talks);
    QFETCH(int, pages);
    Settings settings;
    const ReportFonts fonts = DefaultFonts();
    CWishListReport report(settings, fonts, QStringLiteral("İhtiyacımız olan Konuşmalar"),
                           Lines(talks));
    // At 300 dots per inch, one inch is 300 units in every position check.
    RecordingDevice device(300, 300);
    QCOMPARE(Record(report, device), pages);
    // The caption and the "Öncelik" heading must each appear once per page, so both counts equal
    // the page count.
    const auto captions = device.Find(QStringLiteral("İhtiyacımız olan Konuşmalar"));
    QCOMPARE(int(captions.size()), pages);
    QCOMPARE(int(device.Find(QStringLiteral("Öncelik")).size()), pages);
    QCOMPARE(int(device.Find(QStringLiteral("Orta")).size()), talks);
    if (talks == 39) {
      QCOMPARE(device.Find(QStringLiteral("Başlık 38")).front()->page, 0);
      QCOMPARE(device.Find(QStringLiteral("Başlık 39")).front()->page, 1);
    }
    // No text may be placed at or below y = 11 * 300 = 3300 units, which is 11 inches down.
    for (const RecordingDevice::Text &text : device.texts)
      QVERIFY(text.at.y() < 11 * 300);
  }

  // Columns at 5.25 and 6.5 inches from the left margin; a top margin past
  // an inch prints from half an inch.
  void columnsAndMargins() {
    Settings settings;
    // Margins are in hundredths of an inch: 20 gives 300 * 20 / 100 = 60 units, the left value
    // used below.
    settings.leftMargin = 20;
    settings.topMargin = 150;
    const ReportFonts fonts = DefaultFonts();
    std::vector<WishListLine> lines = Lines(1);
    lines[0].priority = QStringLiteral("Yüksek");
    lines[0].date = QStringLiteral("Haz 16, 2024");
    CWishListReport report(settings, fonts, QStringLiteral("Liste"), lines);
    RecordingDevice device(300, 300);
    Record(report, device);
    const int left = 300 * 20 / 100;
    // Priority x = 60 + 1500 + 75 = 1635, which is 5.25 inches past the left margin.
    QCOMPARE(int(device.Find("Yüksek").front()->at.x()), left + 5 * 300 + 300 / 4);
    // Date x = 60 + 1800 + 150 - 30 = 1980, which is 30 units left of the 6.5-inch mark.
    QCOMPARE(int(device.Find("Haz 16, 2024").front()->at.x()), left + 6 * 300 + 150 - 30);
    const RecordingDevice::Text *caption = device.Find("Liste").front();
    // Subtracting the font ascent from the baseline y gives the caption's top edge; 150 units is
    // half an inch at 300 dpi.
    QCOMPARE(int(caption->at.y()) - QFontMetrics(caption->font).ascent(), 150);
  }
};

QUORIL_TEST_MAIN(WishListReportTest)
#include "test_wish_list_report.moc"
