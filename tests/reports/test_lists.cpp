#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/CoordinatorsReport.h"
#include "reports/PagePainter.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/TalkSpeakersReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QTest>

#include <map>

using namespace PlanningData;

namespace {

const QDate Today(2024, 6, 12);

// Paginates the report for the recorder and paints every page onto it.
int Record(CReport &report, RecordingDevice &device) { return RecordReport(report, device, Today); }

// Every text inside its page, above the bottom quarter inch.
bool AllOnTheirPages(const RecordingDevice &device, int dpi) {
  for (const RecordingDevice::Text &t : device.texts)
    if (t.at.y() <= 0 || t.at.y() > 11 * dpi - dpi / 4)
      return false;
  return true;
}

std::vector<int> PagesOf(const RecordingDevice &device, const QString &text) {
  std::vector<int> pages;
  for (const RecordingDevice::Text *t : device.Find(text))
    pages.push_back(t->page);
  return pages;
}

// Texts grouped by the baseline they stand on.
std::map<qreal, int> CountByBaseline(const RecordingDevice &device, int from, int to) {
  std::map<qreal, int> rows;
  for (const RecordingDevice::Text &t : device.texts) {
    bool ok = false;
    const int n = t.text.toInt(&ok);
    if (ok && n >= from && n <= to)
      ++rows[t.at.y()];
  }
  return rows;
}

struct Congregation {
  std::uint16_t merkez = 0, bornova = 0;
};

// Ours is Merkez: Ali gives talks elsewhere, Can does not; Veli is from
// Bornova.
struct Brothers {
  TestDocument t;
  CQrDoc *doc = nullptr;
  Congregation c;
  std::uint16_t ali = 0, can = 0, veli = 0;

  Brothers() {
    CQrDoc &d = t.Open(Today);
    doc = &d;
    d.ReadFonts(false);
    c.merkez = AddCongregation(d, QStringLiteral("Merkez"));
    c.bornova = AddCongregation(d, QStringLiteral("Bornova"));
    ali = AddBrother(d, QStringLiteral("Ali"), QStringLiteral("Kaya"), c.merkez);
    SpeakerRecord rec;
    const int i = d.Speakers().SpeakerIndexOfKey(ali);
    d.Speakers().ReadSpeaker(i, rec);
    for (int talk = 1; talk <= 45; ++talk)
      rec.talks.Set(talk, true);
    d.Speakers().RewriteSpeaker(i, rec);
    can = AddBrother(d, QStringLiteral("Can"), QStringLiteral("Yılmaz"), c.merkez, {150});
    veli = AddBrother(d, QStringLiteral("Veli"), QStringLiteral("Demir"), c.bornova, {12});
    d.WriteOurCongregation(c.merkez);
    d.LocalSpeakers().SetRole(d.LocalSpeakers().LocalSpeakerPosition(ali) - 1, LocalRole::Outgoing,
                              true);
  }
};

} // namespace

class ListsTest : public QObject {
  Q_OBJECT
private slots:
  // Our brothers, outgoing or not, then the talks none of them has; a
  // brother with 45 talks takes rows of 20, 20 and 5 numbers.
  void localSpeakers() {
    Brothers b;
    CSpeakerTalksReport report(*b.doc, CSpeakerTalksReport::LocalChoice(*b.doc));
    RecordingDevice device(96, 96);
    Record(report, device);
    QCOMPARE(device.Find(QStringLiteral("Ali Kaya")).size(), 1u);
    QCOMPARE(device.Find(QStringLiteral("Can Yılmaz")).size(), 1u);
    QVERIFY(device.Find(QStringLiteral("Veli Demir")).empty());
    QCOMPARE(device.Find(LoadText(TextId::NotAssigned)).size(), 1u);
    // Talks 1..45 are Ali's only; 46 is nobody's and stands in the summary.
    std::vector<int> counts;
    for (const auto &[y, count] : CountByBaseline(device, 1, 45))
      counts.push_back(count);
    QCOMPARE(counts, (std::vector<int>{20, 20, 5}));
    QCOMPARE(device.Find(QStringLiteral("46")).size(), 1u);
    QCOMPARE(device.Find(QStringLiteral("150")).size(), 1u); // Can's, not the summary's
    QVERIFY(AllOnTheirPages(device, 96));
  }

  void summaryGoneWhenEveryTalkIsPrepared() {
    Brothers b;
    TalkSet all;
    for (int talk = 1; talk <= 256; ++talk)
      all.Set(talk, true);
    SpeakerRecord rec;
    const int i = b.doc->Speakers().SpeakerIndexOfKey(b.can);
    b.doc->Speakers().ReadSpeaker(i, rec);
    rec.talks = all;
    b.doc->Speakers().RewriteSpeaker(i, rec);
    CSpeakerTalksReport report(*b.doc, CSpeakerTalksReport::LocalChoice(*b.doc));
    RecordingDevice device(96, 96);
    Record(report, device);
    QVERIFY(device.Find(LoadText(TextId::NotAssigned)).empty());
    QCOMPARE(report.Entries().size(), 2u);
  }

  // Every congregation: our brother who does not give talks elsewhere is
  // left out; a visitor's heading names his congregation.
  void speakerTalksOfEveryCongregation() {
    Brothers b;
    CSpeakerTalksReport report(*b.doc, {});
    RecordingDevice device(96, 96);
    Record(report, device);
    QCOMPARE(device.Find(QStringLiteral("Ali Kaya")).size(), 1u);
    QVERIFY(device.Find(QStringLiteral("Can Yılmaz")).empty());
    QCOMPARE(device.Find(QStringLiteral("Veli Demir")).size(), 1u);
    QCOMPARE(device.Find(QStringLiteral("Bornova")).size(), 1u);
    QVERIFY(device.Find(LoadText(TextId::NotAssigned)).empty());
  }

  // One congregation: its hall and coordinator head the first page only,
  // and a speaker's heading carries his e-mail instead of his congregation.
  void speakerTalksOfOneCongregation() {
    Brothers b;
    AddBrother(*b.doc, QStringLiteral("Rıza"), QStringLiteral("Ak"), b.c.bornova, {3}, 0,
               QStringLiteral("riza.ak@example.org"));
    for (int n = 0; n < 80; ++n)
      AddBrother(*b.doc, QStringLiteral("B%1").arg(n), QStringLiteral("Ek"), b.c.bornova, {4});
    CSpeakerTalksReport report(*b.doc, {b.c.bornova, 0, false});
    RecordingDevice device(96, 96);
    QVERIFY(Record(report, device) > 1);
    QCOMPARE(PagesOf(device, LoadText(TextId::KingdomHall)), (std::vector<int>{0}));
    QCOMPARE(device.Find(QStringLiteral("riza.ak@example.org")).size(), 1u);
    QVERIFY(device.Find(QStringLiteral("Ali Kaya")).empty());
    QCOMPARE(device.Find(QStringLiteral("B79 Ek")).size(), 1u);
    QVERIFY(AllOnTheirPages(device, 96));
  }

  // The speakers are read at pagination, not when the report was made; a
  // talk whose only speaker is suspended keeps its heading alone.
  void talkSpeakers() {
    Brothers b;
    CTalkSpeakersReport report(*b.doc);
    AddBrother(*b.doc, QStringLiteral("Ömer"), QStringLiteral("Şahin"), b.c.bornova, {12});
    AddBrother(*b.doc, QStringLiteral("Eski"), QStringLiteral("Kardeş"), b.c.bornova, {77},
               SpeakerFlags::Suspended);
    RecordingDevice device(96, 96);
    Record(report, device);
    QCOMPARE(report.SpeakersOf(12).size(), 3u); // Ali, Veli, Ömer
    const auto veli = device.Find(QStringLiteral("Veli Demir ( Bornova )"));
    const auto omer = device.Find(QStringLiteral("Ömer Şahin ( Bornova )"));
    QCOMPARE(veli.size(), 1u);
    QCOMPARE(omer.size(), 1u);
    // Two a line in index order: Demir and Kaya, then Şahin.
    const auto ali = device.Find(QStringLiteral("Ali Kaya ( Merkez )"));
    const auto onTalk12 = [&](const RecordingDevice::Text *t) {
      return t->page == veli[0]->page && qAbs(t->at.y() - veli[0]->at.y()) < 1;
    };
    QCOMPARE(std::count_if(ali.begin(), ali.end(), onTalk12), 1);
    QVERIFY(omer[0]->at.y() > veli[0]->at.y());
    QVERIFY(omer[0]->at.x() < veli[0]->at.x() + 1);
    QCOMPARE(device.Find(QStringLiteral("Ali Kaya ( Merkez )")).size(), 45u);
    QVERIFY(device.Find(QStringLiteral("Can Yılmaz ( Merkez )")).empty());
    QVERIFY(device.Find(QStringLiteral("Eski Kardeş ( Bornova )")).empty());
    QCOMPARE(device.Find(LoadText(TextId::TalkNumbered).arg(77)).size(), 1u);
    QVERIFY(report.SpeakersOf(77).empty());
    QVERIFY(AllOnTheirPages(device, 96));
  }

  // A talk with more speakers than a page holds goes on with its heading
  // repeated, every speaker printed once.
  void longEntryGoesOnOverPages() {
    Brothers b;
    for (int n = 0; n < 200; ++n)
      AddBrother(*b.doc, QStringLiteral("K%1").arg(n, 3, 10, QChar(u'0')), QStringLiteral("Uzun"),
                 b.c.bornova, {1});
    CTalkSpeakersReport report(*b.doc);
    RecordingDevice device(96, 96);
    Record(report, device);
    QCOMPARE(PagesOf(device, LoadText(TextId::TalkNumbered).arg(1)), (std::vector<int>{0, 1}));
    for (int n = 0; n < 200; ++n)
      QCOMPARE(
          device.Find(QStringLiteral("K%1 Uzun ( Bornova )").arg(n, 3, 10, QChar(u'0'))).size(),
          1u);
    QVERIFY(AllOnTheirPages(device, 96));
  }

  // Each congregation once, over as many pages as they need; a
  // congregation without a coordinator shows a dash, one with him his
  // telephone number at the right edge.
  void coordinators() {
    Brothers b;
    SpeakerRecord rec = Brother(0, QStringLiteral("Selim"), QStringLiteral("Şen"), b.c.bornova);
    RecordText::Write(rec.phone1, QStringLiteral("0232 111 22 33"));
    const std::uint16_t selim = b.doc->AddSpeaker(rec, SpeakerExtraRecord{});
    b.doc->SortSpeakers();
    const int pos = b.doc->Congregations().FindCongregationByKey(b.c.bornova) - 1;
    CongregationRecord bornova;
    b.doc->Congregations().ReadCongregation(pos, bornova);
    bornova.talkCoordinatorKey = selim;
    QVERIFY(b.doc->Congregations().UpdateCongregation(pos, bornova));
    for (int n = 0; n < 40; ++n)
      AddCongregation(*b.doc, QStringLiteral("Cemaat %1").arg(n));
    CCoordinatorsReport report(*b.doc);
    RecordingDevice device(96, 96);
    QVERIFY(Record(report, device) > 1);
    for (int n = 0; n < 40; ++n)
      QCOMPARE(device.Find(QStringLiteral("Cemaat %1").arg(n)).size(), 1u);
    QCOMPARE(device.Find(QStringLiteral("  -")).size(), 41u);
    const auto phone = device.Find(QStringLiteral("0232 111 22 33"));
    QCOMPARE(phone.size(), 1u);
    const qreal right =
        phone[0]->at.x() + QFontMetricsF(phone[0]->font, &device).horizontalAdvance(phone[0]->text);
    QVERIFY(qAbs(right - (8 * 96 - 96 * b.doc->settings.leftMargin / 100)) <= 2);
    QVERIFY(AllOnTheirPages(device, 96));
  }

  void splitTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    const QString word = QStringLiteral("abcd "); // five characters
    QTest::newRow("55 stay") << word.repeated(11).trimmed() + u'x'
                             << word.repeated(11).trimmed() + u'x';
    QTest::newRow("56 break at the last space")
        << word.repeated(11) + u'y' << word.repeated(10) + QStringLiteral("abcd");
    QTest::newRow("no space cut at 55") << QString(70, u'z') << QString(55, u'z');
  }
  void splitTitle() {
    QFETCH(QString, title);
    QFETCH(QString, first);
    const auto [line, rest] = CYearlyTalksReport::SplitTitle(title);
    QCOMPARE(line, first);
    QCOMPARE(line + rest, title);
  }

  // Talk 7 given three times in the current year shows its latest date
  // with a mark, in red italics when that week is still to come; a talk
  // number past the table is left out of the grid.
  void yearlyTalks() {
    Brothers b;
    CQrDoc &d = *b.doc;
    const int now = d.todayWeek - 1;
    SetLocalTalk(d, now - 3, b.veli, 7, b.c.bornova);
    SetLocalTalk(d, now - 2, b.veli, 7, b.c.bornova);
    SetLocalTalk(d, now + 1, b.veli, 7, b.c.bornova);
    SetLocalTalk(d, now - 1, b.veli, 300, b.c.bornova);
    CYearlyTalksReport report(d);
    const int last = CYearlyTalksGrid::Years - 1;
    const int column = last - (report.Grid().LastYear() - d.MeetingYear(CQrDoc::OfIndex(now + 1)));
    const CYearlyTalksGrid::Cell cell = report.Grid().At(7, column);
    QCOMPARE(cell.week.Number(), now + 2);
    QVERIFY(cell.again);
    RecordingDevice device(96, 96);
    QCOMPARE(Record(report, device), (report.Grid().TalkCount() + 35) / 36);
    const auto found =
        device.Find(d.WeekDateText(WeekNumber(now + 2), DateFormat::ShortMonthDay) + u'+');
    QCOMPARE(found.size(), 1u);
    QCOMPARE(found[0]->colour, QColor(255, 0, 0));
    QVERIFY(found[0]->font.italic());
    QVERIFY(device.Find(d.WeekDateText(WeekNumber(now), DateFormat::ShortMonthDay)).empty());
    QVERIFY(AllOnTheirPages(device, 96));
  }

  // Slots 150..199 all titled: 200 talks over six pages.
  void twoHundredTalks() {
    Brothers b;
    for (int slot = 150; slot < 200; ++slot) {
      TalkRecord talk = *b.doc->Talks().TalkAt(slot);
      RecordText::Write(talk.title, QStringLiteral("Konu %1").arg(slot + 1));
      QVERIFY(b.doc->Talks().StoreTalk(slot, talk));
    }
    CYearlyTalksReport report(*b.doc);
    QCOMPARE(report.Grid().TalkCount(), 200);
    RecordingDevice device(96, 96);
    QCOMPARE(Record(report, device), 6);
    QCOMPARE(PagesOf(device, QStringLiteral("Konu 200")), (std::vector<int>{5}));
  }

  // However many entries there are, a list of several pages numbers every
  // page and never leaves one entry alone on its last page.
  void pagesNumberedNoEntryAlone() {
    TestDocument t;
    CQrDoc &doc = t.Open(Today);
    doc.ReadFonts(false);
    for (int n = 1; n <= 90; ++n) {
      const QString name = QStringLiteral("Cemaat %1").arg(n, 3, 10, QChar(u'0'));
      AddCongregation(doc, name);
      CCoordinatorsReport report(doc);
      RecordingDevice device(96, 96);
      const int pages = Record(report, device);
      std::map<int, int> perPage;
      for (int i = 1; i <= n; ++i)
        for (int page : PagesOf(device, QStringLiteral("Cemaat %1").arg(i, 3, 10, QChar(u'0'))))
          ++perPage[page];
      QCOMPARE(int(perPage.size()), pages);
      if (pages > 1)
        QVERIFY2(perPage[pages - 1] >= 2, qPrintable(name));
      for (int page = 0; page < pages; ++page) {
        const QString footer = QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(pages);
        const bool numbered =
            std::any_of(device.texts.begin(), device.texts.end(),
                        [&](const auto &x) { return x.page == page && x.text.endsWith(footer); });
        QCOMPARE(numbered, pages > 1);
      }
    }
  }

  // An entry whose rows run onto the next page repeats its heading there
  // with "(devam)"; nowhere else does it say so.
  void continuedEntrySaysSo() {
    Brothers b;
    CQrDoc &d = *b.doc;
    for (int i = 0; i < 140; ++i)
      AddBrother(d, QStringLiteral("Kardeş%1").arg(i), QStringLiteral("Soyad"), b.c.bornova, {33});
    CTalkSpeakersReport report(d);
    RecordingDevice device(96, 96);
    QVERIFY(Record(report, device) > 1);
    std::vector<int> continued;
    for (const RecordingDevice::Text &text : device.texts)
      if (text.text.endsWith(QStringLiteral(" (devam)")))
        continued.push_back(text.page);
    QVERIFY(!continued.empty());
    for (int page : continued)
      QVERIFY(page > 0);
  }

  // Nothing to list still gives a page that says so.
  void emptyListSaysSo() {
    TestDocument t;
    CQrDoc &doc = t.Open(Today);
    doc.ReadFonts(false);
    CCoordinatorsReport report(doc);
    RecordingDevice device(96, 96);
    QCOMPARE(Record(report, device), 1);
    QCOMPARE(device.Find(QStringLiteral("Bu listede gösterilecek kayıt yok.")).size(), 1u);
  }
};

QUORIL_TEST_MAIN(ListsTest)
#include "test_lists.moc"
