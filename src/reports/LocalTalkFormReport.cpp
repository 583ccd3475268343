#include "reports/LocalTalkFormReport.h"

#include "reports/PageBuilder.h"
#include "reports/ReportGrid.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The font made smaller, as much as the text needs to fit the width.
QFont FontToFit(const QFont &font, const QString &text, int width) {
  const int natural = QFontMetrics(font).horizontalAdvance(text);
  if (natural <= width || font.pixelSize() <= 0)
    return font;
  QFont smaller = font;
  smaller.setPixelSize(std::max(1, font.pixelSize() * std::max(width, 0) / natural));
  return smaller;
}

} // namespace

CLocalTalkFormReport::CLocalTalkFormReport(const CQrDoc &doc, CWeek firstWeek, int weekCount)
    : CWeekListReport(doc), firstWeek(std::max(CWeek::OfNumber(1), firstWeek)),
      weekCount(std::max(0, weekCount)) {}

QString CLocalTalkFormReport::Title() const { return LoadText(TextId::LocalTalks); }

int CLocalTalkFormReport::CountPages() { return (weekCount + RowsPerPage - 1) / RowsPerPage; }

// The columns share the frame in fixed proportions (in hundredths of an
// inch of a 7.6-inch frame): date, number, speaker, congregation,
// telephone, note.
CLocalTalkFormReport::Columns CLocalTalkFormReport::ColumnEdges() const {
  static constexpr int widths[] = {85, 50, 180, 180, 115, 150};
  constexpr int total = 760;
  Columns x{};
  x[0] = metrics.textLeft;
  int sum = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    sum += widths[k];
    x[k + 1] = metrics.textLeft + int((long long)metrics.TextWidth() * sum / total);
  }
  return x;
}

// Each heading a tenth of an inch into its column, moved left when it
// would come nearer the next rule than the gap, and set smaller as far as
// it needs to fit between the gaps.
void CLocalTalkFormReport::DrawHeadings(CPageBuilder &page, const Columns &x, int top) const {
  const int pad = Gap();
  const int ids[] = {TextId::Week,         TextId::TalkHeading, TextId::Speaker,
                     TextId::Congregation, TextId::Phone,       TextId::Notes};
  const QFont &font = Fonts().Font(FontSlot::Comment);
  for (std::size_t k = 0; k < 6; ++k) {
    const QString text = LoadText(ids[k]);
    const int right = x[k + 1] - pad;
    const int left = std::max(
        x[k] + pad, std::min(x[k] + metrics.dpiX / 10, right - CPageBuilder::Width(font, text)));
    page.Text(left, top, text, FontToFit(font, text, right - left),
              Fonts().Colour(FontSlot::Comment));
  }
}

int CLocalTalkFormReport::Gap() const { return std::max(2, metrics.dpiX / 20); }

QString CLocalTalkFormReport::SpeakerText(const WeekRecord &record) const {
  if (record.speakerKey != 0)
    return doc.Speakers().SpeakerNameByKey(record.speakerKey, 0);
  const QString event = EventText(record.flags);
  return event.isEmpty() ? QString() : QStringLiteral("    ") + event;
}

QString CLocalTalkFormReport::PhoneText(int speaker) const {
  std::array<QString, 4> phones;
  if (doc.SpeakerPhones(speaker, phones) == 0)
    return QString();
  const auto first = std::ranges::find_if(phones, [](const QString &t) { return !t.isEmpty(); });
  return first != phones.end() ? *first : QString();
}

// From the week of today's date on, how far the talk is agreed; before it,
// the speaker's note unless it is marked private with a leading "!".
QString CLocalTalkFormReport::NoteText(const WeekRecord &record, CWeek week, int speaker) const {
  if (week >= doc.TodayWeek()) {
    if (record.confirmedWeek != 0)
      return LoadText(TextId::Confirmed);
    return record.requestedWeek != 0 ? LoadText(TextId::Requested) : QString();
  }
  const QString note = doc.SpeakerNote(speaker);
  return note.startsWith(u'!') ? QString() : note.left(NoteLength);
}

void CLocalTalkFormReport::DrawWeek(CPageBuilder &page, const Columns &x, CWeek week,
                                    int cursorY) const {
  const int dy = metrics.dpiY, pad = Gap();
  const int baseline = metrics.topOffset + cursorY - (dy / 3 - dy / 20);
  const QFont &font = Fonts().Font(FontSlot::Plain);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  // Every cell starts a gap after its left rule and ends a gap before its
  // right one: a name or a note too wide is cut with "…", a date, a number
  // or a telephone is set smaller instead.
  const auto cell = [&](std::size_t k, const QString &text, bool mayCut) {
    const int left = x[k - 1] + pad, width = x[k] - pad - left;
    if (mayCut)
      page.Text(left, baseline, CPageBuilder::Fitted(text, font, width), font, colour);
    else
      page.Text(left, baseline, text, FontToFit(font, text, width), colour);
  };
  const WeekRecord record = doc.GetWeek(week);
  cell(1, WeekDate(week), false);
  // The stored number, for a talk that exists.
  if (!doc.TalkNumberText(record.talkNumber).isEmpty())
    cell(2, QString::number(record.talkNumber), false);
  cell(3, SpeakerText(record), true);
  cell(4, doc.Congregations().CongregationNameByKey(record.speakerCongregationKey, false), true);
  const int speaker = doc.Speakers().SpeakerIndexOfKey(record.speakerKey);
  cell(5, PhoneText(speaker), false);
  cell(6, NoteText(record, week, speaker), true);
}

void CLocalTalkFormReport::DrawPage(CPageBuilder &page, int index) const {
  if (weekCount == 0) {
    DrawNothingToShow(page);
    return;
  }
  const Columns x = ColumnEdges();
  const int first = index * RowsPerPage;
  const int rows = std::clamp(weekCount - first, 0, RowsPerPage);
  const int lh = metrics.lineHeight;
  ReportGrid grid{x[0], metrics.dpiY / 2 + metrics.topOffset, lh, rows, {}};
  grid.rights.assign(x.begin() + 1, x.end());
  grid.Draw(page);
  DrawHeadings(page, x, grid.top);
  for (int i = 0; i < rows; ++i)
    DrawWeek(page, x, firstWeek + (first + i), (4 + i) * lh);
}
