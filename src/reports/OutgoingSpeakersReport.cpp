/*
 * Lists our outgoing talks from the week of today's date for Weeks weeks, each slot with a
 * speaker, a destination and a talk. CountPages must run before DrawPage: it collects the (week,
 * slot) rows that DrawPage slices by page index. Each row is two lines: the date, speaker, talk
 * and place, then the host's meeting time. DrawRow reads the week record again from the store.
 */
#include "reports/OutgoingSpeakersReport.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

QString COutgoingSpeakersReport::Title() const { return LoadText(TextId::OutgoingSpeakers); }

// The pages are counted from the very rows they show.
int COutgoingSpeakersReport::CountPages() {
  rows.clear();
  const CWeek first = doc.TodayWeek();
  for (CWeek w = first; w < first + Weeks; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    // A slot is listed only when its speaker, destination and talk number are all nonzero.
    for (int slot = 0; slot < 6; ++slot)
      if (week.outSpeakerKeys[slot] != 0 && week.outCongregationKeys[slot] != 0 &&
          week.outTalkNumbers[slot] != 0)
        rows.push_back({w, slot});
  }
  // Rounded up: 25 rows at 10 a page make 3 pages; with no rows the count is 0.
  return (int(rows.size()) + RowsPerPage - 1) / RowsPerPage;
}

void COutgoingSpeakersReport::DrawPage(CPageBuilder &page, int index) const {
  const int first = index * RowsPerPage;
  const int end = std::min(int(rows.size()), first + RowsPerPage);
  // The first row is one line below the top margin, and each row takes two lines.
  int cursorY = metrics.lineHeight;
  for (int r = first; r < end; ++r) {
    DrawRow(page, rows[std::size_t(r)], metrics.topMargin + cursorY);
    cursorY += 2 * metrics.lineHeight;
  }
}

void COutgoingSpeakersReport::DrawRow(CPageBuilder &page, const Row &row, int y) const {
  const WeekRecord week = doc.GetWeek(row.week);
  const int key = week.outCongregationKeys[row.slot];
  const int lm = metrics.leftMarginCapped, dx = metrics.dpiX, lh = metrics.lineHeight;
  Text(page, dx / 10 + lm, y, VisitDate(key, row.week));
  Text(page, dx + dx / 3 + lm, y,
       doc.Speakers().SpeakerNameByKey(week.outSpeakerKeys[row.slot], 0));
  Text(page, 4 * dx - dx / 3 + lm, y, TalkText(TextId::TalkHeading, week.outTalkNumbers[row.slot]));
  // The place prints whole, set smaller when it is wider than its column.
  const QString place = doc.Congregations().CongregationNameByKey(key, false);
  const int placeX = metrics.X(5 * dx), room = metrics.textRight - placeX;
  QFont font = Fonts().Font(FontSlot::Speaker);
  if (const int width = CPageBuilder::Width(font, place); width > room && font.pixelSize() > 0)
    font.setPixelSize(std::max(1, font.pixelSize() * room / width));
  page.Text(placeX, y, place, font, Fonts().Colour(FontSlot::Speaker));
  // The second line, half an inch in and an eighth of a line higher than a full line down.
  Text(page, dx / 2 + lm, y + lh - lh / 8, MeetingText(key, row.week));
}

// The host's meeting time that week, and its weekday when it is not ours.
QString COutgoingSpeakersReport::MeetingText(int congregationKey, CWeek week) const {
  QString text = doc.MeetingTimeOfWeek(congregationKey, week);
  if (const MeetingDay meeting = DayOf(congregationKey, week); meeting.differs)
    text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + WeekdayName(meeting.day);
  // For French the whole text goes in parentheses; an empty text stays empty.
  if (!text.isEmpty() && doc.languageCode == u"french")
    text = u'(' + text + u')';
  return text;
}
