/*
 * Fills a document so that every name, address, phone, title and note is as long as its field
 * allows, renders each report onto a recording device, and checks the recorded layout. `Fixture`
 * builds eight weeks of talks, outgoing speakers, readers and hosts around a fixed date. `Make`
 * turns a row name into a report. `fieldsAtFullLength` checks the recorded texts and shapes
 * against a sheet 8 inches wide at 300 dpi, and the last two tests check one meeting-time and
 * date-stamp detail each. `Make` for open invitations changes the document, so it belongs on a
 * fresh `Fixture`.
 */
#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/CoordinatorsReport.h"
#include "reports/ExchangeListReport.h"
#include "reports/IncomingLetterReport.h"
#include "reports/LocalTalkFormReport.h"
#include "reports/OpenInvitationsReport.h"
#include "reports/OutgoingNoticeReport.h"
#include "reports/ProgrammeReport.h"
#include "reports/SpeakerSheetReport.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/RecordText.h"

#include <QFontMetricsF>
#include <QTest>

#include <map>
#include <memory>
#include <numeric>

using namespace PlanningData;

namespace {

// Fixed so that the current week, and the stamp `stampInTurkish` expects ("12 Haz 2024"), do not
// depend on the day the tests run.
const QDate Today(2024, 6, 12);
// At 300 dpi the 5 mm edge kept free is 5 * 300 / 25.4 ≈ 59.06 pixels.
constexpr int Dpi = 300;

// A text of exactly n characters, made of wide letters and spaces so that
// it is as wide as a text of that length gets.
QString Wide(const QString &start, int n) {
  // Take `Wide("Ev", 29)`: "Ev " grows by ten-character pieces to 33 characters and is cut to 29.
  // That cut ends in a space, which `trimmed` drops, and `leftJustified` pads back to 29 with one
  // M.
  QString text = start + u' ';
  while (text.size() < n)
    text += QStringLiteral("ŞĞMÖÜ WÇİ ");
  return text.left(n).trimmed().leftJustified(n, u'M');
}

// Each test builds its own `Fixture`, so changes made by `Make` or by a test never reach another
// row.
struct Fixture {
  TestDocument t;
  CQrDoc *doc = nullptr;
  // `ours`, `far` and `friday` are congregation keys, and `substitute` is a speaker key; `first`
  // is the week index of the current week.
  std::uint16_t ours = 0, far = 0, friday = 0, substitute = 0;
  int first = 0;

  // Index 0 is the odd-period time and any other index the even one; the speaker-talks row needs
  // both printed.
  static QString Time(int i) {
    return i == 0 ? QStringLiteral("18:30 akş") : QStringLiteral("10:00 sab");
  }

  // Returns the key, not a position, because `SortCongregations` may move the new record.
  std::uint16_t AddHall(const QString &name, std::uint8_t day, std::uint16_t coordinator) {
    CongregationRecord rec{};
    RecordText::Write(rec.name, Wide(name, 48));
    RecordText::Write(rec.meetingTimeOdd, Time(0));
    RecordText::Write(rec.meetingTimeEven, Time(1));
    RecordText::Write(rec.hallAddress1, Wide(QStringLiteral("Adres"), 40));
    RecordText::Write(rec.hallAddress2, Wide(QStringLiteral("Semt"), 40));
    RecordText::Write(rec.phone1, QStringLiteral("0232 444 44 441"));
    RecordText::Write(rec.phone2, QStringLiteral("0232 444 44 442"));
    // Both periods meet on the same day; in the constructor 0 is read as Sunday, 5 as Friday and 6
    // as Saturday.
    rec.meetingDayOdd = rec.meetingDayEven = day;
    rec.talkCoordinatorKey = coordinator;
    const std::uint16_t key = doc->Congregations().AddCongregation(rec);
    doc->Congregations().SortCongregations();
    return key;
  }

  // A brother with every text at its full length; n tells them apart.
  std::uint16_t AddPerson(int n, std::uint16_t congregation,
                          std::initializer_list<int> talks = {}) {
    SpeakerRecord rec = Brother(0, Wide(QStringLiteral("Ad%1").arg(n), 19),
                                Wide(QStringLiteral("Soyad%1").arg(n), 19), congregation, 2);
    RecordText::Write(rec.address1, Wide(QStringLiteral("Sokak"), 39));
    RecordText::Write(rec.address2, Wide(QStringLiteral("İlçe"), 39));
    // The number is padded to three digits: brother 30 gets "0555 030 00 001", the text the local
    // talk form row looks for.
    RecordText::Write(rec.phone1, QStringLiteral("0555 %1 00 001").arg(n, 3, 10, QChar(u'0')));
    for (int talk : talks)
      rec.talks.Set(talk, true);
    SpeakerExtraRecord extra{};
    RecordText::Write(extra.phone2, QStringLiteral("0555 %1 00 002").arg(n, 3, 10, QChar(u'0')));
    RecordText::Write(extra.phone3, QStringLiteral("0555 %1 00 003").arg(n, 3, 10, QChar(u'0')));
    // Thirty-six characters padded with k, followed by the twelve of ".example.org".
    RecordText::Write(extra.email,
                      QStringLiteral("uzun.bir.adres%1@").arg(n).leftJustified(36, u'k') +
                          QStringLiteral(".example.org"));
    RecordText::Write(extra.note, Wide(QStringLiteral("Not"), 45));
    const std::uint16_t key = doc->AddSpeaker(rec, extra);
    doc->SortSpeakers();
    return key;
  }

  // Ours meets on Sundays; the far congregation on Saturdays, another on
  // Fridays. Eight weeks from the current one: a visitor from the far
  // congregation gives talk 121 here, six of ours go out with talks 12 to
  // 17, to the far congregation and to the Friday one.
  Fixture() {
    CQrDoc &d = t.Open(Today);
    doc = &d;
    d.ReadFonts(false);
    d.settings.titleBandStyle = 2; // black: white text on it
    d.settings.printDate = true;
    d.settings.assignReaders = d.settings.showReaders = d.settings.scheduleHosts = true;
    // `TalkAt` and `StoreTalk` take the talk number less one; each of these titles becomes a
    // 91-character text.
    for (int talk : {121, 12, 13, 14, 15, 16, 17}) {
      TalkRecord rec = *d.Talks().TalkAt(talk - 1);
      RecordText::Write(rec.title, Wide(QStringLiteral("Başlık %1").arg(talk), 91));
      QVERIFY(d.Talks().StoreTalk(talk - 1, rec));
    }
    // The coordinator is added with congregation 0, since our congregation does not exist yet.
    const std::uint16_t coordinator = AddPerson(1, 0);
    ours = AddHall(QStringLiteral("Bizim"), 0, coordinator);
    QVERIFY(d.WriteOurCongregation(ours));
    d.SetOurMeetingDays();
    // The far congregation's coordinator, brother 2, holds talk 121; his phone "0555 002 00 001"
    // is needed by the speaker-talks and coordinators rows.
    far = AddHall(QStringLiteral("Uzak"), 6, AddPerson(2, 0, {121}));
    friday = AddHall(QStringLiteral("Cuma"), 5, AddPerson(3, 0));
    std::vector<std::uint16_t> out;
    for (int i = 0; i < 6; ++i)
      out.push_back(AddPerson(10 + i, ours, {12 + i}));
    const std::uint16_t chairman = AddPerson(20, ours), reader = AddPerson(21, ours);
    substitute = AddPerson(22, ours);
    HostRecord host{};
    RecordText::Write(host.name, Wide(QStringLiteral("Ev"), 29));
    const std::uint16_t hostKey = d.Hosts().AddHost(host);
    // Week indexes start at 0 while `todayWeek` counts from 1.
    first = d.todayWeek - 1;
    for (int w = first; w < first + 8; ++w) {
      // Each week gets a new visitor from the far congregation, brothers 30 to 37.
      SetLocalTalk(d, w, AddPerson(30 + w - first, far, {121}), 121, far);
      for (int slot = 0; slot < 6; ++slot)
        SetOutgoing(d, w, slot, out[std::size_t(slot)], 12 + slot, slot % 2 ? friday : far);
      // The week is read back after the talks are set, so that storing it with the chairman,
      // reader and host keeps them.
      WeekRecord week = d.GetWeek(CQrDoc::OfIndex(w));
      week.chairmanKey = chairman;
      week.readerKey = reader;
      week.hostKey = hostKey;
      d.StoreWeek(week, CQrDoc::OfIndex(w));
    }
  }

  // Any name not matched below gives the coordinators report.
  std::unique_ptr<CReport> Make(const QString &name) const {
    if (name == u"programme")
      return std::make_unique<CProgrammeReport>(*doc, CQrDoc::OfIndex(first), 8);
    if (name == u"notice")
      return std::make_unique<COutgoingNoticeReport>(*doc, CQrDoc::OfIndex(first), 1);
    if (name == u"letter")
      return std::make_unique<CIncomingLetterReport>(*doc, CQrDoc::OfIndex(first));
    if (name == u"exchange list")
      return std::make_unique<CExchangeListReport>(*doc, far);
    if (name == u"local talk form")
      return std::make_unique<CLocalTalkFormReport>(*doc, CQrDoc::OfIndex(first), 8);
    if (name == u"open invitations") {
      // One of ours spoke instead of each week's visitor.
      for (int w = first; w < first + 8; ++w)
        doc->Substitute(CQrDoc::OfIndex(w), doc->Speakers().SpeakerIndexOfKey(substitute), 0, 1);
      return std::make_unique<COpenInvitationsReport>(*doc);
    }
    if (name == u"yearly list")
      return std::make_unique<CYearlyTalksReport>(*doc);
    if (name == u"speaker talks")
      return std::make_unique<CSpeakerTalksReport>(*doc,
                                                   CSpeakerTalksReport::Choice{far, 0, false});
    if (name == u"speaker sheet") {
      // The speaker sheet gets every speaker index from 0 to `Count() - 1`.
      std::vector<int> everyone(std::size_t(doc->Speakers().Count()));
      std::iota(everyone.begin(), everyone.end(), 0);
      return std::make_unique<CSpeakerSheetReport>(*doc, far, std::move(everyone));
    }
    return std::make_unique<CCoordinatorsReport>(*doc);
  }
};

// The box a text's glyphs stand in: its advance, from its ascent to its
// descent.
QRectF InkBox(const RecordingDevice::Text &text, const QPaintDevice &device) {
  // Measured with the device so that the box is in the device's own pixels; the text's position is
  // its baseline, so the box's top is the baseline less the ascent.
  const QFontMetricsF metrics(text.font, &device);
  return QRectF(text.at.x(), text.at.y() - metrics.ascent(), metrics.horizontalAdvance(text.text),
                metrics.ascent() + metrics.descent());
}

// Also for a rule, whose box has no height or no width.
bool Inside(const QRectF &box, const QRectF &area) {
  // The inclusive comparisons let a box of zero width or height pass when it lies on or within the
  // area.
  return box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top() &&
         box.bottom() <= area.bottom();
}

} // namespace

// Each test builds its own `Fixture`.
class LongTextsTest : public QObject {
  Q_OBJECT
private slots:
  // Every report with every field at its full length, on a sheet 8 inches
  // wide (the narrowest the canvas is laid out for): nothing nearer than
  // 5 mm to an edge, no text over another, white text whole on its band,
  // and every number and time of the data printed whole.
  void fieldsAtFullLength_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("leftMargin");
    QTest::addColumn<bool>("omitNumbers");
    QTest::addColumn<QStringList>("needed");
    const QStringList times{Fixture::Time(0), Fixture::Time(1)};
    const QStringList programme{"Konuşma 121", "Konuşma 12", "Konuşma 13", "Konuşma 14",
                                "Konuşma 15",  "Konuşma 16", "Konuşma 17"};
    // A left margin of 20 is the plain case; 99 and 0 are the extremes the rows below try.
    QTest::newRow("programme") << "programme" << 20 << false << programme;
    // Margins that leave less than the standard width: the page says that
    // it shortened texts.
    QTest::newRow("programme, margin 99")
        << "programme" << 99 << false
        << (programme + QStringList{"(kenar boşlukları dar: bazı metinler kısaltıldı)"});
    QTest::newRow("programme, margin 0") << "programme" << 0 << false << programme;
    // Without numbers the outgoing rows name the meeting day: Friday and
    // Saturday apart.
    QTest::newRow("programme, days")
        << "programme" << 20 << true << QStringList{" - Cmt )", " - Cum )"};
    // Each notice and letter row checks that a talk number or phone stands whole before its
    // closing punctuation.
    QTest::newRow("notice") << "notice" << 20 << false << QStringList{"( 13 )"};
    QTest::newRow("notice, margin 99") << "notice" << 99 << false << QStringList{"( 13 )"};
    QTest::newRow("letter") << "letter" << 20 << false
                            << QStringList{"( #121 ).", "0232 444 44 441."};
    QTest::newRow("letter, margin 99")
        << "letter" << 99 << false << QStringList{"( #121 ).", "0232 444 44 441."};
    // Talks 12, 14 and 16 go out to the far congregation, while 121 comes from it.
    QTest::newRow("exchange list")
        << "exchange list" << 20 << false
        << QStringList{"Konuşma 121", "Konuşma 12", "Konuşma 14", "Konuşma 16"};
    QTest::newRow("local talk form")
        << "local talk form" << 20 << false << QStringList{"121", "0555 030 00 001"};
    QTest::newRow("open invitations") << "open invitations" << 20 << false << QStringList{"121"};
    QTest::newRow("yearly list") << "yearly list" << 20 << false << QStringList{"121"};
    QTest::newRow("speaker talks")
        << "speaker talks" << 20 << false << (times + QStringList{"121", "0555 002 00 001"});
    QTest::newRow("speaker sheet") << "speaker sheet" << 20 << false << QStringList{"121"};
    // Brothers 1 and 2 are the coordinators of our and the far congregation.
    QTest::newRow("coordinators") << "coordinators" << 20 << false
                                  << QStringList{"0555 001 00 001", "0555 002 00 001"};
  }
  void fieldsAtFullLength() {
    QFETCH(QString, report);
    QFETCH(int, leftMargin);
    QFETCH(bool, omitNumbers);
    QFETCH(QStringList, needed);
    Fixture f;
    // Every margin in the table, 0 to 99, fits in the byte the setting holds.
    f.doc->settings.leftMargin = std::uint8_t(leftMargin);
    f.doc->settings.omitTalkNumbers = omitNumbers;
    const std::unique_ptr<CReport> made = f.Make(report);
    RecordingDevice device(Dpi, Dpi);
    const int pages = RecordReport(*made, device, Today, ReportDevice::Target::Paper);
    QVERIFY(pages >= 1);
    const qreal edge = 5 * Dpi / 25.4;
    // An 8 by 11 inch sheet at 300 dpi, 2400 by 3300 pixels, less the free edge on each side.
    const QRectF printable(edge, edge, 8 * Dpi - 2 * edge, 11 * Dpi - 2 * edge);
    // Boxes grouped by page and truncated baseline; only the page part of the key is read in the
    // overlap check.
    std::map<std::pair<int, int>, std::vector<QRectF>> lines; // page and baseline
    for (const RecordingDevice::Text &text : device.texts) {
      const QRectF box = InkBox(text, device);
      QVERIFY2(printable.contains(box), qPrintable(text.text));
      // Each text is compared with every earlier one on its page; an overlap of one pixel or less
      // in either direction passes, so boxes that only touch are not reported.
      for (const auto &[key, boxes] : lines)
        for (const QRectF &other : boxes)
          if (key.first == text.page && other.intersected(box).width() > 1 &&
              other.intersected(box).height() > 1)
            QFAIL(qPrintable(QStringLiteral("overlaps: ") + text.text));
      // Stored after the check so that a text is never compared with itself.
      lines[{text.page, int(text.at.y())}].push_back(box);
      // White text must fall wholly inside some shape on its own page, the band it is printed on.
      if (text.colour == QColor(Qt::white))
        QVERIFY2(std::any_of(device.shapes.begin(), device.shapes.end(),
                             [&](const RecordingDevice::Shape &s) {
                               return s.page == text.page && s.bounds.contains(box);
                             }),
                 qPrintable(text.text));
    }
    for (const RecordingDevice::Shape &shape : device.shapes)
      QVERIFY2(Inside(shape.bounds, printable.adjusted(-1, -1, 1, 1)),
               qPrintable(QStringLiteral("%1 %2 %3 %4")
                              .arg(shape.bounds.left())
                              .arg(shape.bounds.top())
                              .arg(shape.bounds.right())
                              .arg(shape.bounds.bottom())));
    // Each needed string may be part of a longer text.
    for (const QString &text : needed)
      QVERIFY2(std::any_of(device.texts.begin(), device.texts.end(),
                           [&](const RecordingDevice::Text &t) { return t.text.contains(text); }),
               qPrintable(text));
  }

  // A congregation whose meeting time changes with the period shows both
  // times in its block, short as they are.
  void otherPeriodTimeShown() {
    Fixture f;
    // The position returned here is one above the index `ReadCongregation` and
    // `UpdateCongregation` take.
    const int pos = f.doc->Congregations().FindCongregationByKey(f.far) - 1;
    CongregationRecord rec{};
    QVERIFY(f.doc->Congregations().ReadCongregation(pos, rec));
    RecordText::Write(rec.meetingTimeOdd, QStringLiteral("10:00"));
    RecordText::Write(rec.meetingTimeEven, QStringLiteral("19:00"));
    QVERIFY(f.doc->Congregations().UpdateCongregation(pos, rec));
    const std::unique_ptr<CReport> report = f.Make(QStringLiteral("speaker talks"));
    // Recorded without a target argument, at screen resolution.
    RecordingDevice device(96, 96);
    RecordReport(*report, device, Today);
    // Each time must start a text and be followed by " ( ".
    for (const QString &time : {QStringLiteral("10:00 ( "), QStringLiteral("19:00 ( ")})
      QVERIFY2(std::any_of(device.texts.begin(), device.texts.end(),
                           [&](const RecordingDevice::Text &t) { return t.text.startsWith(time); }),
               qPrintable(time));
  }

  // The printed-date stamp is Turkish whatever the locale the program runs
  // under.
  void stampInTurkish() {
    // `before` keeps the default locale so that it can be put back.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    Fixture f;
    const std::unique_ptr<CReport> report = f.Make(QStringLiteral("programme"));
    RecordingDevice device(Dpi, Dpi);
    RecordReport(*report, device, Today, ReportDevice::Target::Paper);
    // Put back before the comparison, because a failing `QCOMPARE` returns from the test and would
    // leave the C locale set for the tests that follow.
    QLocale::setDefault(before);
    // One stamp is expected on each recorded page.
    QCOMPARE(int(device.Find(QStringLiteral("Yazdırıldı 12 Haz 2024")).size()), device.pages);
  }
};

QUORIL_TEST_MAIN(LongTextsTest)
#include "test_long_texts.moc"
