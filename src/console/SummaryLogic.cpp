/*
 * Computes what the summary shows from the document and the shared planning week, without any
 * widgets. FirstWeek starts the 20-week window, and each row's week is that week plus the row
 * index. Spin moves the planning week that the other pages share. Layout turns a pixel size into a
 * Geometry whose fractions of the width also drive Headings, the cell positions and HitTest. Each
 * cell's column indexes into Headings, which Description relies on, and the duties flag picks the
 * view for all of these.
 */
#include "console/SummaryLogic.h"

#include "console/PlanningWeek.h"

#include "console/ConsolePages.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"
#include "store/WeekDuty.h"
#include "store/WeekStatus.h"

namespace {

constexpr int LastStep = 150; // the window moves no further than today + 150

using WeekDuties::Has;

} // namespace

CSummaryLogic::CSummaryLogic(CQrDoc &doc, CPlanningWeek &planning) : doc(doc), planning(planning) {}

CWeek CSummaryLogic::FirstWeek() const {
  // The planning week may lie before the document's first week; the window then starts at the
  // first week instead.
  return std::max(planning.Week(), doc.Weeks().FirstWeek());
}

bool CSummaryLogic::Spin(int direction) {
  const CWeek first = FirstWeek();
  const CWeek lowest = doc.Weeks().FirstWeek();
  const CWeek highest = std::max(doc.TodayWeek() + LastStep, lowest);
  CWeek next = first;
  // Back stops at the first week and forward stops at today + 150, so first = today + 145 moves to
  // today + 150. A window already past that limit stays put rather than moving back. Direction 0
  // keeps first, which still moves the planning week when it lay before the first week.
  if (direction < 0)
    next = std::max(first - Step, lowest);
  else if (direction > 0)
    next = std::min(first + Step, std::max(highest, first));
  if (next == planning.Week())
    return false;
  planning.MoveTo(next);
  return true;
}

QString CSummaryLogic::ToggleText() const {
  return LoadText(duties ? TextId::Back : TextId::DutiesViewButton);
}

QString CSummaryLogic::StartLabel() const {
  return LoadText(TextId::StartingAt).arg(doc.WeekDateText(FirstWeek(), DateFormat::ShortMonthDay));
}

QRect CSummaryLogic::Geometry::Row(int row) const {
  const int top = headingBottom + row * rowHeight;
  // The last row takes the rest of the height. At 440 px the heading is 36 and rows are 20, so the
  // last row runs from 416 to 440.
  const int bottom = row == Rows - 1 ? size.height() : top + rowHeight;
  return QRect(0, top, size.width(), bottom - top);
}

CSummaryLogic::Geometry CSummaryLogic::Layout(QSize size) const {
  const int w = size.width();
  Geometry g;
  g.size = size;
  g.headingBottom = size.height() / 12;
  g.rowHeight = std::max((size.height() - g.headingBottom) / Rows, 1);
  // Columns are fractions of the width. At w = 1100 the unit w / 22 is 50: the date column ends at
  // 110 and the talk column at 488. The three mark-column lines (normal view only) fall at 600,
  // 650 and 700, and the outgoing column starts at 750.
  g.dateRight = w / 10;
  g.outgoingLeft = 15 * (w / 22);
  g.columnLines = {w / 10, 4 * (w / 9)};
  if (!duties)
    for (int k = 12; k < 15; ++k)
      g.columnLines.push_back(k * (w / 22));
  g.columnLines.push_back(g.outgoingLeft);
  return g;
}

std::vector<QString> CSummaryLogic::YearTexts() const {
  // The years of the weeks after the first and after the last row.
  const CWeek first = FirstWeek() + 1;
  std::vector<QString> texts{doc.MeetingYearText(first)};
  // A second text is added only when those two weeks fall in different meeting years, so the
  // heading shows one or two years.
  if (doc.MeetingYear(first + Rows) != doc.MeetingYear(first))
    texts.push_back(doc.MeetingYearText(first + Rows));
  return texts;
}

std::vector<CSummaryLogic::Text> CSummaryLogic::Headings(const Geometry &g) const {
  const int w = g.size.width();
  const int mid = w / 2 + w / 20;
  // The order of these texts matters: a cell's column field indexes into this vector, which has
  // three entries in the duties view and six in the normal one.
  if (duties)
    return {{LoadText(TextId::Chairman), w / 8},
            {LoadText(TextId::Host), w / 2 - w / 24},
            {LoadText(TextId::Readers), mid + 3 * (w / 22)}};
  return {{LoadText(TextId::LocalSpeaker), w / 8},
          {LoadText(TextId::TalkHeading), w / 2 - w / 24},
          {LoadText(TextId::ChairmanLetter), mid},
          {LoadText(TextId::HostLetter), mid + w / 22},
          {LoadText(TextId::ReaderLetter), mid + 2 * (w / 22)},
          {LoadText(TextId::OutgoingSpeaker), mid + 3 * (w / 22)}};
}

int CSummaryLogic::Status(int row) const { return WeekStatus::Of(doc, WeekOfRow(row)); }

QString CSummaryLogic::DateText(int row) const {
  return doc.WeekDateText(WeekOfRow(row), DateFormat::ShortMonthDay);
}

CSummaryLogic::Colour CSummaryLogic::DutyColour(std::uint16_t key, CWeek week, int role) const {
  // Red is checked first, so an unavailable name shows red even when it also has an assignment.
  if (!doc.IsAvailable(key, week))
    return Red;
  return doc.AssignmentOf(key, week, role) ? Purple : Plain;
}

CSummaryLogic::Text CSummaryLogic::SpeakerCell(int row, int x) const {
  const CWeek week = WeekOfRow(row);
  const WeekRecord r = doc.GetWeek(week);
  Text cell{QString(), x};
  // A week's event is told by its kind bits; keep and in-use bits say
  // nothing about it.
  if (Has(r, WeekFlag::Assembly)) {
    cell.text = LoadText(TextId::Assembly);
  } else if (Has(r, WeekFlag::OverseerVisit)) {
    cell.text = LoadText(TextId::OverseerVisit);
  } else if (Has(r, WeekFlag::OtherEvent)) {
    cell.text = LoadText(TextId::SpecialEvent);
    // FindEventOfWeek gives a one-based position, or zero for none. The event's own name replaces
    // the generic text only when it is longer than five characters.
    if (const int pos = doc.FindEventOfWeek(week)) {
      const QString name = RecordText::Read(doc.Events().Events()[std::size_t(pos - 1)].name);
      if (name.size() > 5)
        cell.text = name;
    }
  } else if (r.speakerKey) {
    cell.text = doc.Speakers().SpeakerNameByKey(r.speakerKey, 0);
    cell.colour = DutyColour(r.speakerKey, week, Duty::LocalSpeaker);
    // Blue marks an unconfirmed speaker only when neither red nor purple already applies.
    if (cell.colour == Plain && !r.confirmedWeek)
      cell.colour = Blue;
  }
  // A week with a congregation key but no speaker or event label shows a question mark.
  if (cell.text.isEmpty() && r.speakerCongregationKey)
    cell.text = QStringLiteral("  ?");
  return cell;
}

CSummaryLogic::Text CSummaryLogic::OutgoingCell(int row, int x) const {
  const CWeek week = WeekOfRow(row);
  const WeekRecord r = doc.GetWeek(week);
  Text cell{QString(), x};
  const std::uint16_t key = r.outSpeakerKeys[0];
  if (!key)
    return cell;
  const int talk = r.outTalkNumbers[0];
  cell.text = doc.Speakers().SpeakerNameByKey(key, 0) + QStringLiteral(" ( ") +
              (talk ? doc.TalkNumberText(talk) : QStringLiteral("???")) + QStringLiteral(" ) ");
  if (r.outSpeakerKeys[1])
    cell.text += QStringLiteral("  + ...");
  cell.colour = DutyColour(key, week, Duty::OutgoingSpeaker);
  // An otherwise plain outgoing speaker turns purple in an assembly or other-event week.
  if (cell.colour == Plain && (Has(r, WeekFlag::Assembly) || Has(r, WeekFlag::OtherEvent)))
    cell.colour = Purple;
  return cell;
}

std::vector<CSummaryLogic::Text> CSummaryLogic::NormalCells(int row, const Geometry &g) const {
  const int w = g.size.width();
  const int mid = w / 2 + w / 20;
  const CWeek week = WeekOfRow(row);
  const WeekRecord r = doc.GetWeek(week);
  std::vector<Text> cells{SpeakerCell(row, w / 9)};
  // The talk number is right-aligned against w / 2 under heading 1. The X marks take columns 2 to
  // 4 and appear only when the duty is filled and, for hosts and readers, enabled in the settings.
  Text talk{QString(), w / 2, true, Plain, 1};
  if (r.talkNumber)
    talk.text = doc.TalkNumberText(r.talkNumber);
  else if (r.speakerCongregationKey)
    talk.text = QStringLiteral(" ?");
  cells.push_back(talk);
  const QString mark = QStringLiteral("X");
  if (r.chairmanKey)
    cells.push_back({mark, mid, false, DutyColour(r.chairmanKey, week, Duty::Chairman), 2});
  if (doc.settings.scheduleHosts && r.hostKey)
    cells.push_back({mark, mid + w / 22, false, Plain, 3});
  if (doc.settings.assignReaders && r.readerKey)
    cells.push_back(
        {mark, mid + 2 * (w / 22), false, DutyColour(r.readerKey, week, Duty::Reader), 4});
  // The outgoing cell is built with the default column 0 and moved to column 5, so Description
  // finds its heading.
  Text outgoing = OutgoingCell(row, mid + 3 * (w / 22));
  outgoing.column = 5;
  cells.push_back(outgoing);
  return cells;
}

std::vector<CSummaryLogic::Text> CSummaryLogic::DutyCells(int row, const Geometry &g) const {
  const int w = g.size.width();
  const CWeek week = WeekOfRow(row);
  const WeekRecord r = doc.GetWeek(week);
  std::vector<Text> cells;
  // The duties view has no mark columns. Names stand under headings 0 to 2, and host and reader
  // are again shown only when enabled in the settings.
  if (r.chairmanKey)
    cells.push_back({doc.Speakers().SpeakerNameByKey(r.chairmanKey, 0), w / 9, false,
                     DutyColour(r.chairmanKey, week, Duty::Chairman)});
  if (doc.settings.scheduleHosts && r.hostKey)
    cells.push_back({doc.Hosts().HostName(doc.Hosts().HostPositionOfKey(r.hostKey) - 1, true),
                     w / 3 + w / 8, false, Plain, 1});
  if (doc.settings.assignReaders && r.readerKey)
    cells.push_back({doc.Speakers().SpeakerNameByKey(r.readerKey, 0), w / 2 + w / 20 + 3 * (w / 22),
                     false, DutyColour(r.readerKey, week, Duty::Reader), 2});
  return cells;
}

std::vector<CSummaryLogic::Text> CSummaryLogic::Cells(int row, const Geometry &g) const {
  return duties ? DutyCells(row, g) : NormalCells(row, g);
}

std::optional<CSummaryLogic::Target> CSummaryLogic::HitTest(QPoint point, const Geometry &g) const {
  const int w = g.size.width();
  const int x = point.x();
  if (point.y() < g.headingBottom || point.y() >= g.size.height() || x < 0 || x >= w)
    return std::nullopt;
  // Division can give 20 in a taller last row, for example (439 - 36) / 20 at height 440, so the
  // row is clamped to 19.
  const int row = std::min((point.y() - g.headingBottom) / g.rowHeight, Rows - 1);
  using namespace ConsolePages;
  Page page = Summary;
  if (!duties) {
    // In the normal view, everything left of 12 units, the date column included, opens local
    // talks; further right, each unit is one column, clamped to the outgoing one. At w = 1100, x =
    // 620 gives 12 - 11 = 1 (chairmen), and x = 900 gives 18 - 11 = 7, clamped to 4 (outgoing).
    const int column = x < 12 * (w / 22) ? 0 : std::min(x / (w / 22) - 11, 4);
    constexpr Page pages[] = {LocalTalks, Chairmen, Hospitality, Readers, Outgoing};
    page = pages[column];
  } else if (x >= g.dateRight) {
    // In the duties view the date column leads nowhere; the rest of the row splits at the talk
    // line and the outgoing line.
    page = x < 4 * (w / 9) ? Chairmen : x < g.outgoingLeft ? Hospitality : Readers;
  }
  // A negative index, whether from the Summary case or from Index, gives no target.
  const int index = page == Summary ? -1 : Index(page, doc.settings);
  if (index < 0)
    return std::nullopt;
  return Target{index, row};
}

QString CSummaryLogic::StatusName(int status) {
  switch (status) {
  case WeekStatus::Complete:
    return QStringLiteral("Tamam");
  case WeekStatus::Unconfirmed:
    return QStringLiteral("Yerel Konuşmacı Onaylanmadı");
  case WeekStatus::Incomplete:
  // Both incomplete statuses read the same. A status with no name gives an empty string, which
  // Description leaves out.
  case WeekStatus::OutgoingGap:
    return QStringLiteral("Eksik");
  case WeekStatus::Unavailable:
    return QStringLiteral("Konuşmacı Yok");
  case WeekStatus::Conflict:
    return QStringLiteral("Program Çakışıyor");
  default:
    return {};
  }
}

QString CSummaryLogic::Description(int row) const {
  QStringList parts{DateText(row)};
  if (const QString status = StatusName(Status(row)); !status.isEmpty())
    parts << status;
  // Any size would do here: the layout is made only to get the heading texts and the cells, and
  // their positions are not read.
  const Geometry g = Layout(QSize(1000, 1000));
  const std::vector<Text> heads = Headings(g);
  for (const Text &cell : Cells(row, g))
    if (!cell.text.trimmed().isEmpty())
      parts << heads[std::size_t(cell.column)].text + QStringLiteral(": ") + cell.text.trimmed();
  return parts.join(QStringLiteral("; "));
}

std::vector<bool> CSummaryLogic::StatusesShown() const {
  // There are seven slots, one per status, as many as the palette has swatches; each row sets the
  // slot of its own status.
  std::vector<bool> shown(7, false);
  for (int row = 0; row < Rows; ++row)
    shown[std::size_t(Status(row))] = true;
  return shown;
}
