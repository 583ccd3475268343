#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/IncomingSpeakersReport.h"
#include "reports/LocalTalkFormReport.h"
#include "reports/PagePainter.h"
#include "reports/ReadersReport.h"
#include "store/BitHelpers.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QFontMetrics>
#include <QTest>

#include <functional>

using namespace PlanningData;

namespace {

// At 100 dpi an inch is 100 pixels; the default margins are a left 0.2
// inch and a top 0.5 inch (plus the third of an inch every page has).
constexpr int Dpi = 100;
constexpr int Left = 20;
constexpr int Top = 50 + 33;

int Record(CReport &report, RecordingDevice &device) { return RecordReport(report, device, {}); }

const RecordingDevice::Text *Only(const RecordingDevice &device, const QString &text) {
  const std::vector<const RecordingDevice::Text *> found = device.Find(text);
  return found.size() == 1 ? found.front() : nullptr;
}

// Where a text drawn right-aligned ends.
int RightEdge(const RecordingDevice::Text &t) {
  return int(t.at.x()) + QFontMetrics(t.font).horizontalAdvance(t.text);
}

// Inside the cell between two rules, a twentieth of an inch from each.
bool InCell(const RecordingDevice::Text &t, int left, int right) {
  return t.at.x() >= left + Dpi / 20 && RightEdge(t) <= right - Dpi / 20;
}

struct Contacts {
  QString phone1, phone2, phone3, email, note;
};

std::uint16_t AddSpeaker(CQrDoc &doc, const QString &first, const QString &last,
                         std::uint16_t congregation, const Contacts &c) {
  SpeakerRecord rec = Brother(0, first, last, congregation);
  RecordText::Write(rec.phone1, c.phone1);
  SpeakerExtraRecord extra{};
  RecordText::Write(extra.phone2, c.phone2);
  RecordText::Write(extra.phone3, c.phone3);
  RecordText::Write(extra.email, c.email);
  RecordText::Write(extra.note, c.note);
  const std::uint16_t key = doc.AddSpeaker(rec, extra);
  doc.SortSpeakers();
  return key;
}

void SetWeek(CQrDoc &doc, int weekIndex, const std::function<void(WeekRecord &)> &change) {
  WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(weekIndex));
  change(week);
  doc.StoreWeek(week, CQrDoc::OfIndex(weekIndex));
}

std::uint16_t Flags(std::initializer_list<int> bits) {
  std::uint16_t flags = 0;
  for (int bit : bits)
    SetFlag(flags, bit, true);
  return flags;
}

// Merkez is ours; Ali of Bornova has three telephone numbers, an e-mail
// and a long note; Veli's note is private.
struct Schedule {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t merkez = 0, bornova = 0, ali = 0, veli = 0;
  int week = 0; // the week index of today's date

  Schedule() {
    doc = &t.Open();
    doc->ReadFonts(false);
    merkez = AddCongregation(*doc, QStringLiteral("Merkez"));
    bornova = AddCongregation(*doc, QStringLiteral("Bornova"));
    doc->WriteOurCongregation(merkez);
    ali = AddSpeaker(*doc, "Ali", "Kaya", bornova,
                     {"0232 111 1111", "0532 222 2222", "0542 333 3333", "ali@ornek.org",
                      "Arabası yok, biri onu istasyondan alsın"});
    veli = AddSpeaker(*doc, "Veli", "Demir", bornova, {"0232 444 4444", {}, {}, {}, "!gizli"});
    week = doc->todayWeek - 1;
  }
};

} // namespace

class WeekListsTest : public QObject {
  Q_OBJECT
private slots:
  // 40 weeks make two pages of 36 and 4 ruled rows. Row texts start a
  // twentieth of an inch after their cell's rule, headings a tenth.
  void localTalkFormPages() {
    Schedule s;
    for (int i = 0; i < 40; i += 3)
      SetLocalTalk(*s.doc, s.week + i, s.ali, 12, s.bornova);
    CLocalTalkFormReport report(*s.doc, CQrDoc::OfIndex(s.week), 40);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(Record(report, device), 2);

    // Grid columns: 20 | 105 | 155 | 335 | 515 | 630 | 780.
    std::vector<int> datesOnPage(2, 0);
    const int gridTop = Dpi / 2 + Top;
    for (const RecordingDevice::Text &t : device.texts)
      if (int(t.at.x()) == Dpi / 20 + Left && t.at.y() > gridTop)
        ++datesOnPage[std::size_t(t.page)];
    QCOMPARE(datesOnPage, (std::vector<int>{36, 4}));
    QCOMPARE(device.Find(LoadText(TextId::Speaker)).size(), 2u); // headings on every page
    QCOMPARE(device.Find(LoadText(TextId::Speaker)).front()->at, QPointF(155 + 10, gridTop));
    QCOMPARE(device.Find(LoadText(TextId::Phone)).front()->at, QPointF(515 + 10, gridTop));
    // A heading wider than its column is made smaller, never run into the next.
    const int headings[] = {TextId::Week,         TextId::TalkHeading, TextId::Speaker,
                            TextId::Congregation, TextId::Phone,       TextId::Notes};
    for (int k = 0; k + 1 < 6; ++k)
      QVERIFY(RightEdge(*device.Find(LoadText(headings[k])).front()) <
              device.Find(LoadText(headings[k + 1])).front()->at.x());
    const std::vector<const RecordingDevice::Text *> names = device.Find("Ali Kaya");
    QCOMPARE(names.size(), 14u);
    QCOMPARE(names.front()->at, QPointF(155 + Dpi / 20, Top + 4 * 25 - (33 - 5)));
    QCOMPARE(device.Find("Bornova").front()->at.x(), 335.0 + Dpi / 20);
    QVERIFY(InCell(*device.Find("0232 111 1111").front(), 515, 630));

    // The last page's grid: four rows under five rules, six columns.
    int rules = 0, columns = 0;
    for (const RecordingDevice::Shape &shape : device.shapes) {
      if (shape.page != 1)
        continue;
      if (shape.bounds.height() == 0)
        ++rules;
      else if (shape.bounds.width() == 0 && shape.bounds.height() == 4 * 25)
        ++columns;
    }
    QCOMPARE(rules, 5);
    QCOMPARE(columns, 7);
  }

  // From the week of today's date on, the note column says how far the talk
  // is agreed; before it, the speaker's own note, cut at 20 characters,
  // unless it starts with "!". A talk number prints as stored, when the
  // talk exists; a week without a speaker names its event.
  void localTalkFormNotesAndNumbers() {
    Schedule s;
    const int w = s.week;
    SetLocalTalk(*s.doc, w - 2, s.ali, 231, s.bornova);
    SetLocalTalk(*s.doc, w - 1, s.veli, 300, s.bornova);
    SetWeek(*s.doc, w - 1, [](WeekRecord &r) { r.requestedWeek = 1; });
    SetLocalTalk(*s.doc, w, s.ali, 5, s.bornova);
    SetWeek(*s.doc, w, [](WeekRecord &r) { r.requestedWeek = 1; });
    SetLocalTalk(*s.doc, w + 1, s.veli, 6, s.bornova);
    SetWeek(*s.doc, w + 1, [](WeekRecord &r) { r.requestedWeek = r.confirmedWeek = 1; });
    SetLocalTalk(*s.doc, w + 2, s.ali, 7, s.bornova);
    SetWeek(*s.doc, w + 3, [](WeekRecord &r) { r.flags = Flags({WeekFlag::Assembly}); });
    const std::uint16_t longName =
        AddSpeaker(*s.doc, "Muhammed Abdülkadir", "Karamustafaoğulları", s.bornova, {});
    SetLocalTalk(*s.doc, w + 4, longName, 8, s.bornova);
    CLocalTalkFormReport report(*s.doc, CQrDoc::OfIndex(w - 2), 7);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);

    const auto row = [&](int i) { return Top + (4 + i) * 25 - 28; };
    const auto noteOf = [&](int i) {
      QString note;
      for (const RecordingDevice::Text &t : device.texts)
        if (InCell(t, 630, 780) && int(t.at.y()) == row(i))
          note = t.text;
      return note;
    };
    QCOMPARE(noteOf(0), QStringLiteral("Arabası yok, biri on"));
    QCOMPARE(noteOf(0).size(), 20);
    QCOMPARE(noteOf(1), QString()); // "!gizli", and requested does not count before today
    QCOMPARE(noteOf(2), LoadText(TextId::Requested));
    QCOMPARE(noteOf(3), LoadText(TextId::Confirmed));
    QCOMPARE(noteOf(4), QString());
    QVERIFY(Only(device, "231"));
    QVERIFY(device.Find("S-31").empty());
    QVERIFY(device.Find("300").empty());
    const RecordingDevice::Text *assembly = Only(device, "    " + LoadText(TextId::Assembly));
    QVERIFY(assembly);
    QCOMPARE(int(assembly->at.y()), row(5));
    // A name wider than its cell is cut before the congregation's column.
    const RecordingDevice::Text *cut = nullptr;
    for (const RecordingDevice::Text &t : device.texts)
      if (int(t.at.y()) == row(6) && t.text.startsWith("Muhammed"))
        cut = &t;
    QVERIFY(cut && cut->text.endsWith("…"));
    QVERIFY(InCell(*cut, 155, 335));
  }

  // count = 7 weeks with a reader: rows 0..3, the left column from the
  // week of today's date, the right one from three weeks after the next;
  // the right entry of the last row only when its week is covered.
  void readersLayout_data() {
    QTest::addColumn<std::uint16_t>("lastFlags");
    QTest::addColumn<QString>("lastText"); // empty: the entry is left out
    QTest::newRow("nothing") << std::uint16_t(0) << QString();
    QTest::newRow("assembly") << Flags({WeekFlag::Assembly}) << LoadText(TextId::Assembly);
    QTest::newRow("overseer") << Flags({WeekFlag::OverseerVisit})
                              << LoadText(TextId::OverseerVisit);
    QTest::newRow("event") << Flags({WeekFlag::OtherEvent}) << LoadText(TextId::SpecialEvent);
    QTest::newRow("event keeping the reader")
        << Flags({WeekFlag::OtherEvent, WeekFlag::KeepReader}) << QString();
  }
  void readersLayout() {
    QFETCH(std::uint16_t, lastFlags);
    QFETCH(QString, lastText);
    Schedule s;
    const int c = s.doc->todayWeek;
    for (int w = c - 1; w <= c + 4; ++w)
      SetWeek(*s.doc, w, [&](WeekRecord &r) { r.readerKey = w == c + 2 ? s.ali : s.veli; });
    SetWeek(*s.doc, c + 7, [&](WeekRecord &r) { r.readerKey = s.ali; }); // the seventh
    SetWeek(*s.doc, c + 6, [&](WeekRecord &r) { r.flags = lastFlags; });
    CReadersReport report(*s.doc);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(Record(report, device), 1);
    QCOMPARE(report.Count(), 7);

    const auto dateAt = [&](int week, qreal x, int rowIndex) {
      const RecordingDevice::Text *t =
          Only(device, s.doc->WeekDateText(WeekNumber(week + 1), DateFormat::ShortMonthDayYear));
      return t && t->at == QPointF(x, Top + 25 + rowIndex * 50);
    };
    for (int r = 0; r < 4; ++r)
      QVERIFY2(dateAt(c - 1 + r, 10 + Left, r), qPrintable(QString::number(r)));
    for (int r = 0; r < 3; ++r)
      QVERIFY2(dateAt(c + 3 + r, 400 + Left, r), qPrintable(QString::number(r)));
    const QString lastDate = s.doc->WeekDateText(WeekNumber(c + 7), DateFormat::ShortMonthDayYear);
    QCOMPARE(device.Find(lastDate).size(), lastText.isEmpty() ? 0u : 1u);
    if (!lastText.isEmpty())
      QCOMPARE(Only(device, lastText)->at, QPointF(525 + Left, Top + 25 + 3 * 50));
    QCOMPARE(device.Find("Ali Kaya").front()->at, QPointF(133 + Left, Top + 25 + 3 * 50));
    QCOMPARE(device.Find("Veli Demir").size(), 5u);
    // The seventh reader stands beyond the last row shown.
    QVERIFY(Only(device, "…"));
  }

  void readersWithoutReaders() {
    Schedule s;
    SetWeek(*s.doc, s.week, [](WeekRecord &r) { r.flags = Flags({WeekFlag::Assembly}); });
    CReadersReport report(*s.doc);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QVERIFY(Only(device, "Bu listede gösterilecek kayıt yok."));
    QVERIFY(device.Find(LoadText(TextId::Assembly)).empty());
  }

  // Three telephone numbers end at 5.1, 6.3 and 7.5 inches plus the margin;
  // the e-mail ends at 7.5 inches on the line below, beside the talk and
  // the congregation. Weeks without a visitor take no row.
  void incomingSpeakerContacts() {
    Schedule s;
    SetLocalTalk(*s.doc, s.week, s.ali, 231, s.bornova);
    SetLocalTalk(*s.doc, s.week + 2, s.veli, 300, s.bornova);
    CIncomingSpeakersReport report(*s.doc, CQrDoc::OfIndex(s.week), 3);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(Record(report, device), 1);

    const int y = Top + 25, y2 = y + 25 - 4;
    const struct {
      const char *text;
      int right;
      int baseline;
    } ends[] = {{"0232 111 1111", 510, y},
                {"0532 222 2222", 630, y},
                {"0542 333 3333", 750, y},
                {"ali@ornek.org", 750, y2},
                {"0232 444 4444", 750, y + 50}};
    for (const auto &end : ends) {
      const RecordingDevice::Text *t = Only(device, end.text);
      QVERIFY2(t, end.text);
      QCOMPARE(RightEdge(*t), end.right + Left);
      QCOMPARE(int(t->at.y()), end.baseline);
    }
    QCOMPARE(Only(device, "Ali Kaya")->at, QPointF(133 + Left, y));
    QCOMPARE(Only(device, LoadText(TextId::TalkHeading) + " S-31")->at, QPointF(33 + Left, y2));
    QVERIFY(Only(device, LoadText(TextId::TalkHeading) + " ")); // talk 300 is no talk
    QCOMPARE(device.Find("Bornova").front()->at, QPointF(150 + Left, y2));
    QCOMPARE(Only(device, "Veli Demir")->at.y(), qreal(y + 50));
  }

  // Eighteen weeks with a visitor fill the page; a further one is not cut
  // silently but announced by a last row "…".
  void incomingSpeakersLimit_data() {
    QTest::addColumn<int>("visitors");
    QTest::addColumn<bool>("more");
    QTest::newRow("18") << 18 << false;
    QTest::newRow("19") << 19 << true;
  }
  void incomingSpeakersLimit() {
    QFETCH(int, visitors);
    QFETCH(bool, more);
    Schedule s;
    for (int i = 0; i < visitors; ++i)
      SetLocalTalk(*s.doc, s.week + 1 + i, s.veli, 3, s.bornova);
    CIncomingSpeakersReport report(*s.doc, CQrDoc::OfIndex(s.week), 25);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QCOMPARE(device.Find("Veli Demir").size(), 18u);
    const RecordingDevice::Text *ellipsis = Only(device, "…");
    QCOMPARE(bool(ellipsis), more);
    if (ellipsis)
      QCOMPARE(int(ellipsis->at.y()), Top + 25 + 18 * 50);
    for (const RecordingDevice::Text &t : device.texts)
      QVERIFY(t.at.y() < 11 * Dpi - Dpi / 4);
  }

  void incomingSpeakersNone() {
    Schedule s;
    CIncomingSpeakersReport report(*s.doc, CQrDoc::OfIndex(s.week), 18);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QVERIFY(Only(device, "Bu listede gösterilecek kayıt yok."));
  }
};

QUORIL_TEST_MAIN(WeekListsTest)
#include "test_week_lists.moc"
