#include "PlanningData.h"
#include "RecordReport.h"
#include "RecordingDevice.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "reports/IncomingLetterReport.h"
#include "reports/OutgoingNoticeReport.h"
#include "reports/PagePainter.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QImage>
#include <QTest>

using namespace PlanningData;

namespace {

constexpr int Dpi = 96;
// Both margin options at 0: the top margin is a third of an inch, the left
// margin nothing.
constexpr int Top = Dpi / 3;
constexpr int Y0 = Top + Dpi;

void Record(CReport &report, RecordingDevice &device) {
  RecordReport(report, device, QDate(2024, 6, 12));
}

const RecordingDevice::Text *Only(const RecordingDevice &device, const QString &text) {
  const auto found = device.Find(text);
  return found.size() == 1 ? found[0] : nullptr;
}

// What was drawn from a picture: the recorder keeps pictures among the
// shapes, the only shape of that size.
int PicturesAt(const RecordingDevice &device, const QRectF &rect) {
  return int(std::count_if(device.shapes.begin(), device.shapes.end(),
                           [&](const RecordingDevice::Shape &s) { return s.bounds == rect; }));
}

struct Hall {
  QString name, time, address1, address2, phone;
  std::uint8_t day = 0;
  std::uint16_t coordinator = 0;
  QString map;
};

std::uint16_t AddHall(CQrDoc &doc, const Hall &h) {
  CongregationRecord rec{};
  RecordText::Write(rec.name, h.name);
  RecordText::Write(rec.meetingTimeOdd, h.time);
  RecordText::Write(rec.meetingTimeEven, h.time);
  RecordText::Write(rec.hallAddress1, h.address1);
  RecordText::Write(rec.hallAddress2, h.address2);
  RecordText::Write(rec.phone1, h.phone);
  RecordText::Write(rec.mapFile, h.map);
  rec.meetingDayOdd = rec.meetingDayEven = h.day;
  rec.talkCoordinatorKey = h.coordinator;
  const std::uint16_t key = doc.Congregations().AddCongregation(rec);
  doc.Congregations().SortCongregations();
  return key;
}

std::uint16_t AddPerson(CQrDoc &doc, const QString &first, const QString &last,
                        const QString &address1, const QString &phone) {
  SpeakerRecord rec = Brother(0, first, last);
  RecordText::Write(rec.address1, address1);
  RecordText::Write(rec.address2, QStringLiteral("35000 İzmir"));
  RecordText::Write(rec.phone1, phone);
  const std::uint16_t key = doc.AddSpeaker(rec, SpeakerExtraRecord{});
  doc.SortSpeakers();
  return key;
}

// Merkez (ours) meets on Sundays at 10:00; Bornova on the day given.
// Ali Kaya goes to Bornova with talk 12 next week (slot 2), and Hasan Er
// of Bornova gives talk 12 here that week.
struct Letters {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t merkez = 0, bornova = 0, ali = 0, hasan = 0, ahmet = 0;
  int week = 0;

  explicit Letters(std::uint8_t bornovaDay = 3, const QString &bornovaMap = QString()) {
    CQrDoc &d = t.Open(QDate(2024, 6, 12));
    doc = &d;
    d.ReadFonts(false);
    d.settings.leftMargin = 0;
    d.settings.topMargin = 0;
    ahmet = AddPerson(d, "Ahmet", "Koç", "Gül Sok. 5", "0232 111 11 11");
    const std::uint16_t veli = AddPerson(d, "Veli", "Demir", "Lale Sok. 9", "0232 222 22 22");
    merkez = AddHall(
        d, {"Merkez", "10:00", "Çiçek Cad. 1", "Konak", "0232 333 33 33", 0, ahmet, QString()});
    bornova = AddHall(d, {"Bornova", "19:30", "Kazım Dirik Mah.", "Bornova / İzmir",
                          "0232 444 44 44", bornovaDay, veli, bornovaMap});
    d.WriteOurCongregation(merkez);
    d.SetOurMeetingDays();
    ali = AddPerson(d, "Ali", "Kaya", "Nar Sok. 2", "0555 000 00 01");
    hasan = AddPerson(d, "Hasan", "Er", "Defne Sok. 7", "0555 000 00 02");
    week = d.todayWeek; // the week of 2024-06-17
    SetOutgoing(d, week, 2, ali, 12, bornova);
    SetLocalTalk(d, week, hasan, 12, bornova);
  }

  void SaveMap(const QString &name) const {
    QImage picture(50, 70, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(t.Path(name), "PNG"));
  }
};

} // namespace

class LettersTest : public QObject {
  Q_OBJECT
private slots:
  // The heading half an inch below the title, the meeting time and talk
  // 0.9 inch below the top margin, both coordinators with telephones and
  // the hall block from three inches on.
  void noticeGeometry() {
    Letters l;
    COutgoingNoticeReport report(*l.doc, CQrDoc::OfIndex(l.week), 2);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    // With both margins at 0 the frame keeps 5 mm from the sheet's edges,
    // and the title with its band keeps it from the top.
    const PageMetrics &m = report.Metrics();
    const int left = m.textLeft, top = m.topMargin, y0 = top + Dpi;
    QVERIFY(left > 0 && top > Top);
    const auto *title = Only(device, LoadText(TextId::PublicTalkAssignment));
    QVERIFY(title);
    QCOMPARE(title->at.y(), qreal(top));
    const auto *date = Only(device, QStringLiteral("Haz 19, 2024"));
    QVERIFY(date);
    QCOMPARE(date->at, QPointF(left, top + Dpi / 2));
    const auto *name = Only(device, QStringLiteral("Ali Kaya"));
    QVERIFY(name);
    QCOMPARE(name->at, QPointF(left + 2 * Dpi, top + Dpi / 2));
    QVERIFY(Only(device, QStringLiteral("Yer: Bornova")));
    QCOMPARE(Only(device, QStringLiteral("19:30"))->at, QPointF(left + Dpi / 10, y0 - Dpi / 10));
    const QString talk =
        LoadText(TextId::Talk) + " - " + LoadText(TextId::DefaultTalkTitle12) + " ( 12 )";
    QVERIFY(Only(device, talk));
    QCOMPARE(Only(device, talk)->at.y(), qreal(y0 - Dpi / 10));
    QCOMPARE(Only(device, "( Çarşamba )")->at.y(), qreal(y0 + Dpi / 8));
    QVERIFY(Only(device, LoadText(TextId::TalkCoordinator) + " ( Merkez )"));
    QCOMPARE(Only(device, LoadText(TextId::TalkCoordinator) + " ( Bornova )")->at,
             QPointF(left + 4 * Dpi, y0 + 2 * Dpi / 4));
    QCOMPARE(Only(device, "Ahmet Koç")->at, QPointF(left + Dpi / 5, y0 + 3 * Dpi / 4));
    QCOMPARE(Only(device, "0232 111 11 11")->at, QPointF(left + Dpi / 5 + Dpi / 10, y0 + Dpi));
    QCOMPARE(Only(device, "0232 222 22 22")->at, QPointF(left + 4 * Dpi + Dpi / 5, y0 + Dpi));
    QCOMPARE(Only(device, LoadText(TextId::KingdomHall))->at,
             QPointF(left + Dpi / 10, top + 3 * Dpi));
    QCOMPARE(Only(device, "0232 444 44 44")->at.y(), qreal(top + 3 * Dpi));
    QCOMPARE(Only(device, "Bornova / İzmir")->at, QPointF(left + Dpi / 5, top + 3 * Dpi + Dpi / 2));
  }

  // The date is the destination's meeting day, Sunday when it has none; a
  // day other than ours is named in full on its own line.
  void noticeMeetingDay_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("not set") << 0 << "Haz 23, 2024"
                             << "";
    QTest::newRow("Sunday stored as 7") << 7 << "Haz 23, 2024"
                                        << "";
    QTest::newRow("Monday") << 1 << "Haz 17, 2024"
                            << "( Pazartesi )";
    QTest::newRow("Saturday") << 6 << "Haz 22, 2024"
                              << "( Cumartesi )";
    QTest::newRow("damaged") << 200 << "Haz 23, 2024"
                             << "";
  }
  void noticeMeetingDay() {
    QFETCH(int, day);
    QFETCH(QString, date);
    QFETCH(QString, weekday);
    Letters l{std::uint8_t(day)};
    COutgoingNoticeReport report(*l.doc, CQrDoc::OfIndex(l.week), 2);
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QVERIFY(Only(device, date));
    const auto bracketed =
        std::count_if(device.texts.begin(), device.texts.end(),
                      [](const auto &t) { return t.text.startsWith(QStringLiteral("( ")); });
    QCOMPARE(int(bracketed), weekday.isEmpty() ? 0 : 1);
    if (!weekday.isEmpty())
      QVERIFY(Only(device, weekday));
  }

  // A destination that is not found: no meeting time, hall or telephone,
  // but the heading, talk and coordinator lines. An empty slot says so.
  void noticeWithoutDestination() {
    Letters l;
    SetOutgoing(*l.doc, l.week, 3, l.ali, 12, 999);
    COutgoingNoticeReport lost(*l.doc, CQrDoc::OfIndex(l.week), 3);
    RecordingDevice device(Dpi, Dpi);
    Record(lost, device);
    QVERIFY(Only(device, "Ali Kaya"));
    QVERIFY(Only(device, "Haz 23, 2024"));
    QVERIFY(Only(device, LoadText(TextId::Talk) + " - " + LoadText(TextId::DefaultTalkTitle12) +
                             " ( 12 )"));
    QVERIFY(Only(device, LoadText(TextId::TalkCoordinator) + " ( Merkez )"));
    QVERIFY(device.Find(LoadText(TextId::KingdomHall)).empty());
    QVERIFY(device.Find("19:30").empty());
    QVERIFY(device.Find("0232 444 44 44").empty());

    COutgoingNoticeReport empty(*l.doc, CQrDoc::OfIndex(l.week), 4);
    RecordingDevice blank(Dpi, Dpi);
    Record(empty, blank);
    QCOMPARE(blank.texts.size(), 2u); // the title and why there is nothing
    QVERIFY(blank.Find("Ali Kaya").empty());
  }

  // The map stands 4.5 to 9.5 inches below the top margin on the notice
  // and from 5 inches on under the letter.
  void mapDrawnInItsRectangle() {
    Letters l(3, QStringLiteral("harita.png"));
    l.SaveMap(QStringLiteral("harita.png"));
    CongregationRecord ours{};
    const int pos = l.doc->Congregations().FindCongregationByKey(l.merkez) - 1;
    l.doc->Congregations().ReadCongregation(pos, ours);
    RecordText::Write(ours.mapFile, QStringLiteral("harita.png  "));
    QVERIFY(l.doc->Congregations().UpdateCongregation(pos, ours));

    COutgoingNoticeReport notice(*l.doc, CQrDoc::OfIndex(l.week), 2);
    QVERIFY(notice.MapProblem().isEmpty());
    RecordingDevice device(Dpi, Dpi);
    Record(notice, device);
    const PageMetrics &m = notice.Metrics();
    QCOMPARE(PicturesAt(device,
                        QRectF(m.textLeft + Dpi / 4, m.topMargin + 9 * Dpi / 2, 7 * Dpi, 5 * Dpi)),
             1);

    CIncomingLetterReport letter(*l.doc, CQrDoc::OfIndex(l.week));
    QVERIFY(letter.MapProblem().isEmpty());
    RecordingDevice paper(Dpi, Dpi);
    Record(letter, paper);
    const PageMetrics &n = letter.Metrics();
    QCOMPARE(PicturesAt(paper, QRectF(n.textLeft + Dpi / 4, n.topMargin + 5 * Dpi, 7 * Dpi,
                                      5 * Dpi - Dpi / 5)),
             1);
  }

  // A map that cannot be read is said once, when the report is made, and
  // every painting draws the page without it.
  void unreadableMapLeftOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "yok.jpg" << QByteArray();
    QTest::newRow("not a picture") << "bozuk.jpg" << QByteArray("not a picture at all");
    QTest::newRow("outside the folder") << "../harita.png" << QByteArray();
  }
  void unreadableMapLeftOut() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    Letters l(3, name);
    if (!bytes.isEmpty()) {
      QFile file(l.t.Path(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    COutgoingNoticeReport report(*l.doc, CQrDoc::OfIndex(l.week), 2);
    QVERIFY(!report.MapProblem().isEmpty());
    QVERIFY(!report.HasMap());
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    Record(report, device);
    QCOMPARE(device.Find("Ali Kaya").size(), 2u);
    QCOMPARE(PicturesAt(device, QRectF(Dpi / 4, Top + 9 * Dpi / 2, 7 * Dpi, 5 * Dpi)), 0);
    QVERIFY(l.t.prompter.shown.isEmpty());
  }

  // The letter: return address, today's date, the speaker's address, the
  // salutation by his surname, the paragraph and the signature.
  void letter() {
    Letters l;
    CIncomingLetterReport report(*l.doc, CQrDoc::OfIndex(l.week));
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    // The frame keeps 5 mm from the sheet's edge though the margin is 0.
    const int x = report.Metrics().textLeft, Top = report.Metrics().topMargin;
    QVERIFY(x > 0);
    const int top = Top + Dpi / 8, lh = Dpi / 4;
    QCOMPARE(Only(device, "Ahmet Koç")->at, QPointF(x + Dpi / 3, top + lh));
    QCOMPARE(Only(device, "Gül Sok. 5")->at, QPointF(x + Dpi / 3, top + 2 * lh));
    QCOMPARE(Only(device, LoadText(TextId::Phone) + ":")->at, QPointF(x + 5 * Dpi, top + lh));
    QCOMPARE(Only(device, "0232 111 11 11")->at, QPointF(x + 6 * Dpi, top + lh));
    QCOMPARE(Only(device, "Haziran 12, 2024")->at, QPointF(x + Dpi / 3, top + 4 * lh));
    QCOMPARE(Only(device, "Hasan Er")->at, QPointF(x + Dpi / 2, top + Dpi + 4 * lh));
    QCOMPARE(Only(device, "Defne Sok. 7")->at, QPointF(x + Dpi / 2, top + Dpi + 5 * lh));
    QCOMPARE(Only(device, "Sevgili Er Birader,")->at,
             QPointF(x + Dpi / 3, Top + Dpi + Dpi / 5 + 8 * lh));
    // A short paragraph leaves the closing where it always stands.
    const qreal closing = Top + Dpi + Dpi / 5 + 13 * lh;
    QCOMPARE(Only(device, LoadText(TextId::LetterRegards))->at.y(), closing);
    QCOMPARE(Only(device, "Ahmet Koç, Konuşma Koordinatörü, Merkez Cemaati")->at,
             QPointF(x + Dpi / 3, Top + Dpi + Dpi / 5 + 14 * lh));
    // The addresses, the paragraph and the closing in the regular weight,
    // the names in their slot's.
    QCOMPARE(Only(device, "Gül Sok. 5")->font.weight(), QFont::Normal);
    QCOMPARE(Only(device, LoadText(TextId::LetterRegards))->font.weight(), QFont::Normal);
    QCOMPARE(Only(device, "Hasan Er")->font.weight(), QFont::Bold);

    // The paragraph: our meeting day's date, the talk and its number, then
    // the meeting time, hall and telephone.
    const QString body = report.Body();
    QVERIFY(body.startsWith(QStringLiteral("Haziran 23, 2024 tarihinde cemaatimizde \"") +
                            LoadText(TextId::DefaultTalkTitle12) + "\" temalı"));
    QVERIFY(body.contains(QStringLiteral("bekliyoruz. ( #12 ).  Umumi İbadet saatimiz: 10:00.  ")));
    QVERIFY(body.endsWith(QStringLiteral(
        "adresi: Çiçek Cad. 1, Konak.  Telefon: 0232 333 33 33.  Görüşmek üzere.  ")));
    // Drawn word-wrapped from a third of an inch into the frame to its
    // right edge, line under line from 3.5 inches below the top margin.
    QStringList words;
    qreal last = 0;
    for (const RecordingDevice::Text &t : device.texts) {
      if (t.at.y() < Top + 10 * lh + Dpi || t.at.y() >= closing)
        continue;
      QCOMPARE(t.at.x(), qreal(x + Dpi / 3));
      QVERIFY(t.at.x() + QFontMetrics(t.font).horizontalAdvance(t.text) <=
              report.Metrics().textRight);
      QVERIFY(t.at.y() > last);
      last = t.at.y();
      words << t.text.split(u' ', Qt::SkipEmptyParts);
    }
    QVERIFY(words.size() > 20);
    QCOMPARE(words, body.split(u' ', Qt::SkipEmptyParts));
  }

  // Without a speaker, a talk, our congregation or the speaker's record the
  // page only says why.
  void letterNotWritten_data() {
    QTest::addColumn<int>("what");
    QTest::newRow("no speaker") << 0;
    QTest::newRow("no talk") << 1;
    QTest::newRow("our congregation not chosen") << 2;
    QTest::newRow("speaker not in the index") << 3;
  }
  void letterNotWritten() {
    QFETCH(int, what);
    Letters l;
    WeekRecord w = l.doc->GetWeek(CQrDoc::OfIndex(l.week));
    if (what == 0)
      w.speakerKey = 0;
    else if (what == 1)
      w.talkNumber = 0;
    else if (what == 3)
      w.speakerKey = 4000;
    l.doc->StoreWeek(w, CQrDoc::OfIndex(l.week));
    if (what == 2)
      l.doc->ourCongregationKey = 0;
    CIncomingLetterReport report(*l.doc, CQrDoc::OfIndex(l.week));
    RecordingDevice device(Dpi, Dpi);
    Record(report, device);
    QCOMPARE(device.texts.size(), 1u);
    QVERIFY(report.Body().isEmpty());
  }

  // "às 1" before one o'clock becomes "à 1"; ten, eleven and twelve keep
  // the plural, and so does a sentence that starts with it.
  void singularBeforeOne_data() {
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "A reunião começa às 1:00."
                         << "A reunião começa à 1:00.";
    QTest::newRow("one, at the end") << "A reunião começa às 1"
                                     << "A reunião começa à 1";
    QTest::newRow("eleven") << "A reunião começa às 11:00."
                            << "A reunião começa às 11:00.";
    QTest::newRow("ten") << "A reunião começa às 10:00."
                         << "A reunião começa às 10:00.";
    QTest::newRow("twelve") << "A reunião começa às 12:30."
                            << "A reunião começa às 12:30.";
    QTest::newRow("at the start") << "Hoje às 1:00."
                                  << "Hoje às 1:00.";
    QTest::newRow("no time") << "Umumi İbadet saatimiz."
                             << "Umumi İbadet saatimiz.";
  }
  void singularBeforeOne() {
    QFETCH(QString, sentence);
    QFETCH(QString, expected);
    QCOMPARE(CIncomingLetterReport::SingularBeforeOne(sentence), expected);
  }

  // Only the language "ptg" changes the meeting-time sentence.
  void singularOnlyForPtg() {
    Letters l;
    CongregationRecord ours{};
    const int pos = l.doc->Congregations().FindCongregationByKey(l.merkez) - 1;
    l.doc->Congregations().ReadCongregation(pos, ours);
    RecordText::Write(ours.meetingTimeOdd, QStringLiteral("às 1:00"));
    RecordText::Write(ours.meetingTimeEven, QStringLiteral("às 1:00"));
    QVERIFY(l.doc->Congregations().UpdateCongregation(pos, ours));
    CIncomingLetterReport report(*l.doc, CQrDoc::OfIndex(l.week));
    QVERIFY(report.Body().contains(QStringLiteral("saatimiz: às 1:00.")));
    l.doc->languageCode = QStringLiteral("ptg");
    QVERIFY(report.Body().contains(QStringLiteral("saatimiz: à 1:00.")));
  }
};

QUORIL_TEST_MAIN(LettersTest)
#include "test_letters.moc"
