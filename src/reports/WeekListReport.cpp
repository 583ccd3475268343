/*
 * Common machinery for lists of schedule weeks. Paginate must run first: it stores the device,
 * builds the device fonts and metrics, fits the header, and asks the subclass for its page count;
 * LayoutPage then draws the header, either the subclass's page or a nothing-to-show line, and the
 * footer. FlowRows and the small helpers share the stored fonts and metrics.
 */
#include "reports/WeekListReport.h"

#include "reports/ListNotices.h"
#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/BitHelpers.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

constexpr std::uint8_t Sunday = 7;

} // namespace

int CWeekListReport::Paginate(const ReportDevice &target) {
  device = target;
  // Fonts and metrics depend on the device, so both are rebuilt on every pagination, before the
  // line height and header are fitted.
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  metrics.SetLineHeight(LineHeight(device.dpiY));
  CReportBands::FitHeader(metrics, *fonts, device, doc.settings, Title());
  // CountPages runs last, after the header has taken its room, and a list never has fewer than one
  // page.
  pages = std::max(1, CountPages());
  return pages;
}

ReportPage CWeekListReport::LayoutPage(int page) const {
  // Without a pagination there are no fonts, so nothing is drawn.
  if (!fonts || page < 0 || page >= pages)
    return {};
  CPageBuilder builder(metrics);
  const CReportBands bands(doc.settings, metrics, *fonts);
  bands.DrawHeader(builder, device, Title());
  if (Empty())
    DrawNothingToShow(builder);
  else
    DrawPage(builder, page);
  bands.DrawFooter(builder, device, page, pages);
  return builder.Take();
}

QString CWeekListReport::WeekDate(CWeek week) const {
  return doc.WeekDateText(week, DateFormat::ShortMonthDayYear);
}

QString CWeekListReport::EventText(std::uint16_t flags) {
  // Checked in this order, so a week that is both an assembly and a visit reads as an assembly.
  if (TestFlag(flags, WeekFlag::Assembly))
    return LoadText(TextId::Assembly);
  if (TestFlag(flags, WeekFlag::OverseerVisit))
    return LoadText(TextId::OverseerVisit);
  if (TestFlag(flags, WeekFlag::OtherEvent))
    return LoadText(TextId::SpecialEvent);
  return QString();
}

void CWeekListReport::DrawNothingToShow(CPageBuilder &page) const {
  page.Text(metrics.textLeft + metrics.dpiX / 10, metrics.topOffset + 4 * metrics.lineHeight,
            NothingToShowText(), fonts->Font(FontSlot::Text), fonts->Colour(FontSlot::Text));
}

void CWeekListReport::FlowRows(CPageBuilder &page, int count, int cursorY,
                               const std::function<bool(int, int)> &allowed,
                               const std::function<RowShape(int)> &shape,
                               const std::function<void(int, int)> &draw) const {
  const int bottom = page.BottomLimit();
  for (int row = 0; row < count; ++row) {
    const int y = metrics.topMargin + cursorY;
    const RowShape s = shape(row);
    const bool last = row + 1 == count;
    // A row stops the flow when the list refuses it, when it does not fit, or, when more rows
    // follow, when placing it would leave no room for the next one; the "…" then takes the refused
    // row's place.
    if (!allowed(row, cursorY) || y + s.span > bottom || (!last && y + s.advance > bottom)) {
      Text(page, metrics.dpiX / 10 + metrics.textLeft, y, QStringLiteral("…"));
      return;
    }
    draw(row, y);
    cursorY += s.advance;
  }
}

std::vector<int> CWeekListReport::SlotsWith(const std::uint16_t (&keys)[6], std::uint16_t key) {
  std::vector<int> found;
  for (int slot = 0; slot < 6; ++slot)
    if (keys[slot] == key)
      found.push_back(slot);
  return found;
}

CWeekListReport::MeetingDay CWeekListReport::DayOf(int congregationKey, CWeek week) const {
  MeetingDay meeting;
  meeting.differs = doc.MeetingDayDiffers(congregationKey, week, meeting.day);
  // Day values above Sunday are treated as unset.
  if (meeting.day > Sunday) // not a day a record can mean
    meeting.day = 0;
  return meeting;
}

QString CWeekListReport::VisitDate(int congregationKey, CWeek week) const {
  const std::uint8_t day = DayOf(congregationKey, week).day;
  // An unset meeting day falls back to Sunday.
  return doc.FormatWeek(week, DateFormat::ShortMonthDayYear, day == 0 ? Sunday : day);
}

QString CWeekListReport::WeekdayName(std::uint8_t day) {
  // The lookup relies on the weekday ids running in order from Monday: day 3 gives TextId::Monday
  // + 2.
  return LoadText(day >= 1 && day <= Sunday ? TextId::Monday - 1 + day : TextId::Sunday);
}

QString CWeekListReport::TalkText(int label, int talk) const {
  return LoadText(label) + u' ' + doc.TalkNumberText(talk);
}

void CWeekListReport::Text(CPageBuilder &page, int x, int y, const QString &text,
                           CPageBuilder::Align align) const {
  page.Text(x, y, text, fonts->Font(FontSlot::Speaker), fonts->Colour(FontSlot::Speaker), align);
}
