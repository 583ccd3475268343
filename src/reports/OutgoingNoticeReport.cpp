#include "reports/OutgoingNoticeReport.h"

#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <algorithm>
#include <array>

using Align = CPageBuilder::Align;

namespace {

constexpr int Slots = 6;

QString InBrackets(const QString &text) {
  return QStringLiteral(" ( ") + text + QStringLiteral(" )");
}

} // namespace

COutgoingNoticeReport::COutgoingNoticeReport(const CQrDoc &doc, int weekIndex, int slot)
    : CLetterReport(doc), weekIndex(weekIndex), slot(slot) {
  LoadMap(Current().destination);
}

QString COutgoingNoticeReport::JobName() const { return LoadText(1159); }

COutgoingNoticeReport::Assignment COutgoingNoticeReport::Current() const {
  if (slot < 0 || slot >= Slots)
    return {};
  const WeekRecord w = doc.GetWeek(weekIndex);
  const auto k = std::size_t(slot);
  return {w.outSpeakerKeys[k], w.outCongregationKeys[k], w.outTalkNumbers[k]};
}

void COutgoingNoticeReport::Draw(CPageBuilder &page) const {
  const CReportBands bands(doc.settings, metrics, Fonts());
  bands.DrawHeader(page, device, LoadText(1159));
  const Assignment a = Current();
  if (!a.Any()) {
    DrawNothing(page, QStringLiteral("Bu hafta bu sırada dışarı giden bir konuşmacı yok."));
    return;
  }
  CongregationRecord rec{};
  const int pos = doc.Congregations().FindCongregationByKey(a.destination) - 1;
  const bool found = pos >= 0 && doc.Congregations().ReadCongregation(pos, rec) != 0;
  const Destination d{found ? &rec : nullptr, doc.IsOddPeriod(weekIndex)};
  DrawHeading(page, a, d);
  DrawTalk(page, a, d);
  DrawCoordinators(page, a);
  if (!found)
    return;
  DrawHall(page, rec);
  const int dx = metrics.dpiX, dy = metrics.dpiY;
  DrawMap(page,
          QRect(metrics.leftMarginCapped + dx / 4, metrics.topMargin + 9 * dy / 2, 7 * dx, 5 * dy));
}

// The date of the destination's meeting day, the brother and the place, on
// a band half an inch below the title.
void COutgoingNoticeReport::DrawHeading(CPageBuilder &page, const Assignment &a,
                                        const Destination &d) const {
  const int dx = metrics.dpiX, dy = metrics.dpiY, lmc = metrics.leftMarginCapped;
  const int yb = metrics.topOffset + 4 * metrics.lineHeight - dy / 2;
  const int height =
      std::max(Fonts().CharHeight(FontSlot::Talk), Fonts().CharHeight(FontSlot::Date));
  const QRect band(QPoint(metrics.centreX - 4 * dx + lmc - dx / 90, yb - dy / 80 - height),
                   QPoint(metrics.centreX + 4 * dx + lmc - 3 * dx / 10, yb + dy / 90));
  const bool white = CReportBands(doc.settings, metrics, Fonts()).DrawBand(page, band);
  const auto colour = [&](FontSlot font) {
    return white ? QColor(Qt::white) : Fonts().Colour(font);
  };
  // Monday 1 .. Sunday 7; a day that is not set is Sunday.
  const std::uint8_t stored =
      d.record ? (d.odd ? d.record->meetingDayOdd : d.record->meetingDayEven) : std::uint8_t(0);
  const int day = CCongregationTable::DaysAfterMonday(stored) + 1;
  page.Text(metrics.leftMargin, yb, doc.FormatWeek(WeekNumber(weekIndex + 1), 26, day),
            Fonts().Font(FontSlot::Date), colour(FontSlot::Date));
  const QFont &talkFont = Fonts().Font(FontSlot::Talk);
  page.Text(metrics.leftMargin + 2 * dx, yb, doc.Speakers().SpeakerNameByKey(a.speaker, 0),
            talkFont, colour(FontSlot::Talk));
  page.Text(15 * dx / 2 + lmc, yb,
            LoadText(1160) + u' ' + doc.Congregations().CongregationNameByKey(a.destination, false),
            talkFont, colour(FontSlot::Talk), Align::Right);
}

// The meeting time and the talk, and the weekday when it is not ours.
void COutgoingNoticeReport::DrawTalk(CPageBuilder &page, const Assignment &a,
                                     const Destination &d) const {
  const int dx = metrics.dpiX, dy = metrics.dpiY, lmc = metrics.leftMarginCapped;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  if (d.record)
    page.Text(dx / 10 + lmc, Y0() - dy / 10,
              RecordText::Read(d.odd ? d.record->meetingTimeOdd : d.record->meetingTimeEven), font,
              colour);
  page.Text(dx + dx / 3 + lmc, Y0() - dy / 10, doc.TalkDisplayName(a.talk, 3), font, colour);
  std::uint8_t day = 0;
  if (doc.MeetingDayDiffers(a.destination, weekIndex, day))
    page.Text(dx / 3 + lmc, Y0() + dy / 8,
              QStringLiteral("( ") + LoadText(1252 + CCongregationTable::DaysAfterMonday(day)) +
                  QStringLiteral(" )"),
              font, colour);
}

void COutgoingNoticeReport::DrawCoordinators(CPageBuilder &page, const Assignment &a) const {
  const int dx = metrics.dpiX, lh = metrics.lineHeight, lmc = metrics.leftMarginCapped;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  const CCongregationTable &congregations = doc.Congregations();
  page.Text(dx / 10 + lmc, Y0() + 2 * lh,
            LoadText(1177) +
                InBrackets(congregations.CongregationNameByKey(doc.ourCongregationKey, false)),
            font, colour);
  page.Text(4 * dx + lmc, Y0() + 2 * lh,
            LoadText(1177) + InBrackets(congregations.CongregationNameByKey(a.destination, false)),
            font, colour);
  DrawCoordinator(page, doc.ourCongregationKey, {dx / 5 + lmc, dx / 5 + dx / 10 + lmc});
  DrawCoordinator(page, a.destination, {4 * dx + dx / 10 + lmc, 4 * dx + dx / 5 + lmc});
}

// A coordinator's name and, a little further in, his telephones.
void COutgoingNoticeReport::DrawCoordinator(CPageBuilder &page, int congregationKey,
                                            Column x) const {
  const int lh = metrics.lineHeight;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  const int coordinator = doc.Congregations().TalkCoordinatorOf(congregationKey);
  page.Text(x.name, Y0() + 3 * lh, doc.Speakers().SpeakerNameByKey(coordinator, 0), font, colour);
  std::array<QString, 4> phones;
  if (coordinator == 0 || doc.SpeakerPhonesOfKey(coordinator, phones) == 0)
    return;
  for (int line = 0; line < 3; ++line)
    page.Text(x.phones, Y0() + (4 + line) * lh, phones[std::size_t(line)], font, colour);
}

void COutgoingNoticeReport::DrawHall(CPageBuilder &page, const CongregationRecord &rec) const {
  const int dx = metrics.dpiX, lh = metrics.lineHeight, lmc = metrics.leftMarginCapped;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  page.Text(dx / 10 + lmc, Y0() + 8 * lh, LoadText(1161), font, colour);
  page.Text(3 * dx + lmc, Y0() + 8 * lh, RecordText::Read(rec.phone1), font, colour);
  page.Text(5 * dx + lmc, Y0() + 8 * lh, RecordText::Read(rec.phone2), font, colour);
  page.Text(dx / 5 + lmc, Y0() + 9 * lh, RecordText::Read(rec.hallAddress1), font, colour);
  page.Text(dx / 5 + lmc, Y0() + 10 * lh, RecordText::Read(rec.hallAddress2), font, colour);
}
