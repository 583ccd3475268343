/*
 * Lists the weeks of a range that have a visiting speaker, two lines each: the date, speaker and
 * telephones, then the talk, congregation and e-mail. DrawPage walks the weeks from the clamped
 * first week and skips those without a speaker. It hands each remaining week to DrawWeek, which
 * adds contacts only for speakers found in the table.
 */
#include "reports/IncomingSpeakersReport.h"

#include "reports/ListNotices.h"
#include "reports/PageBuilder.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>
#include <array>

using Align = CPageBuilder::Align;

CIncomingSpeakersReport::CIncomingSpeakersReport(const CQrDoc &doc, CWeek firstWeek, int weekCount)
    : CWeekListReport(doc), firstWeek(std::max(CWeek::OfNumber(1), firstWeek)),
      weekCount(std::max(0, weekCount)) {}

QString CIncomingSpeakersReport::Title() const {
  return LoadText(TextId::InvitedListIncomingSpeakers);
}

// The telephone numbers right-aligned on the speaker's line, the last one
// ending at 7.5 inches and each earlier one 1.2 inches further left; the
// e-mail and the congregation on the line below.
void CIncomingSpeakersReport::DrawContacts(CPageBuilder &page, int speaker, int y, int y2) const {
  std::array<QString, 4> contacts;
  doc.SpeakerPhones(speaker, contacts);
  const int dx = metrics.dpiX, lmc = metrics.leftMarginCapped;
  // With two numbers, the first ends at 6.3 inches and the second at 7.5.
  const int right = dx * 15 / 2 + lmc, step = dx + dx / 5;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  // Only the first three slots count as telephones; slot 3 is the e-mail.
  const int phones = int(std::ranges::count_if(contacts.begin(), contacts.begin() + 3,
                                               [](const QString &t) { return !t.isEmpty(); }));
  for (int i = 0; i < phones; ++i)
    page.Text(right - (phones - 1 - i) * step, y, contacts[std::size_t(i)], font, colour,
              Align::Right);
  if (!contacts[3].isEmpty())
    page.Text(right, y2, contacts[3], font, colour, Align::Right);
}

void CIncomingSpeakersReport::DrawWeek(CPageBuilder &page, const WeekRecord &record, CWeek week,
                                       int cursorY) const {
  const int dx = metrics.dpiX, lmc = metrics.leftMarginCapped, lh = metrics.lineHeight;
  // The second line sits five sixths of a line below the first.
  const int y = metrics.topMargin + cursorY, y2 = y + lh - lh / 6;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  page.Text(dx / 10 + lmc, y, WeekDate(week), font, colour);
  page.Text(dx + dx / 3 + lmc, y, doc.Speakers().SpeakerNameByKey(record.speakerKey, 0), font,
            colour);
  page.Text(dx / 3 + lmc, y2,
            LoadText(TextId::TalkHeading) + u' ' + doc.TalkNumberText(record.talkNumber), font,
            colour);
  const int speaker = doc.Speakers().SpeakerIndexOfKey(record.speakerKey);
  // A speaker key with no valid index keeps the date, name and talk but drops the contacts and the
  // congregation.
  if (!doc.Speakers().IsValidIndex(speaker))
    return;
  DrawContacts(page, speaker, y, y2);
  page.Text(dx * 3 / 2 + lmc, y2,
            doc.Congregations().CongregationNameByKey(record.speakerCongregationKey, false), font,
            colour);
}

void CIncomingSpeakersReport::DrawPage(CPageBuilder &page, int) const {
  const int lh = metrics.lineHeight;
  // Rows start one line down and take two lines each.
  int rows = 0, cursorY = lh;
  for (CWeek w = firstWeek; w < firstWeek + weekCount; ++w) {
    const WeekRecord record = doc.GetWeek(w);
    if (record.speakerKey == 0)
      continue;
    // Once MaxRows weeks are drawn, the next week with a speaker gets the more-rows notice in its
    // place and the page ends. Exactly MaxRows weeks show no notice.
    if (rows == MaxRows) {
      page.Text(metrics.dpiX / 10 + metrics.leftMarginCapped, metrics.topMargin + cursorY,
                MoreRowsText(), Fonts().Font(FontSlot::Speaker), Fonts().Colour(FontSlot::Speaker));
      return;
    }
    DrawWeek(page, record, w, cursorY);
    cursorY += 2 * lh;
    ++rows;
  }
  if (rows == 0)
    DrawNothingToShow(page);
}
