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

void CCongregationBlock::Draw(CPageBuilder &page, int key) const {
  const int pos = doc.Congregations().FindCongregationByKey(key) - 1;
  CongregationRecord rec{};
  if (pos < 0 || !doc.Congregations().ReadCongregation(pos, rec))
    return;
  const int left = m.dpiX / 10 + m.leftMargin, middle = 3 * m.dpiX + m.leftMargin;
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  const std::array<QString, Lines> hall{LoadText(1161), RecordText::Read(rec.hallAddress1),
                                        RecordText::Read(rec.hallAddress2),
                                        RecordText::Read(rec.phone1), RecordText::Read(rec.phone2)};
  for (int line = 0; line < Lines; ++line)
    page.Text(left, LineY(line + 1), hall[std::size_t(line)], font, colour);
  const int now = doc.todayWeek;
  const bool odd = doc.IsOddPeriod(now);
  const QString thisPeriod = doc.Congregations().MeetingTimeOfPeriod(key, odd) +
                             QStringLiteral(" ( ") + doc.MeetingYearText(now) +
                             QStringLiteral(" )");
  const QString nextPeriod = doc.Congregations().MeetingTimeOfPeriod(key, !odd) +
                             QStringLiteral(" ( ") + doc.MeetingYearText(now + 52) +
                             QStringLiteral(" )");
  if (thisPeriod.size() > 12)
    page.Text(middle, LineY(1), thisPeriod, font, colour);
  if (nextPeriod.size() > 15)
    page.Text(middle, LineY(2), nextPeriod, font, colour);
  DrawCoordinator(page, key);
}

void CCongregationBlock::DrawCoordinator(CPageBuilder &page, int key) const {
  const int speaker = doc.Speakers().SpeakerIndexOfKey(doc.Congregations().TalkCoordinatorOf(key));
  std::array<QString, 4> phones;
  if (!doc.Speakers().IsValidIndex(speaker) || doc.SpeakerPhones(speaker, phones) == 0)
    return;
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  const std::array<QString, Lines> right{doc.Speakers().SpeakerName(speaker, 0), address.value(0),
                                         address.value(1), phones[0], phones[1]};
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  for (int line = 0; line < Lines; ++line)
    page.Text(m.dpiX * 11 / 2 + m.leftMargin, LineY(line + 1), right[std::size_t(line)], font,
              colour);
  page.Text(3 * m.dpiX + m.leftMargin, LineY(5), phones[3], font, colour);
}
