#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"
#include "store/Week.h"

#include "reports/PageBuilder.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CQrDoc;

// A list of weeks of the schedule under the page header with its own
// title, in rows a quarter inch high unless the list says otherwise: the
// local talk form, the readers, the incoming and outgoing speakers, the
// exchange with one congregation and one brother's duties. Pagination
// reads what the list needs; each page is drawn from the document as it
// stands. A list with nothing to show says so.
class CWeekListReport : public CReport {
public:
  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return pages; }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override { return Title(); }

protected:
  // How a row stands on the page, from the baseline of its first line:
  // span to the baseline of its last line, advance to the next row.
  struct RowShape {
    int span = 0;
    int advance = 0;
  };

  explicit CWeekListReport(const CQrDoc &doc) : doc(doc) {}

  virtual QString Title() const = 0;
  // The line height for the device's resolution.
  virtual int LineHeight(int dpiY) const { return dpiY / 4; }
  // Reads what the pages show, for the device just set; the page count.
  virtual int CountPages() = 0;
  // Nothing to show: the page says so instead of DrawPage drawing it.
  virtual bool Empty() const { return false; }
  virtual void DrawPage(CPageBuilder &page, int index) const = 0;

  const CDeviceFonts &Fonts() const { return *fonts; }
  // The week's meeting day: abbreviated month, day and year.
  QString WeekDate(CWeek week) const;
  // "Toplantı", "ÇG Ziyareti" or "Özel Etkinlik" for a special week; empty
  // for an ordinary one.
  static QString EventText(std::uint16_t flags);
  // In the text font, a line under the header.
  void DrawNothingToShow(CPageBuilder &page) const;

  // Places count rows one below the other from cursorY while the list
  // allows another (allowed(rows placed, cursorY)) and the row fits on the
  // page with room left for a last row when more follow. When rows are
  // left over, that last row is "…", so a cut list says it was cut.
  void FlowRows(CPageBuilder &page, int count, int cursorY,
                const std::function<bool(int placed, int cursorY)> &allowed,
                const std::function<RowShape(int row)> &shape,
                const std::function<void(int row, int y)> &draw) const;
  // The outgoing slots whose key (speaker or host) is key.
  static std::vector<int> SlotsWith(const std::uint16_t (&keys)[6], std::uint16_t key);
  // The meeting day (1 = Monday .. 7 = Sunday, 0 = not set) of a
  // congregation in a week, and whether it differs from ours.
  struct MeetingDay {
    std::uint8_t day = 0;
    bool differs = false;
  };
  MeetingDay DayOf(int congregationKey, CWeek week) const;
  // The date of a talk given elsewhere: on the host's meeting day, Sunday
  // when it has none.
  QString VisitDate(int congregationKey, CWeek week) const;
  // The full weekday name of a meeting day; Sunday when it is not set.
  static QString WeekdayName(std::uint8_t day);
  // A label, a space and the talk's number text (nothing for no talk).
  QString TalkText(int label, int talk) const;
  // In the list's speaker font and colour.
  void Text(CPageBuilder &page, int x, int y, const QString &text,
            CPageBuilder::Align align = CPageBuilder::Align::Left) const;

  const CQrDoc &doc;
  ReportDevice device;
  PageMetrics metrics;

private:
  std::unique_ptr<CDeviceFonts> fonts;
  int pages = 1;
};
