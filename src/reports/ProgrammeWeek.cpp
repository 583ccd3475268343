/*
 * Lays out one week of the programme onto a page builder. Read gathers the week's record, any
 * special event's name and title, the wrapped heading lines, and the heading and base baselines.
 * Layout then draws the heading, labels, values and outgoing rows in that order and returns the
 * height the week used. The reader, host, chairman and outgoing-name columns are fixed once in the
 * constructor from the settings and the label widths. OutgoingRows and ExtraHeadingLines let
 * pagination count a week's lines without drawing it.
 */
#include "reports/ProgrammeWeek.h"

#include "reports/DeviceFonts.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

using Align = CPageBuilder::Align;

constexpr int SlotCount = 6;

} // namespace

CProgrammeWeek::CProgrammeWeek(const CQrDoc &doc, const PageMetrics &metrics,
                               const CDeviceFonts &fonts, const CReportBands &bands)
    : doc(doc), settings(doc.settings), m(metrics), fonts(fonts), bands(bands) {
  // With readers and hosts both shown, the reader column is 3.5 inches in and the host column 6
  // inches. Otherwise the two share one column at 4.5 inches.
  if (ReadersAndHostsApart()) {
    readerColumnX = m.X(m.dpiX * 3 + m.dpiX / 2);
    hostColumnX = m.X(m.dpiX * 6);
  } else {
    readerColumnX = hostColumnX = m.X(m.dpiX / 2 + m.dpiX * 4);
  }
  chairmanX = ValueX(m.X(m.dpiX), TextId::Chairman);
  outgoingNameX = ValueX(m.X(m.dpiX + m.dpiX / 2), TextId::OutgoingSpeaker);
}

QString CProgrammeWeek::DayAbbreviation(int day) {
  static const char16_t *const names[] = {u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};
  // Days 1 to 7 pick their own abbreviation; any other value gets the seventh.
  return QString::fromUtf16(names[day >= 1 && day <= 7 ? day - 1 : 6]);
}

// A label stands a tenth of an inch in; the value after it keeps its
// column unless the label (in a wide or large comment font) would reach
// it, and then starts a twentieth of an inch after the label.
int CProgrammeWeek::ValueX(int column, int label) const {
  // Example at dpiX 100 with textLeft 50 and an 80-wide label: labelEnd is 140, so a column at 100
  // moves to 145.
  const int labelEnd =
      m.textLeft + m.dpiX / 10 + fonts.TextWidth(FontSlot::Comment, LoadText(label));
  return std::max(column, labelEnd + m.dpiX / 20);
}

int CProgrammeWeek::LabelLeft(int rightEdge, int label) const {
  // Gives the left edge at which a label must start so that it ends a twentieth of an inch before
  // rightEdge; the value before it is fitted up to here.
  return rightEdge - fonts.TextWidth(FontSlot::Comment, LoadText(label)) - m.dpiX / 20;
}

bool CProgrammeWeek::ReadersAndHostsApart() const {
  return settings.scheduleHosts && settings.assignReaders && settings.showReaders;
}

int CProgrammeWeek::OutgoingRows(const WeekRecord &week, const Settings &settings) {
  if (settings.omitOutgoing)
    return 0;
  // A zero key is an empty slot; every non-zero key counts, wherever it stands among the slots.
  return int(std::count_if(std::begin(week.outSpeakerKeys), std::end(week.outSpeakerKeys),
                           [](std::uint16_t key) { return key != 0; }));
}

CProgrammeWeek::Week CProgrammeWeek::Read(CWeek week, int cursorY) const {
  Week w;
  w.week = week;
  w.record = doc.GetWeek(week);
  // Outgoing rows follow the speaker and chairman lines, except in an assembly week, where they
  // start on the base line.
  w.firstOutRow = w.Bit(WeekFlag::Assembly) ? 0 : 2;
  if (!w.Normal()) {
    // The event position is 1-based; zero or less means the week has none, and the event texts
    // stay empty.
    if (const int position = doc.FindEventOfWeek(week); position > 0) {
      const SpecialEventRecord &event = doc.Events().Events()[std::size_t(position - 1)];
      w.eventName = RecordText::Read(event.name);
      w.eventTitle = RecordText::Read(event.talkTitle);
    }
  }
  w.heading = HeadingLines(w);
  // The heading stands a quarter inch above the cursor below the top offset. The base drops one
  // line for each heading line past the first, so the labels fall below a wrapped title.
  w.headingY = m.topOffset + cursorY - m.dpiY / 4;
  w.base = m.topOffset + cursorY + std::max(0, int(w.heading.size()) - 1) * m.lineHeight;
  return w;
}

int CProgrammeWeek::Layout(CPageBuilder &page, CWeek week, int cursorY) const {
  const Week w = Read(week, cursorY);
  Heading(page, w);
  Labels(page, w);
  Values(page, w);
  const int rows = Outgoing(page, w);
  const int extra = std::max(0, int(w.heading.size()) - 1);
  // Example for a normal week with one outgoing row and a one-line title: (1 + 2 + 2 + 0) lines
  // plus half a line, which is 5.5 line heights.
  return (rows + w.firstOutRow + 2 + extra) * m.lineHeight + m.halfLine;
}

QString CProgrammeWeek::HeadingText(const Week &w) const {
  // A normal week shows its talk's name. Other weeks prefer the event title, but an assembly or a
  // missing title uses the event name. With neither, a standard text for the kind of week is
  // shown.
  if (w.Normal())
    return doc.TalkDisplayName(w.record.talkNumber, 0);
  QString text = w.eventTitle;
  if (text.isEmpty() || w.Bit(WeekFlag::Assembly))
    text = w.eventName;
  if (!text.isEmpty())
    return text;
  if (w.Bit(WeekFlag::Assembly))
    return LoadText(TextId::Assembly);
  return LoadText(w.Bit(WeekFlag::OverseerVisit) ? TextId::OverseerVisit : TextId::SpecialEvent);
}

// The talk starts an inch and a half in, or after the date when the date
// font makes the date wider.
int CProgrammeWeek::TitleX(CWeek week) const {
  const int date =
      fonts.TextWidth(FontSlot::Date, doc.WeekDateText(week, DateFormat::ShortMonthDayYear));
  return std::max(m.X(m.dpiX + m.dpiX / 2), m.textLeft + date + m.dpiX / 10);
}

QStringList CProgrammeWeek::HeadingLines(const Week &w) const {
  return CPageBuilder::Wrapped(HeadingText(w), fonts.Font(FontSlot::Talk),
                               m.textRight - TitleX(w.week));
}

int CProgrammeWeek::ExtraHeadingLines(CWeek week) const {
  // The week is read with a zero cursor only for its wrapped heading; the positions are not used.
  Week w = Read(week, 0);
  return std::max(0, int(w.heading.size()) - 1);
}

void CProgrammeWeek::Heading(CPageBuilder &page, const Week &w) const {
  const int yh = w.headingY, lh = m.lineHeight;
  const int below = std::max(0, int(w.heading.size()) - 1) * lh;
  // The band reaches down by the extra heading lines, and its result picks white for the date and
  // title.
  const bool white =
      bands.DrawEntryBand(page, yh, fonts.Font(FontSlot::Talk), fonts.Font(FontSlot::Date), below);
  page.Text(m.textLeft, yh, doc.WeekDateText(w.week, DateFormat::ShortMonthDayYear),
            fonts.Font(FontSlot::Date), white ? QColor(Qt::white) : fonts.Colour(FontSlot::Date));
  const int x = TitleX(w.week);
  for (int i = 0; i < w.heading.size(); ++i)
    page.Text(x, yh + i * lh, w.heading[i], fonts.Font(FontSlot::Talk),
              white ? QColor(Qt::white) : fonts.Colour(FontSlot::Talk));
}

void CProgrammeWeek::Labels(CPageBuilder &page, const Week &w) const {
  const QFont &font = fonts.Font(FontSlot::Comment);
  const QColor colour = fonts.Colour(FontSlot::Comment);
  const int x0 = m.textLeft + m.dpiX / 10, lh = m.lineHeight;
  const bool other = w.Bit(WeekFlag::OtherEvent);
  // The speaker label is left out for assemblies and for other events without a name.
  if ((!w.Bit(WeekFlag::Assembly) && !other) || (other && !w.eventName.isEmpty()))
    page.Text(x0, w.base, LoadText(TextId::Speaker), font, colour);
  if (w.Normal())
    page.Text(m.X(4 * m.dpiX - m.dpiX / 5), w.base, LoadText(TextId::Congregation), font, colour,
              Align::Right);
  // The chairman label shows only when a chairman is set, and on special weeks only when the week
  // keeps its chairman.
  if (w.record.chairmanKey != 0 && (w.Normal() || w.Bit(WeekFlag::KeepChairman)))
    page.Text(x0, w.base + lh, LoadText(TextId::Chairman), font, colour);
  // Reader and host labels sit right-aligned a fifth of an inch before their columns.
  if (settings.assignReaders &&
      ((w.Normal() && settings.showReaders) || w.Bit(WeekFlag::KeepReader)))
    page.Text(readerColumnX - m.dpiX / 5, w.base + lh, LoadText(TextId::Reader), font, colour,
              Align::Right);
  if (settings.scheduleHosts && (w.Normal() || w.Bit(WeekFlag::KeepHost)))
    page.Text(hostColumnX - m.dpiX / 5, w.base + lh, LoadText(TextId::Host), font, colour,
              Align::Right);
}

// A talk's number as the programme prints it: its number text, empty for a
// number that names no talk slot (above 256, from a damaged week).
QString CProgrammeWeek::TalkText(int talk) const {
  return LoadText(TextId::TalkNumbered).replace(QStringLiteral("%1"), doc.TalkNumberText(talk));
}

// Names and places are cut with "…" where the next label or the talk
// number begins; numbers are never cut.
void CProgrammeWeek::Values(CPageBuilder &page, const Week &w) const {
  const int lh = m.lineHeight, gap = m.dpiX / 20;
  QString speaker = doc.Speakers().SpeakerNameByKey(w.record.speakerKey, 0);
  // Overseer visits and other events show the event name in place of the speaker; an unnamed visit
  // falls back to the visit text.
  if (w.Bit(WeekFlag::OverseerVisit) || w.Bit(WeekFlag::OtherEvent)) {
    speaker = w.eventName;
    if (speaker.isEmpty() && w.Bit(WeekFlag::OverseerVisit))
      speaker = LoadText(TextId::OverseerVisit);
  }
  const int speakerX = ValueX(m.X(m.dpiX), TextId::Speaker);
  const int placeX = m.X(4 * m.dpiX);
  // On a normal week the speaker ends before the congregation label; otherwise it runs to a
  // twentieth of an inch before the place column.
  const int speakerEnd =
      w.Normal() ? LabelLeft(m.X(4 * m.dpiX - m.dpiX / 5), TextId::Congregation) : placeX - gap;
  const QFont &speakerFont = fonts.Font(FontSlot::Speaker);
  page.Text(speakerX, w.base, CPageBuilder::Fitted(speaker, speakerFont, speakerEnd - speakerX),
            speakerFont, fonts.Colour(FontSlot::Speaker));
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  int placeEnd = m.textRight;
  if (w.record.talkNumber != 0 && !settings.omitTalkNumbers) {
    const QString number = TalkText(w.record.talkNumber);
    page.Text(m.textRight, w.base, number, font, colour, Align::Right);
    // The place ends a twentieth of an inch before the right-aligned talk number.
    placeEnd -= CPageBuilder::Width(font, number) + gap;
  }
  page.Text(placeX, w.base,
            CPageBuilder::Fitted(
                doc.Congregations().CongregationNameByKey(w.record.speakerCongregationKey, false),
                font, placeEnd - placeX),
            font, colour);
  const bool reader =
      settings.assignReaders && settings.showReaders && !w.Bit(WeekFlag::OverseerVisit);
  const int hostLabel =
      settings.scheduleHosts ? LabelLeft(hostColumnX - m.dpiX / 5, TextId::Host) : m.textRight;
  const bool readerLabel = settings.assignReaders &&
                           ((w.Normal() && settings.showReaders) || w.Bit(WeekFlag::KeepReader));
  // The chairman's name stops before the reader label when that label is drawn, otherwise before
  // the host label, or at the frame's right edge without hosts.
  const int chairmanEnd =
      readerLabel ? LabelLeft(readerColumnX - m.dpiX / 5, TextId::Reader) : hostLabel;
  page.Text(chairmanX, w.base + lh,
            CPageBuilder::Fitted(doc.Speakers().SpeakerNameByKey(w.record.chairmanKey, 0), font,
                                 chairmanEnd - chairmanX),
            font, colour);
  // The reader's room ends at the host label when the host column lies to its right, and at the
  // frame's edge when the two share a column.
  if (reader)
    page.Text(readerColumnX, w.base + lh,
              CPageBuilder::Fitted(doc.Speakers().SpeakerNameByKey(w.record.readerKey, 0), font,
                                   (hostColumnX > readerColumnX ? hostLabel : m.textRight) -
                                       readerColumnX),
              font, colour);
  if (settings.scheduleHosts)
    page.Text(hostColumnX, w.base + lh,
              CPageBuilder::Fitted(doc.Hosts().HostNameByKey(w.record.hostKey), font,
                                   m.textRight - hostColumnX),
              font, colour);
}

QString CProgrammeWeek::OutgoingEntry(const Week &w, int slot) const {
  const int key = w.record.outCongregationKeys[slot];
  QString time = doc.MeetingTimeOfWeek(key, w.week);
  std::uint8_t day = 0;
  // The meeting day is added only when talk numbers are omitted and the host congregation meets on
  // a different day that week.
  const bool showDay = settings.omitTalkNumbers && doc.MeetingDayDiffers(key, w.week, day);
  if (showDay) {
    if (!time.isEmpty())
      time += QStringLiteral(" - ");
    time += DayAbbreviation(day);
  }
  // Example: time "10:00" and day 7 give " ( 10:00 - ", then the seventh abbreviation, then " )".
  // With neither a time nor a day, the entry is empty.
  if (!time.isEmpty())
    time = QStringLiteral(" ( ") + time + QStringLiteral(" )");
  return time;
}

// Filled slots print on consecutive rows, so an empty slot between two
// filled ones leaves no gap that the next week would run into. The place
// is cut before its meeting time, which always prints whole, as does the
// talk number.
int CProgrammeWeek::Outgoing(CPageBuilder &page, const Week &w) const {
  if (settings.omitOutgoing)
    return 0;
  const int gap = m.dpiX / 20, placeX = m.X(4 * m.dpiX);
  int rows = 0;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const std::uint16_t speakerKey = w.record.outSpeakerKeys[slot];
    if (speakerKey == 0)
      continue;
    const int y = w.base + (w.firstOutRow + rows) * m.lineHeight;
    const QFont &label = fonts.Font(FontSlot::Comment);
    page.Text(m.textLeft + m.dpiX / 10, y, LoadText(TextId::OutgoingSpeaker), label,
              fonts.Colour(FontSlot::Comment));
    const int arrowRight = m.X(4 * m.dpiX - m.dpiX / 5);
    page.Text(arrowRight, y, LoadText(TextId::Arrow), label, fonts.Colour(FontSlot::Comment),
              Align::Right);
    // This is a copy of the text font, so shrinking it below affects only this row's place and
    // time, not the name or number already drawn.
    QFont font = fonts.Font(FontSlot::Text);
    const QColor colour = fonts.Colour(FontSlot::Text);
    page.Text(outgoingNameX, y,
              CPageBuilder::Fitted(doc.Speakers().SpeakerNameByKey(speakerKey, 0), font,
                                   LabelLeft(arrowRight, TextId::Arrow) - outgoingNameX),
              font, colour);
    int placeEnd = m.textRight;
    if (const int talk = w.record.outTalkNumbers[slot]; talk != 0 && !settings.omitTalkNumbers) {
      const QString number = TalkText(talk);
      page.Text(m.textRight, y, number, font, colour, Align::Right);
      placeEnd -= CPageBuilder::Width(font, number) + gap;
    }
    const QString time = OutgoingEntry(w, slot);
    const QString name =
        doc.Congregations().CongregationNameByKey(w.record.outCongregationKeys[slot], false);
    const int room = placeEnd - placeX;
    // On a frame too narrow even for the time, the entry is set smaller.
    const int least = CPageBuilder::Width(font, QStringLiteral("…") + time);
    // Example: pixel size 20, room 150, and "…" plus time 300 wide give size 10. A font sized in
    // points reports no pixel size and keeps its size.
    if (least > room && font.pixelSize() > 0)
      font.setPixelSize(std::max(1, font.pixelSize() * std::max(1, room) / least));
    // The name is fitted to the room left after the time, and the time is then appended whole.
    page.Text(placeX, y,
              CPageBuilder::Fitted(name, font, room - CPageBuilder::Width(font, time)) + time, font,
              colour);
    ++rows;
  }
  return rows;
}
