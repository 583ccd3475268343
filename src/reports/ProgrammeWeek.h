#pragma once

#include "reports/PageBuilder.h"
#include "reports/PageMetrics.h"
#include "store/Week.h"
#include "store/WeekRecord.h"

#include <QString>
#include <QStringList>

class CDeviceFonts;
class CQrDoc;
class CReportBands;
struct Settings;

// Lays out one week of the printed programme: the heading line with date
// and talk on its band, the labels, the names, and the outgoing brothers.
class CProgrammeWeek {
public:
  CProgrammeWeek(const CQrDoc &doc, const PageMetrics &metrics, const CDeviceFonts &fonts,
                 const CReportBands &bands);

  // Outgoing rows the week prints (none when the options leave them out).
  static int OutgoingRows(const WeekRecord &week, const Settings &settings);
  // Lines the week's heading takes beyond its first: a talk title that
  // does not fit the line wraps.
  int ExtraHeadingLines(CWeek week) const;
  // Lays out the week with its rows measured from cursorY;
  // returns how far the cursor moves.
  int Layout(CPageBuilder &page, CWeek week, int cursorY) const;
  // The usual three-letter Turkish name of a meeting day, 1 = Monday ..
  // 7 = Sunday; Sunday for a day that is not set.
  static QString DayAbbreviation(int day);

private:
  struct Week {
    CWeek week;
    WeekRecord record;
    int base = 0;
    int firstOutRow = 2;
    int headingY = 0; // baseline of the heading's first line
    QStringList heading;
    QString eventName;
    QString eventTitle;
    bool Bit(int bit) const { return (record.flags >> bit) & 1; }
    bool Normal() const { return (record.flags & WeekFlag::EventKindBits) == 0; }
  };

  Week Read(CWeek week, int cursorY) const;
  void Heading(CPageBuilder &page, const Week &w) const;
  QString HeadingText(const Week &w) const;
  void Labels(CPageBuilder &page, const Week &w) const;
  void Values(CPageBuilder &page, const Week &w) const;
  int Outgoing(CPageBuilder &page, const Week &w) const;
  QString OutgoingEntry(const Week &w, int slot) const;
  QString TalkText(int talk) const;
  int ValueX(int column, int label) const;
  int TitleX(CWeek week) const;
  QStringList HeadingLines(const Week &w) const;
  // Where a text before a right-aligned label must end.
  int LabelLeft(int rightEdge, int label) const;
  bool ReadersAndHostsApart() const;

  const CQrDoc &doc;
  const Settings &settings;
  const PageMetrics &m;
  const CDeviceFonts &fonts;
  const CReportBands &bands;
  int readerColumnX = 0;
  int hostColumnX = 0;
  // Where the chairman's and an outgoing brother's names start: their
  // columns, or further right when the label before them is wider.
  int chairmanX = 0;
  int outgoingNameX = 0;
};
