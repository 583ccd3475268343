#include "reports/LocalTalkFormReport.h"

#include "reports/PageBuilder.h"
#include "reports/ReportGrid.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Where a text of the width starts between two bounds: at its own x when
// it ends before right, else moved left to end at right, but never left of
// left.
int Shifted(int x, int width, int left, int right) {
  return std::max(left, std::min(x, right - width));
}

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

CLocalTalkFormReport::CLocalTalkFormReport(const CQrDoc &doc, int firstWeek, int weekCount)
    : CWeekListReport(doc), firstWeek(std::max(0, firstWeek)), weekCount(std::max(0, weekCount)) {}

QString CLocalTalkFormReport::Title() const { return LoadText(1288); }

int CLocalTalkFormReport::CountPages() { return (weekCount + RowsPerPage - 1) / RowsPerPage; }

CLocalTalkFormReport::Columns CLocalTalkFormReport::ColumnEdges() const {
  const int dx = metrics.dpiX;
  Columns x{};
  x[0] = metrics.leftMarginCapped;
  x[1] = x[0] + dx - dx / 6;
  x[2] = x[1] + dx / 2;
  x[3] = x[2] + 2 * dx;
  x[4] = x[3] + 2 * dx;
  x[5] = x[4] + dx;
  x[6] = x[5] + dx / 3 + dx;
  return x;
}

// Each heading a tenth of an inch into its column (the talk number's a
// twentieth); one that would run into the next moves left, and is made
// smaller when that is not enough.
void CLocalTalkFormReport::DrawHeadings(CPageBuilder &page, const Columns &x, int top) const {
  const int dx = metrics.dpiX, pad = dx / 40;
  const int ids[] = {1289, 1044, 1036, 1057, 1168, 1290};
  std::array<int, 7> at{};
  for (std::size_t k = 0; k < 6; ++k)
    at[k] = x[k] + (k == 1 ? dx / 20 : dx / 10);
  at[6] = x[6];
  const QFont &font = Fonts().Font(FontSlot::Comment);
  for (std::size_t k = 0; k < 6; ++k) {
    const QString text = LoadText(ids[k]);
    const int right = at[k + 1] - pad;
    const int left = Shifted(at[k], QFontMetrics(font).horizontalAdvance(text), x[k] + pad, right);
    page.Text(left, top, text, FontToFit(font, text, right - left),
              Fonts().Colour(FontSlot::Comment));
  }
}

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
QString CLocalTalkFormReport::NoteText(const WeekRecord &record, int week, int speaker) const {
  if (week + 1 >= doc.todayWeek) {
    if (record.confirmedWeek != 0)
      return LoadText(1292);
    return record.requestedWeek != 0 ? LoadText(1291) : QString();
  }
  const QString note = doc.SpeakerNote(speaker);
  return note.startsWith(u'!') ? QString() : note.left(NoteLength);
}

void CLocalTalkFormReport::DrawWeek(CPageBuilder &page, const Columns &x, int week,
                                    int cursorY) const {
  const int dx = metrics.dpiX, dy = metrics.dpiY, lm = metrics.leftMargin, pad = dx / 40;
  const int baseline = metrics.topOffset + cursorY - (dy / 3 - dy / 20);
  const QFont &font = Fonts().Font(FontSlot::Plain);
  const QFontMetrics measure(font);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  // A text too wide to start at the margin moves left inside its rules; a
  // name or a note still too wide is cut, a date or a number never is.
  const auto cell = [&](std::size_t k, int at, const QString &text, bool mayCut) {
    const int right = x[k] - pad;
    const int left = Shifted(at, measure.horizontalAdvance(text), x[k - 1] + pad, right);
    page.Text(left, baseline,
              mayCut ? measure.elidedText(text, Qt::ElideRight, std::max(0, right - left)) : text,
              font, colour);
  };
  const WeekRecord record = doc.GetWeek(week);
  cell(1, dx / 20 + lm, WeekDate(week), false);
  // The stored number, for a talk that exists.
  if (!doc.TalkNumberText(record.talkNumber).isEmpty())
    cell(2, x[1] + lm, QString::number(record.talkNumber), false);
  cell(3, x[2] + lm, SpeakerText(record), true);
  cell(4, x[3] + lm,
       doc.Congregations().CongregationNameByKey(record.speakerCongregationKey, false), true);
  const int speaker = doc.Speakers().SpeakerIndexOfKey(record.speakerKey);
  cell(5, x[4] + lm, PhoneText(speaker), false);
  cell(6, x[5] + lm, NoteText(record, week, speaker), true);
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
  ReportGrid grid{x[0], metrics.dpiY / 2 + metrics.titleY, lh, rows, {}};
  grid.rights.assign(x.begin() + 1, x.end());
  grid.Draw(page);
  DrawHeadings(page, x, grid.top);
  for (int i = 0; i < rows; ++i)
    DrawWeek(page, x, firstWeek + first + i, (4 + i) * lh);
}
