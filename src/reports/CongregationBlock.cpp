/*
 * Draws one congregation's five-line head. The left column holds the hall lines read from its
 * record, the middle column the meeting times, and the right column the talk coordinator, drawn by
 * DrawCoordinator. Every row's y comes from LineY and the column edges from MiddleX and RightX.
 * Nothing is drawn when the congregation cannot be found or read. The coordinator part is skipped
 * when there is no valid speaker or no phone.
 */
#include "reports/CongregationBlock.h"

#include "reports/DeviceFonts.h"
#include "reports/PageBuilder.h"
#include "reports/PageMetrics.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <array>

int CCongregationBlock::LineY(int line) const {
  return m.topOffset + m.lineHeight / 2 + line * m.lineHeight;
}

// Three columns: the hall, the meeting times and the coordinator; a text
// too wide for its column is cut with "…" where the next begins, a time
// never is.
void CCongregationBlock::Draw(CPageBuilder &page, int key) const {
  // The find gives a 1-based position, so "not found" (0) becomes -1 and returns below.
  const int pos = doc.Congregations().FindCongregationByKey(key) - 1;
  CongregationRecord rec{};
  if (pos < 0 || !doc.Congregations().ReadCongregation(pos, rec))
    return;
  const int gap = m.dpiX / 10;
  const int left = m.textLeft + m.dpiX / 10, middle = MiddleX();
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  const std::array<QString, Lines> hall{LoadText(TextId::KingdomHall),
                                        RecordText::Read(rec.hallAddress1),
                                        RecordText::Read(rec.hallAddress2),
                                        RecordText::Read(rec.phone1), RecordText::Read(rec.phone2)};
  // Each hall line is cut a gap short of the middle column.
  for (int line = 0; line < Lines; ++line)
    page.Text(left, LineY(line + 1),
              CPageBuilder::Fitted(hall[std::size_t(line)], font, middle - gap - left), font,
              colour);
  // This period's time, and the other period's whenever it is another.
  // The week after today's, whose meeting comes next.
  const CWeek now = doc.TodayWeek() + 1;
  const bool odd = doc.IsOddPeriod(now);
  const QString time = doc.Congregations().MeetingTimeOfPeriod(key, odd);
  const QString other = doc.Congregations().MeetingTimeOfPeriod(key, !odd);
  if (!time.isEmpty())
    page.Text(middle, LineY(1),
              time + QStringLiteral(" ( ") + doc.MeetingYearText(now) + QStringLiteral(" )"), font,
              colour);
  // The other period's year text is taken 52 weeks on. It is left out when it is empty or the same
  // time.
  if (!other.isEmpty() && other != time)
    page.Text(middle, LineY(2),
              other + QStringLiteral(" ( ") + doc.MeetingYearText(now + 52) + QStringLiteral(" )"),
              font, colour);
  DrawCoordinator(page, key);
}

// The middle column starts at 3 dpiX and the right column at 5.5 dpiX, both placed through m.X.
int CCongregationBlock::MiddleX() const { return m.X(3 * m.dpiX); }
int CCongregationBlock::RightX() const { return m.X(m.dpiX * 11 / 2); }

void CCongregationBlock::DrawCoordinator(CPageBuilder &page, int key) const {
  const int speaker = doc.Speakers().SpeakerIndexOfKey(doc.Congregations().TalkCoordinatorOf(key));
  std::array<QString, 4> phones;
  // A coordinator with no phone at all is not drawn, not even his name.
  if (!doc.Speakers().IsValidIndex(speaker) || doc.SpeakerPhones(speaker, phones) == 0)
    return;
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  const std::array<QString, Lines> right{doc.Speakers().SpeakerName(speaker, 0), address.value(0),
                                         address.value(1), phones[0], phones[1]};
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  const int x = RightX(), gap = m.dpiX / 10;
  for (int line = 0; line < Lines; ++line)
    page.Text(x, LineY(line + 1),
              CPageBuilder::Fitted(right[std::size_t(line)], font, m.textRight - x), font, colour);
  page.Text(MiddleX(), LineY(5), CPageBuilder::Fitted(phones[3], font, x - gap - MiddleX()), font,
            colour);
}
