/*
 * Lists the duties of one brother. CountPages must run before drawing: it scans the weeks from
 * today's and keeps each week where he chairs, reads or speaks here, or gives talks elsewhere.
 * DrawPage flows the kept weeks onto the single page through FlowRows and stops after MaxWeeks
 * rows. Each week draws one line for its duties here, then one line per outgoing slot. Row heights
 * come from ShapeOf, and the line offsets in DrawWeek must match it.
 */
#include "reports/BrotherDutiesReport.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

using Align = CPageBuilder::Align;

CBrotherDutiesReport::CBrotherDutiesReport(const CQrDoc &doc, int brotherKey)
    : CWeekListReport(doc),
      brother(brotherKey > 0 && brotherKey <= 65535 ? std::uint16_t(brotherKey) : 0) {}

QString CBrotherDutiesReport::Title() const {
  // Joins the name, " - " and a further space before the duties word, so two spaces stand before
  // it.
  return doc.Speakers().SpeakerNameByKey(brother, 0) + QStringLiteral(" - ") + u' ' +
         LoadText(TextId::Duties);
}

// No brother has key 0: it is what an empty place holds, never a duty.
int CBrotherDutiesReport::CountPages() {
  weeks.clear();
  // Still one page; weeks stays empty, so Empty() is true.
  if (brother == 0 || doc.ourCongregationKey == 0)
    return 1;
  const CWeek first = doc.TodayWeek();
  // Weeks 0..54 after today's week, so 55 weeks including today's.
  for (CWeek w = first; w < first + Weeks; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    DutyWeek duty;
    duty.week = w;
    duty.chairman = week.chairmanKey == brother;
    duty.reader = week.readerKey == brother;
    duty.speaker = week.speakerKey == brother;
    // Holds the indexes of the slots that name him; DrawVisit reads the same indexes from the
    // week's outgoing congregation and talk arrays.
    duty.visits = SlotsWith(week.outSpeakerKeys, brother);
    if (duty.Here() || !duty.visits.empty())
      weeks.push_back(std::move(duty));
  }
  return 1;
}

CWeekListReport::RowShape CBrotherDutiesReport::ShapeOf(const DutyWeek &week) const {
  const int lh = metrics.lineHeight;
  const int lines = (week.Here() ? 1 : 0) + int(week.visits.size());
  // Here plus two visits gives 3 lines; with lh 40 that is {80, 140}, the second half a line
  // taller than the lines.
  return {(lines - 1) * lh, lines * lh + lh / 2};
}

void CBrotherDutiesReport::DrawPage(CPageBuilder &page, int) const {
  FlowRows(
      page, int(weeks.size()), metrics.lineHeight,
      [](int placed, int) { return placed < MaxWeeks; },
      [this](int row) { return ShapeOf(weeks[std::size_t(row)]); },
      [this, &page](int row, int y) { DrawWeek(page, weeks[std::size_t(row)], y); });
}

void CBrotherDutiesReport::DrawWeek(CPageBuilder &page, const DutyWeek &duty, int y) const {
  const WeekRecord week = doc.GetWeek(duty.week);
  int extra = 0;
  if (duty.Here()) {
    DrawHere(page, duty, week, y);
    // Visit lines start below the line for duties here, or on the row's first line when there is
    // none.
    extra = metrics.lineHeight;
  }
  for (int slot : duty.visits) {
    DrawVisit(page, week, duty.week, slot, y + extra);
    extra += metrics.lineHeight;
  }
}

void CBrotherDutiesReport::DrawHere(CPageBuilder &page, const DutyWeek &duty,
                                    const WeekRecord &week, int y) const {
  const int lm = metrics.leftMarginCapped, dx = metrics.dpiX;
  // Column x positions are in units of dpiX past the left margin: date 0.1, chairman 1.25, reader
  // 2.5, talk 4, and place ending at 7.5 as it is right-aligned.
  Text(page, dx / 10 + lm, y, WeekDate(duty.week));
  if (duty.chairman)
    Text(page, dx + dx / 4 + lm, y, LoadText(TextId::Chairman));
  if (duty.reader)
    Text(page, 3 * dx - dx / 2 + lm, y, LoadText(TextId::Reader));
  if (duty.speaker) {
    Text(page, 4 * dx + lm, y, TalkText(TextId::Talk, week.talkNumber));
    Text(page, 8 * dx - dx / 2 + lm, y,
         LoadText(TextId::Place) + u' ' +
             doc.Congregations().CongregationNameByKey(doc.ourCongregationKey, false),
         Align::Right);
  }
}

void CBrotherDutiesReport::DrawVisit(CPageBuilder &page, const WeekRecord &week, CWeek of, int slot,
                                     int y) const {
  const int lm = metrics.leftMarginCapped, dx = metrics.dpiX;
  const int key = week.outCongregationKeys[slot];
  // Dates and times for a visit are taken from the host congregation's key, not ours.
  Text(page, dx / 10 + lm, y, VisitDate(key, of));
  Text(page, dx + dx / 4 + lm, y, MeetingText(key, of));
  Text(page, 4 * dx + lm, y, TalkText(TextId::Talk, week.outTalkNumbers[slot]));
  Text(page, 8 * dx - dx / 2 + lm, y,
       LoadText(TextId::Place) + u' ' + doc.Congregations().CongregationNameByKey(key, false),
       Align::Right);
}

// "( time - weekday )": the host's meeting time, with its day when it is
// not ours; nothing when the host has no time set.
QString CBrotherDutiesReport::MeetingText(int congregationKey, CWeek week) const {
  const QString time = doc.MeetingTimeOfWeek(congregationKey, week);
  if (time.isEmpty())
    return {};
  QString text = QStringLiteral("( ") + time;
  // The weekday is added only when DayOf reports that the host's day differs.
  if (const MeetingDay meeting = DayOf(congregationKey, week); meeting.differs)
    text += QStringLiteral(" - ") + WeekdayName(meeting.day);
  return text + QStringLiteral(" )");
}
