#include "reports/ExchangeListReport.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

using Align = CPageBuilder::Align;

CExchangeListReport::CExchangeListReport(const CQrDoc &doc, int congregationKey)
    : CWeekListReport(doc),
      congregation(congregationKey > 0 && congregationKey <= 65535 ? std::uint16_t(congregationKey)
                                                                   : 0) {}

QString CExchangeListReport::Title() const {
  const CCongregationTable &congregations = doc.Congregations();
  return congregations.CongregationNameByKey(congregation, false) + QStringLiteral(" - ") +
         congregations.CongregationNameByKey(doc.ourCongregationKey, false) + u' ' +
         LoadText(TextId::Duties);
}

int CExchangeListReport::CountPages() {
  weeks.clear();
  if (doc.ourCongregationKey == 0 || congregation == doc.ourCongregationKey ||
      doc.Congregations().FindCongregationByKey(congregation) == 0)
    return 1;
  const CWeek first = doc.TodayWeek();
  for (CWeek w = first; w < first + Weeks; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    ExchangeWeek exchange;
    exchange.week = w;
    exchange.incoming = week.speakerCongregationKey == congregation;
    exchange.visits = SlotsWith(week.outCongregationKeys, congregation);
    if (exchange.incoming || !exchange.visits.empty())
      weeks.push_back(std::move(exchange));
  }
  return 1;
}

CExchangeListReport::Years CExchangeListReport::YearsOf(bool incoming) const {
  const auto goes = [incoming](const ExchangeWeek &w) {
    return incoming ? w.incoming : !w.visits.empty();
  };
  const auto first = std::find_if(weeks.begin(), weeks.end(), goes);
  if (first == weeks.end())
    return {};
  const auto last = std::find_if(weeks.rbegin(), weeks.rend(), goes);
  Years years{doc.MeetingYear(first->week), std::nullopt};
  if (const int year = doc.MeetingYear(last->week); year > *years.first)
    years.last = year;
  return years;
}

// "name - time", or "name - time (later time year)" when the exchange runs
// into a year with another meeting time; the name is cut with "…" so the
// line fits the width, the times never are.
QString CExchangeListReport::MeetingLine(int congregationKey, const Years &years, int width) const {
  const CCongregationTable &congregations = doc.Congregations();
  const QString name = congregations.CongregationNameByKey(congregationKey, false);
  const QString time = congregations.MeetingTimeOfYear(congregationKey, *years.first);
  QString times = QStringLiteral(" - ") + time;
  if (years.last) {
    const QString later = congregations.MeetingTimeOfYear(congregationKey, *years.last);
    if (later != time)
      times += QStringLiteral(" (%1 %2)").arg(later).arg(*years.last);
  }
  const QFont &font = Fonts().Font(FontSlot::SmallText);
  return CPageBuilder::Fitted(name, font, width - CPageBuilder::Width(font, times)) + times;
}

// Our hall's time for the weeks their speakers come, theirs for the weeks
// ours go; a direction without an exchange has no line. The lines stand
// clear of the title's descenders, however large the title font.
void CExchangeListReport::DrawMeetingLines(CPageBuilder &page) const {
  const int dx = metrics.dpiX;
  const QFont &font = Fonts().Font(FontSlot::SmallText);
  const int clear = QFontMetrics(Fonts().Font(FontSlot::Title)).descent() +
                    QFontMetrics(font).ascent() + metrics.dpiY / 50;
  const int y = metrics.topMargin + std::max(metrics.dpiY / 9, clear);
  const QColor colour = Fonts().Colour(FontSlot::SmallText);
  const int theirsX = metrics.textLeft + dx / 10, oursX = metrics.X(4 * dx - dx / 6);
  if (const Years ours = YearsOf(true); ours.first)
    page.Text(oursX, y, MeetingLine(doc.ourCongregationKey, ours, metrics.textRight - oursX), font,
              colour);
  if (const Years theirs = YearsOf(false); theirs.first)
    page.Text(theirsX, y, MeetingLine(congregation, theirs, oursX - dx / 10 - theirsX), font,
              colour);
}

CWeekListReport::RowShape CExchangeListReport::ShapeOf(const ExchangeWeek &week) const {
  const int lh = metrics.lineHeight;
  const int lines = (week.incoming ? 1 : 0) + int(week.visits.size());
  return {(lines - 1) * lh, std::max(2, lines) * lh};
}

void CExchangeListReport::DrawPage(CPageBuilder &page, int) const {
  DrawMeetingLines(page);
  if (doc.settings.titleBandStyle != 0) {
    const int y = metrics.topMargin + metrics.dpiY / 3;
    page.Line(QLine(metrics.textLeft, y, metrics.textRight, y), Qt::black);
  }
  const int limit = 10 * metrics.dpiY;
  FlowRows(
      page, int(weeks.size()), 2 * metrics.lineHeight,
      [limit](int, int cursorY) { return cursorY < limit; },
      [this](int row) { return ShapeOf(weeks[std::size_t(row)]); },
      [this, &page](int row, int y) { DrawWeek(page, weeks[std::size_t(row)], y); });
}

// Their speaker on the first line, each of ours going to them on a line of
// its own below; the date of ours is left out when it repeats the first
// line's and their meeting day is not set.
void CExchangeListReport::DrawWeek(CPageBuilder &page, const ExchangeWeek &exchange, int y) const {
  const WeekRecord week = doc.GetWeek(exchange.week);
  int extra = 0;
  if (exchange.incoming) {
    DrawTalk(page, y, WeekDate(exchange.week), week.speakerKey, week.talkNumber,
             doc.ourCongregationKey);
    extra = metrics.lineHeight;
  }
  for (int slot : exchange.visits) {
    const bool dated = !exchange.incoming || DayOf(congregation, exchange.week).day != 0;
    DrawTalk(page, y + extra, dated ? VisitDate(congregation, exchange.week) : QString(),
             week.outSpeakerKeys[slot], week.outTalkNumbers[slot], congregation);
    extra += metrics.lineHeight;
  }
}

// The date, the brother (cut before the talk), the talk, and the place
// (cut with "…" before it reaches the talk).
void CExchangeListReport::DrawTalk(CPageBuilder &page, int y, const QString &date, int speakerKey,
                                   int talk, int placeKey) const {
  const int dx = metrics.dpiX, gap = dx / 10;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  Text(page, dx / 10 + metrics.textLeft, y, date);
  const int dateEnd = dx / 10 + metrics.textLeft + CPageBuilder::Width(font, date);
  const int nameX = std::max(metrics.X(dx + dx / 3), dateEnd + gap);
  const QString talkText = TalkText(TextId::Talk, talk);
  const int talkX = std::max(metrics.X(4 * dx - dx / 3), nameX + dx);
  Text(page, nameX, y,
       CPageBuilder::Fitted(doc.Speakers().SpeakerNameByKey(speakerKey, 0), font,
                            talkX - gap - nameX));
  Text(page, talkX, y, talkText);
  const int talkEnd = talkX + CPageBuilder::Width(font, talkText);
  Text(page, metrics.textRight, y,
       CPageBuilder::Fitted(LoadText(TextId::Place) + u' ' +
                                doc.Congregations().CongregationNameByKey(placeKey, false),
                            font, metrics.textRight - talkEnd - gap),
       Align::Right);
}
