/*
 * Draws the notice for one outgoing slot of one week. The constructor reads the destination's map
 * once, from the slot as stored then. Draw prints the header band, then the slot's assignment, or
 * a notice when the slot is empty. It looks up the destination's record and draws the heading
 * band, the talk and the coordinators. Only when the record was read does it also draw the hall
 * and the map. DrawTalk returns how far a long title pushes things down, and each later step adds
 * that shift to its y positions.
 */
#include "reports/OutgoingNoticeReport.h"

#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

using Align = CPageBuilder::Align;

namespace {

// A week holds six outgoing slots.
constexpr int Slots = 6;

QString InBrackets(const QString &text) {
  // With an empty text this gives only the brackets and spaces, which DrawCoordinators measures to
  // find the room left for a name.
  return QStringLiteral(" ( ") + text + QStringLiteral(" )");
}

} // namespace

COutgoingNoticeReport::COutgoingNoticeReport(const CQrDoc &doc, CWeek week, int slot)
    : CLetterReport(doc), week(week), slot(slot) {
  LoadMap(Current().destination);
}

QString COutgoingNoticeReport::JobName() const { return LoadText(TextId::PublicTalkAssignment); }

COutgoingNoticeReport::Assignment COutgoingNoticeReport::Current() const {
  // A slot outside 0..5 gives an all-zero assignment, whose Any() is false, so Draw prints the
  // empty-slot notice.
  if (slot < 0 || slot >= Slots)
    return {};
  const WeekRecord w = doc.GetWeek(week);
  const auto k = std::size_t(slot);
  // Slot k's speaker key, destination key and talk number come from three parallel arrays of the
  // week record.
  return {w.outSpeakerKeys[k], w.outCongregationKeys[k], w.outTalkNumbers[k]};
}

void COutgoingNoticeReport::Draw(CPageBuilder &page) const {
  const CReportBands bands(doc.settings, metrics, Fonts());
  bands.DrawHeader(page, device, LoadText(TextId::PublicTalkAssignment));
  const Assignment a = Current();
  // A slot with only a destination set counts as empty: Any() checks only the speaker and the
  // talk.
  if (!a.Any()) {
    DrawNothing(page, QStringLiteral("Bu hafta bu sırada dışarı giden bir konuşmacı yok."));
    return;
  }
  CongregationRecord rec{};
  // A 1-based position with 0 for not found, so an unknown destination gives -1.
  const int pos = doc.Congregations().FindCongregationByKey(a.destination) - 1;
  const bool found = pos >= 0 && doc.Congregations().ReadCongregation(pos, rec) != 0;
  // The destination points at the local rec, so it is valid only while Draw runs.
  const Destination d{found ? &rec : nullptr, doc.IsOddPeriod(week)};
  DrawHeading(page, a, d);
  // Every step below adds the shift so that it stays under a title that wraps onto more lines.
  const int shift = DrawTalk(page, a, d);
  DrawCoordinators(page, a, shift);
  if (!found)
    return;
  DrawHall(page, rec, shift);
  const int dx = metrics.dpiX, dy = metrics.dpiY;
  const int left = metrics.textLeft + dx / 4;
  // A quarter inch in and 4.5 inches below the top margin, at most 7 inches wide and 5 tall,
  // matching the size LoadMap scales down to. DrawMap trims the bottom at the page's limit.
  DrawMap(page, QRect(left, metrics.topMargin + 9 * dy / 2 + shift,
                      std::min(7 * dx, metrics.textRight - left), 5 * dy));
}

namespace {

// Widths for two texts on one line with a gap between them: each keeps its
// own when both fit; else the shorter keeps its own up to half the room
// and the other gets the rest.
std::pair<int, int> Share(int a, int b, int room, int gap) {
  // Example: room 600, gap 60, a 200, b 500. 760 > 600, half = 270, and a fits within it, so the
  // result is {200, 340}. With a = 300 neither fits, so each side gets 270.
  if (a + gap + b <= room)
    return {a, b};
  const int half = (room - gap) / 2;
  if (a <= half)
    return {a, room - gap - a};
  if (b <= half)
    return {room - gap - b, b};
  return {half, room - gap - half};
}

} // namespace

// The date of the destination's meeting day, the brother and the place, on
// a band half an inch below the title.
void COutgoingNoticeReport::DrawHeading(CPageBuilder &page, const Assignment &a,
                                        const Destination &d) const {
  const int dx = metrics.dpiX, gap = dx / 10;
  // Four lines below the top offset, less half an inch: with 150-unit lines at 600 dpi, 300 below
  // the top offset.
  const int yb = metrics.topOffset + 4 * metrics.lineHeight - metrics.dpiY / 2;
  // When the band reports that it was filled, the texts on it are drawn in white, not in their
  // slots' colours.
  const bool white =
      CReportBands(doc.settings, metrics, Fonts())
          .DrawEntryBand(page, yb, Fonts().Font(FontSlot::Talk), Fonts().Font(FontSlot::Date));
  const auto colour = [&](FontSlot font) {
    return white ? QColor(Qt::white) : Fonts().Colour(font);
  };
  // Monday 1 .. Sunday 7; a day that is not set is Sunday.
  const std::uint8_t stored =
      d.record ? (d.odd ? d.record->meetingDayOdd : d.record->meetingDayEven) : std::uint8_t(0);
  // With no record the stored day is 0, the unset value, so the date falls on Sunday.
  const int day = CCongregationTable::DaysAfterMonday(stored) + 1;
  // The week is formatted at the destination's meeting day within it.
  const QString date = doc.FormatWeek(week, DateFormat::ShortMonthDayYear, day);
  const QFont &dateFont = Fonts().Font(FontSlot::Date);
  page.Text(metrics.textLeft, yb, date, dateFont, colour(FontSlot::Date));
  const QFont &talkFont = Fonts().Font(FontSlot::Talk);
  // The name starts 2 inches in or a gap past the date's end, whichever is further right.
  const int nameX =
      std::max(metrics.X(2 * dx), metrics.textLeft + CPageBuilder::Width(dateFont, date) + gap);
  const QString name = doc.Speakers().SpeakerNameByKey(a.speaker, 0);
  const QString place = LoadText(TextId::Place) + u' ' +
                        doc.Congregations().CongregationNameByKey(a.destination, false);
  // The name and the right-aligned place share the rest of the line through Share, and each is cut
  // with "…" to its width.
  const auto [nameWidth, placeWidth] =
      Share(CPageBuilder::Width(talkFont, name), CPageBuilder::Width(talkFont, place),
            metrics.textRight - nameX, gap);
  page.Text(nameX, yb, CPageBuilder::Fitted(name, talkFont, nameWidth), talkFont,
            colour(FontSlot::Talk));
  page.Text(metrics.textRight, yb, CPageBuilder::Fitted(place, talkFont, placeWidth), talkFont,
            colour(FontSlot::Talk), Align::Right);
}

// The meeting time and the talk, and the weekday when it is not ours. The
// title wraps inside the frame; its number always prints whole.
int COutgoingNoticeReport::DrawTalk(CPageBuilder &page, const Assignment &a,
                                    const Destination &d) const {
  const int dx = metrics.dpiX, dy = metrics.dpiY, gap = dx / 10;
  const int left = metrics.textLeft + dx / 10;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  // The title starts 1 1/3 inches in, moved right past the time and the weekday where they are
  // wider.
  int titleX = metrics.X(dx + dx / 3);
  if (d.record) {
    const QString time =
        RecordText::Read(d.odd ? d.record->meetingTimeOdd : d.record->meetingTimeEven);
    // The meeting time sits a tenth of an inch above Y0, level with the title's first line; the
    // weekday goes an eighth of an inch below Y0.
    page.Text(left, Y0() - dy / 10, time, font, colour);
    titleX = std::max(titleX, left + CPageBuilder::Width(font, time) + gap);
  }
  std::uint8_t day = 0;
  // When this returns true, the destination meets on another weekday that week, and day holds that
  // day.
  if (doc.MeetingDayDiffers(a.destination, week, day)) {
    const QString text = QStringLiteral("( ") +
                         LoadText(TextId::Monday + CCongregationTable::DaysAfterMonday(day)) +
                         QStringLiteral(" )");
    page.Text(left, Y0() + dy / 8, text, font, colour);
    titleX = std::max(titleX, left + CPageBuilder::Width(font, text) + gap);
  }
  QString talk = doc.TalkDisplayName(a.talk, CTalkTable::WithPrefix);
  // The bracketed number is made unbreakable so that wrapping never splits it.
  if (const QString number = doc.TalkNumberText(a.talk); !number.isEmpty())
    talk += u' ' + CPageBuilder::Unbroken(QStringLiteral("( ") + number + QStringLiteral(" )"));
  const QStringList lines = CPageBuilder::Wrapped(talk, font, metrics.textRight - titleX);
  const int spacing = QFontMetrics(font).lineSpacing();
  for (int i = 0; i < lines.size(); ++i)
    page.Text(titleX, Y0() - dy / 10 + i * spacing, lines[i], font, colour);
  // Two lines fit in the space; only the lines beyond them shift what follows. For example, four
  // lines give 2 * spacing.
  return std::max(0, int(lines.size()) - 2) * spacing;
}

// Both coordinators' headings, each inside its own half of the frame: the
// congregation's name is cut with "…" where the half ends.
void COutgoingNoticeReport::DrawCoordinators(CPageBuilder &page, const Assignment &a,
                                             int shift) const {
  const int dx = metrics.dpiX, lh = metrics.lineHeight, gap = dx / 10;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  const CCongregationTable &congregations = doc.Congregations();
  // The frame is split at 4 inches in: our congregation on the left, the destination on the right.
  const int leftX = metrics.textLeft + dx / 10, rightX = metrics.X(4 * dx);
  const auto heading = [&](int x, int right, int key) {
    const QString label = LoadText(TextId::TalkCoordinator);
    // The room left for the congregation's name once the label and the empty brackets are
    // measured.
    const int room = right - x - CPageBuilder::Width(font, label + InBrackets(QString()));
    page.Text(x, Y0() + 2 * lh + shift,
              label + InBrackets(CPageBuilder::Fitted(
                          congregations.CongregationNameByKey(key, false), font, room)),
              font, colour);
  };
  // The left heading ends a tenth of an inch before the right half starts.
  heading(leftX, rightX - gap, doc.ourCongregationKey);
  heading(rightX, metrics.textRight, a.destination);
  // In each column the phones start a tenth of an inch further in than the name.
  DrawCoordinator(page, doc.ourCongregationKey,
                  {metrics.textLeft + dx / 5, metrics.textLeft + dx / 5 + dx / 10, rightX - gap},
                  shift);
  DrawCoordinator(page, a.destination, {rightX + dx / 10, rightX + dx / 5, metrics.textRight},
                  shift);
}

// A coordinator's name and, a little further in, his telephones.
void COutgoingNoticeReport::DrawCoordinator(CPageBuilder &page, int congregationKey, Column x,
                                            int shift) const {
  const int lh = metrics.lineHeight, top = Y0() + shift;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  // The coordinator's speaker key; with 0 the name line still prints but no phones follow.
  const int coordinator = doc.Congregations().TalkCoordinatorOf(congregationKey);
  page.Text(
      x.name, top + 3 * lh,
      CPageBuilder::Fitted(doc.Speakers().SpeakerNameByKey(coordinator, 0), font, x.right - x.name),
      font, colour);
  std::array<QString, 4> phones;
  if (coordinator == 0 || doc.SpeakerPhonesOfKey(coordinator, phones) == 0)
    return;
  // Three lines below the name, from the fourth line down; only the first three of the four phones
  // are shown.
  for (int line = 0; line < 3; ++line)
    page.Text(x.phones, top + (4 + line) * lh, phones[std::size_t(line)], font, colour);
}

void COutgoingNoticeReport::DrawHall(CPageBuilder &page, const CongregationRecord &rec,
                                     int shift) const {
  const int dx = metrics.dpiX, lh = metrics.lineHeight, top = Y0() + shift;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QFont address = Regular(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  page.Text(metrics.textLeft + dx / 10, top + 8 * lh, LoadText(TextId::KingdomHall), font, colour);
  page.Text(metrics.X(3 * dx), top + 8 * lh, RecordText::Read(rec.phone1), font, colour);
  page.Text(metrics.X(5 * dx), top + 8 * lh, RecordText::Read(rec.phone2), font, colour);
  page.Text(metrics.textLeft + dx / 5, top + 9 * lh, RecordText::Read(rec.hallAddress1), address,
            colour);
  page.Text(metrics.textLeft + dx / 5, top + 10 * lh, RecordText::Read(rec.hallAddress2), address,
            colour);
}
