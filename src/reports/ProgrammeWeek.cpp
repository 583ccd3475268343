#include "reports/ProgrammeWeek.h"

#include "reports/DeviceFonts.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

using Align = CPageBuilder::Align;

constexpr int SlotCount = 6;

} // namespace

CProgrammeWeek::CProgrammeWeek(const CQrDoc &doc, const PageMetrics &metrics,
                               const CDeviceFonts &fonts, const CReportBands &bands)
    : doc(doc), settings(doc.settings), m(metrics), fonts(fonts), bands(bands) {
  if (ReadersAndHostsApart()) {
    readerColumnX = m.dpiX * 3 + m.dpiX / 2;
    hostColumnX = m.dpiX * 6;
  } else {
    readerColumnX = hostColumnX = m.dpiX / 2 + m.dpiX * 4;
  }
  chairmanX = ValueX(m.dpiX, 1038);
  outgoingNameX = ValueX(m.dpiX + m.dpiX / 2, 1037);
}

// A label stands a tenth of an inch in; the value after it keeps its
// column unless the label (in a wide or large comment font) would reach
// it, and then starts a twentieth of an inch after the label.
int CProgrammeWeek::ValueX(int column, int label) const {
  const int labelEnd = m.dpiX / 10 + fonts.TextWidth(FontSlot::Comment, LoadText(label));
  return std::max(column, labelEnd + m.dpiX / 20);
}

bool CProgrammeWeek::ReadersAndHostsApart() const {
  return settings.scheduleHosts && settings.assignReaders && settings.showReaders;
}

int CProgrammeWeek::OutgoingRows(const WeekRecord &week, const Settings &settings) {
  if (settings.omitOutgoing)
    return 0;
  return int(std::count_if(std::begin(week.outSpeakerKeys), std::end(week.outSpeakerKeys),
                           [](std::uint16_t key) { return key != 0; }));
}

CProgrammeWeek::Week CProgrammeWeek::Read(int weekIndex, int cursorY) const {
  Week w;
  w.index = weekIndex;
  w.record = doc.GetWeek(weekIndex);
  w.base = m.topOffset + cursorY;
  w.firstOutRow = w.Bit(WeekFlag::Assembly) ? 0 : 2;
  if (!w.Normal()) {
    if (const int position = doc.FindEventOfWeek(weekIndex); position > 0) {
      const SpecialEventRecord &event = doc.Events().Events()[std::size_t(position - 1)];
      w.eventName = RecordText::Read(event.name);
      w.eventTitle = RecordText::Read(event.talkTitle);
    }
  }
  return w;
}

int CProgrammeWeek::Layout(CPageBuilder &page, int weekIndex, int cursorY) const {
  const Week w = Read(weekIndex, cursorY);
  Heading(page, w);
  Labels(page, w);
  Values(page, w);
  const int rows = Outgoing(page, w);
  return (rows + w.firstOutRow + 2) * m.lineHeight + m.halfLine;
}

QString CProgrammeWeek::HeadingText(const Week &w) const {
  if (w.Normal())
    return doc.TalkDisplayName(w.record.talkNumber, 0);
  QString text = w.eventTitle;
  if (text.isEmpty() || w.Bit(WeekFlag::Assembly))
    text = w.eventName;
  if (!text.isEmpty())
    return text;
  if (w.Bit(WeekFlag::Assembly))
    return LoadText(1117);
  return LoadText(w.Bit(WeekFlag::OverseerVisit) ? 1118 : 1014);
}

void CProgrammeWeek::Heading(CPageBuilder &page, const Week &w) const {
  const int yh = w.base - m.dpiY / 4;
  const int height = std::max(fonts.CharHeight(FontSlot::Talk), fonts.CharHeight(FontSlot::Date));
  const bool white = bands.DrawEntryBand(page, yh, height);
  page.Text(m.leftMargin, yh, doc.WeekDateText(WeekNumber(w.index + 1), 26),
            fonts.Font(FontSlot::Date), white ? QColor(Qt::white) : fonts.Colour(FontSlot::Date));
  page.Text(m.dpiX + m.dpiX / 2 + m.leftMargin, yh, HeadingText(w), fonts.Font(FontSlot::Talk),
            white ? QColor(Qt::white) : fonts.Colour(FontSlot::Talk));
}

void CProgrammeWeek::Labels(CPageBuilder &page, const Week &w) const {
  const QFont &font = fonts.Font(FontSlot::Comment);
  const QColor colour = fonts.Colour(FontSlot::Comment);
  const int lm = m.leftMargin, x0 = m.dpiX / 10 + lm, lh = m.lineHeight;
  const bool other = w.Bit(WeekFlag::OtherEvent);
  if ((!w.Bit(WeekFlag::Assembly) && !other) || (other && !w.eventName.isEmpty()))
    page.Text(x0, w.base, LoadText(1036), font, colour);
  if (w.Normal())
    page.Text(4 * m.dpiX - m.dpiX / 5 + lm, w.base, LoadText(1057), font, colour, Align::Right);
  if (w.record.chairmanKey != 0 && (w.Normal() || w.Bit(WeekFlag::KeepChairman)))
    page.Text(x0, w.base + lh, LoadText(1038), font, colour);
  if (settings.assignReaders &&
      ((w.Normal() && settings.showReaders) || w.Bit(WeekFlag::KeepReader)))
    page.Text(readerColumnX - m.dpiX / 5 + lm, w.base + lh, LoadText(1039), font, colour,
              Align::Right);
  if (settings.scheduleHosts && (w.Normal() || w.Bit(WeekFlag::KeepHost)))
    page.Text(hostColumnX - m.dpiX / 5 + lm, w.base + lh, LoadText(1192), font, colour,
              Align::Right);
}

// A talk's number as the programme prints it: its number text, empty for a
// number that names no talk slot (above 256, from a damaged week).
QString CProgrammeWeek::TalkText(int talk) const {
  return LoadText(1134).replace(QStringLiteral("%1"), doc.TalkNumberText(talk));
}

void CProgrammeWeek::Values(CPageBuilder &page, const Week &w) const {
  const int lm = m.leftMargin, lh = m.lineHeight;
  QString speaker = doc.Speakers().SpeakerNameByKey(w.record.speakerKey, 0);
  if (w.Bit(WeekFlag::OverseerVisit) || w.Bit(WeekFlag::OtherEvent)) {
    speaker = w.eventName;
    if (speaker.isEmpty() && w.Bit(WeekFlag::OverseerVisit))
      speaker = LoadText(1118);
  }
  page.Text(m.dpiX + lm, w.base, speaker, fonts.Font(FontSlot::Speaker),
            fonts.Colour(FontSlot::Speaker));
  const QFont &font = fonts.Font(FontSlot::Text);
  const QColor colour = fonts.Colour(FontSlot::Text);
  page.Text(4 * m.dpiX + lm, w.base,
            doc.Congregations().CongregationNameByKey(w.record.speakerCongregationKey, false), font,
            colour);
  if (w.record.talkNumber != 0 && !settings.omitTalkNumbers)
    page.Text(7 * m.dpiX + m.dpiX / 2 + lm, w.base, TalkText(w.record.talkNumber), font, colour,
              Align::Right);
  page.Text(chairmanX + lm, w.base + lh, doc.Speakers().SpeakerNameByKey(w.record.chairmanKey, 0),
            font, colour);
  if (settings.assignReaders && settings.showReaders && !w.Bit(WeekFlag::OverseerVisit))
    page.Text(readerColumnX + lm, w.base + lh,
              doc.Speakers().SpeakerNameByKey(w.record.readerKey, 0), font, colour);
  if (settings.scheduleHosts)
    page.Text(hostColumnX + lm, w.base + lh, doc.Hosts().HostNameByKey(w.record.hostKey), font,
              colour);
}

QString CProgrammeWeek::OutgoingEntry(const Week &w, int slot) const {
  const int key = w.record.outCongregationKeys[slot];
  QString time = doc.MeetingTimeOfWeek(key, w.index);
  std::uint8_t day = 0;
  const bool showDay = settings.omitTalkNumbers && doc.MeetingDayDiffers(key, w.index, day);
  if (showDay) {
    if (!time.isEmpty())
      time += QStringLiteral(" - ");
    time += LoadText(day >= 1 && day <= 7 ? 1251 + day : 1258).left(3);
  }
  if (!time.isEmpty())
    time = QStringLiteral(" ( ") + time + QStringLiteral(" )");
  return doc.Congregations().CongregationNameByKey(key, false) + time;
}

// Filled slots print on consecutive rows, so an empty slot between two
// filled ones leaves no gap that the next week would run into.
int CProgrammeWeek::Outgoing(CPageBuilder &page, const Week &w) const {
  if (settings.omitOutgoing)
    return 0;
  const int lm = m.leftMargin;
  int rows = 0;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const std::uint16_t speakerKey = w.record.outSpeakerKeys[slot];
    if (speakerKey == 0)
      continue;
    const int y = w.base + (w.firstOutRow + rows) * m.lineHeight;
    const QFont &label = fonts.Font(FontSlot::Comment);
    page.Text(m.dpiX / 10 + lm, y, LoadText(1037), label, fonts.Colour(FontSlot::Comment));
    page.Text(4 * m.dpiX - m.dpiX / 5 + lm, y, LoadText(1170), label,
              fonts.Colour(FontSlot::Comment), Align::Right);
    const QFont &font = fonts.Font(FontSlot::Text);
    const QColor colour = fonts.Colour(FontSlot::Text);
    page.Text(outgoingNameX + lm, y, doc.Speakers().SpeakerNameByKey(speakerKey, 0), font, colour);
    page.Text(4 * m.dpiX + lm, y, OutgoingEntry(w, slot), font, colour);
    if (const int talk = w.record.outTalkNumbers[slot]; talk != 0 && !settings.omitTalkNumbers)
      page.Text(7 * m.dpiX + m.dpiX / 2 + lm, y, TalkText(talk), font, colour, Align::Right);
    ++rows;
  }
  return rows;
}
