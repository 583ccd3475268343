/*
 * Builds a sheet of one congregation's speakers and the talk numbers they give, on top of the
 * shared talk-numbers list machinery. Prepare turns the given speaker indices into the entries,
 * and each later call takes an entry number into that list, so Prepare must run first. Each
 * entry's size comes from its talk count, and its head is a band with the name and phone. The
 * first page opens with a block for the congregation's details and its two coordinators. For our
 * own congregation, only local outgoing speakers list any talks.
 */
#include "reports/SpeakerSheetReport.h"

#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <algorithm>
#include <array>

namespace {

using Align = CPageBuilder::Align;

// Nine lines: the name, up to two hall lines, the circuit, the meeting time and two lines for each
// coordinator.
constexpr int LeadLines = 9;
// Adding a day's offset after Monday to this text id gives that day's name.
constexpr int FirstDayText = TextId::Monday; // Monday .. Sunday

// Each part is trimmed and blank ones are dropped, so {"Pazartesi", "", "19:00"} joined with a
// space gives "Pazartesi 19:00".
QString Joined(const QStringList &texts, const QString &glue) {
  QStringList parts;
  for (const QString &text : texts)
    if (!TrimBoth(text).isEmpty())
      parts << TrimBoth(text);
  return parts.join(glue);
}

} // namespace

CSpeakerSheetReport::CSpeakerSheetReport(const CQrDoc &doc, int congregationKey,
                                         std::vector<int> speakers)
    : CTalkNumbersReport(doc), congregationKey(congregationKey), speakers(std::move(speakers)) {}

// The title stays one line; the congregation's name heads the first page.
QString CSpeakerSheetReport::Title() const { return QStringLiteral("Konuşmacı Listesi"); }

QString CSpeakerSheetReport::JobName() const {
  // The job name carries the congregation's name, which the one-line title leaves out.
  return Title() + QStringLiteral(" - ") +
         doc.Congregations().CongregationNameByKey(congregationKey, false);
}

// Keeps the given order and any repeats, and drops indices that are not valid speaker indices.
void CSpeakerSheetReport::Prepare() {
  entries.clear();
  for (int i : speakers)
    if (doc.Speakers().IsValidIndex(i))
      entries.push_back(i);
}

std::vector<int> CSpeakerSheetReport::TalksOf(int entry) const {
  const int speaker = entries[std::size_t(entry)];
  // For our own congregation, a speaker who is not a local outgoing speaker lists no talks;
  // speakers of other congregations list all their talk numbers.
  if (congregationKey == doc.ourCongregationKey && !doc.IsLocalOutgoingSpeaker(speaker))
    return {};
  return doc.Speakers().Entry(speaker).talks.Numbers();
}

CEntryListReport::Shape CSpeakerSheetReport::ShapeOf(int entry) const {
  const int lh = metrics.lineHeight;
  // The head takes one and a half lines, followed by room for the speaker's talk rows.
  return TalkRowsShape(lh + lh / 2, int(TalksOf(entry).size()));
}

// The name in the band, his first phone at the frame's right edge; the
// name is cut with "…" before the phone, the phone never.
void CSpeakerSheetReport::DrawHead(CPageBuilder &page, int entry, int cursorY,
                                   bool continued) const {
  const int speaker = entries[std::size_t(entry)];
  // The heading baseline sits a quarter inch above the entry's base.
  const int yh = Base(cursorY) - metrics.dpiY / 4;
  const CReportBands bands(doc.settings, metrics, Fonts());
  const QFont &nameFont = Fonts().Font(FontSlot::Speaker);
  // The band covers both the text and the name fonts, and its result picks white or the name
  // colour.
  const bool white = bands.DrawEntryBand(page, yh, Fonts().Font(FontSlot::Text), nameFont);
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  QString name = doc.Speakers().SpeakerName(speaker, 0);
  if (continued)
    name += QStringLiteral(" (devam)");
  const QString phone = CPageBuilder::Unbroken(
      TrimBoth(doc.Speakers().SpeakerPhone(doc.Speakers().Entry(speaker).key)));
  int end = metrics.textRight;
  if (!phone.isEmpty()) {
    page.Text(metrics.textRight, yh, phone, nameFont, colour, Align::Right);
    // Example at 96 dpi: textRight 700 and a phone 90 pixels wide end the name at 700 - 90 - 9 =
    // 601.
    end -= CPageBuilder::Width(nameFont, phone) + metrics.dpiX / 10;
  }
  page.Text(metrics.textLeft, yh, CPageBuilder::Fitted(name, nameFont, end - metrics.textLeft),
            nameFont, colour);
}

QString CSpeakerSheetReport::RowsLabel() const { return QStringLiteral("Konuşmalar"); }

int CSpeakerSheetReport::FirstPageLead() const { return LeadLines * metrics.lineHeight; }

// Values start 1.5 inches in, placed through metrics.X.
int CSpeakerSheetReport::ValueX() const { return metrics.X(metrics.dpiX * 3 / 2); }

// The label with the name after it, then phone and e-mail on the next
// line, indented.
int CSpeakerSheetReport::DrawCoordinator(CPageBuilder &page, int y, const QString &label,
                                         int key) const {
  // Always returns two lines below y, whether or not the coordinator exists, so the lead keeps the
  // same height.
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  const int lh = metrics.lineHeight, left = metrics.textLeft, right = metrics.textRight;
  const QString head = label + QStringLiteral(": ");
  page.Text(left, y, head, font, colour);
  const int x = left + CPageBuilder::Width(font, head);
  const int i = doc.Speakers().SpeakerIndexOfKey(key);
  // No key, or a key with no speaker behind it, prints "-" and leaves the second line blank.
  if (key == 0 || !doc.Speakers().IsValidIndex(i)) {
    page.Text(x, y, QStringLiteral("-"), font, colour);
    return y + 2 * lh;
  }
  page.Text(x, y, CPageBuilder::Fitted(doc.Speakers().SpeakerName(i, 0), font, right - x), font,
            colour);
  std::array<QString, 4> phones;
  // The first of the four texts is printed as the phone and the fourth as the e-mail.
  doc.SpeakerPhones(i, phones);
  const QString phone = CPageBuilder::Unbroken(phones[0]);
  const int indent = left + metrics.dpiX / 4;
  // The e-mail starts at the indent when there is no phone, otherwise a quarter inch after it.
  const int emailX =
      phone.isEmpty() ? indent : indent + CPageBuilder::Width(font, phone) + metrics.dpiX / 4;
  page.Text(indent, y + lh, phone, font, colour);
  page.Text(emailX, y + lh, CPageBuilder::Fitted(phones[3], font, right - emailX), font, colour);
  return y + 2 * lh;
}

// The congregation's name over the whole width, then its hall, circuit
// and meeting, then the two coordinators.
void CSpeakerSheetReport::DrawFirstPageLead(CPageBuilder &page) const {
  // The position used is one less than what the find returns; when no entry is at that position,
  // the lead stays blank.
  const int pos = doc.Congregations().FindCongregationByKey(congregationKey) - 1;
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(pos);
  if (!entry)
    return;
  CongregationRecord rec{};
  doc.Congregations().ReadCongregation(pos, rec);
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  const int lh = metrics.lineHeight, x = ValueX(), left = metrics.textLeft,
            right = metrics.textRight;
  // The first baseline is half a line below the base of the first line.
  int y = Base(lh) + lh / 2;
  page.Text(left, y,
            CPageBuilder::Fitted(RecordText::Read(entry->name).trimmed(), font, right - left), font,
            colour);
  y += lh;
  // Each row fits its label into the room before ValueX and its value into the room after it, then
  // moves down one line.
  const auto row = [&](const QString &label, const QString &value) {
    page.Text(left, y, CPageBuilder::Fitted(label, font, x - left), font, colour);
    page.Text(x, y, CPageBuilder::Fitted(value, font, right - x), font, colour);
    y += lh;
  };
  row(QStringLiteral("İbadet Salonu"), TrimBoth(RecordText::Read(rec.hallAddress1)));
  // The second hall line is printed only when it is not blank.
  if (!TrimBoth(RecordText::Read(rec.hallAddress2)).isEmpty())
    row(QString(), TrimBoth(RecordText::Read(rec.hallAddress2)));
  row(QStringLiteral("Çevre"), doc.Circuits().CircuitNameByKey(entry->circuitKey));
  // This year's day and time.
  const bool odd = doc.IsOddPeriod(doc.TodayWeek() + 1);
  const QString time = TrimBoth(doc.Congregations().MeetingTimeOfPeriod(congregationKey, odd));
  const int day =
      CCongregationTable::DaysAfterMonday(doc.Congregations().MeetingDayOfPeriod(pos, odd));
  // An empty time leaves the value blank; otherwise the day name, the time and the meeting year in
  // parentheses are joined by spaces.
  row(QStringLiteral("İbadet Saati"),
      time.isEmpty()
          ? QString()
          : Joined({LoadText(FirstDayText + day), time,
                    QStringLiteral("( %1 )").arg(doc.MeetingYearText(doc.TodayWeek() + 1))},
                   QStringLiteral(" ")));
  // The first coordinator's end position is where the second one starts.
  y = DrawCoordinator(page, y, QStringLiteral("İhtiyarlar Kurulu Koordinatörü"),
                      entry->eldersCoordinatorKey);
  DrawCoordinator(page, y, QStringLiteral("Konuşma Koordinatörü"), entry->talkCoordinatorKey);
}
