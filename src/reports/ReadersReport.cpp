/*
 * Lists the Watchtower readers from the week of today's date. CountPages counts the weeks with a
 * reader among those counted and caps that count. DrawPage then prints that many consecutive weeks
 * in two columns, whether or not a week has a reader, using the count from the last pagination, so
 * CountPages must run before DrawPage. Each row shows the week's date and ReaderText: the reader,
 * the event that stands in for him, or nothing.
 */
#include "reports/ReadersReport.h"

#include "reports/ListNotices.h"
#include "reports/PageBuilder.h"
#include "store/BitHelpers.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

QString CReadersReport::Title() const { return LoadText(TextId::WatchtowerReaders); }

CWeek CReadersReport::FirstWeek() const { return doc.TodayWeek(); }

// Counted at every pagination, so a reader assigned meanwhile shows.
int CReadersReport::CountPages() {
  count = 0;
  for (CWeek w = FirstWeek(); w < FirstWeek() + WeeksCounted; ++w)
    if (doc.GetWeek(w).readerKey != 0)
      ++count;
  count = std::min(count, MaxCount);
  // The readers list never takes more than one page, whatever the count.
  return 1;
}

bool CReadersReport::Covered(const WeekRecord &record) {
  return record.readerKey != 0 || TestFlag(record.flags, WeekFlag::Assembly) ||
         TestFlag(record.flags, WeekFlag::OverseerVisit) ||
         (TestFlag(record.flags, WeekFlag::OtherEvent) &&
          !TestFlag(record.flags, WeekFlag::KeepReader));
}

// The reader; for an event week without one, the event, unless the event
// keeps the reader and he is still to be chosen.
QString CReadersReport::ReaderText(const WeekRecord &record) const {
  if (record.readerKey != 0)
    return doc.Speakers().SpeakerNameByKey(record.readerKey, 0);
  // A week with no reader that Covered rejects leaves the reader column empty, for example an
  // other event that keeps its reader.
  return Covered(record) ? EventText(record.flags) : QString();
}

void CReadersReport::DrawEntry(CPageBuilder &page, CWeek week, int x, int readerX,
                               int baseline) const {
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  page.Text(x, baseline, WeekDate(week), font, Qt::black);
  page.Text(readerX, baseline, ReaderText(doc.GetWeek(week)), font, Qt::black);
}

bool CReadersReport::ReaderAfter(CWeek week) const {
  for (CWeek w = week + 1; w < FirstWeek() + WeeksCounted; ++w)
    if (doc.GetWeek(w).readerKey != 0)
      return true;
  return false;
}

void CReadersReport::DrawPage(CPageBuilder &page, int) const {
  if (count == 0) {
    DrawNothingToShow(page);
    return;
  }
  const int dx = metrics.dpiX, lmc = metrics.leftMarginCapped, lh = metrics.lineHeight;
  // Example: count 5 gives half 2, so the left column holds weeks 0 to 2 and the right one weeks 3
  // and 4, plus week 5 only when it is covered.
  const int half = count / 2, top = metrics.topMargin;
  // Left column: the first half + 1 weeks; right column: the next ones.
  for (int r = 0; r <= half; ++r) {
    // Rows are two line heights apart, the first one line below the top margin.
    const int baseline = top + lh + r * 2 * lh;
    DrawEntry(page, FirstWeek() + r, dx / 10 + lmc, dx + dx / 3 + lmc, baseline);
    const CWeek right = FirstWeek() + (half + 1 + r);
    if (r < half || Covered(doc.GetWeek(right)))
      DrawEntry(page, right, 4 * dx + lmc, 5 * dx + dx / 4 + lmc, baseline);
  }
  // The "more" row goes one row below the last left row, and only when a reader falls after the
  // last week that could be shown.
  if (ReaderAfter(FirstWeek() + (2 * half + 1)))
    page.Text(dx / 10 + lmc, top + lh + (half + 1) * 2 * lh, MoreRowsText(),
              Fonts().Font(FontSlot::Speaker), Qt::black);
}
