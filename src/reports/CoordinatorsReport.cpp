#include "reports/CoordinatorsReport.h"

#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>
#include <array>

using Align = CPageBuilder::Align;

QString CCoordinatorsReport::Title() const { return LoadText(1299); }

int CCoordinatorsReport::LineHeight() const {
  return std::max({metrics.dpiY / 6, Fonts().CharHeight(FontSlot::Text),
                   Fonts().CharHeight(FontSlot::Speaker)});
}

int CCoordinatorsReport::EntryCount() const { return int(doc.Congregations().Count()); }

void CCoordinatorsReport::DrawHead(CPageBuilder &page, int entry, int cursorY) const {
  const int lm = metrics.leftMargin, dx = metrics.dpiX;
  const int base = Base(cursorY), yh = base - metrics.dpiY / 4;
  const CReportBands bands(doc.settings, metrics, Fonts());
  const int height =
      std::max(Fonts().CharHeight(FontSlot::Text), Fonts().CharHeight(FontSlot::Speaker));
  const bool white = bands.DrawEntryBand(page, yh, height);
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  const int speaker = doc.TalkCoordinatorIndex(entry) - 1;
  const QString name =
      speaker >= 0 ? doc.Speakers().SpeakerName(speaker, 0) : QStringLiteral("  -");
  page.Text(lm, yh, name, Fonts().Font(FontSlot::Speaker), colour);
  page.Text(dx * 5 / 2 + lm, yh, doc.Congregations().CongregationDisplayName(entry, false),
            Fonts().Font(FontSlot::Text), colour);
  if (speaker >= 0)
    DrawContacts(page, speaker, base, colour);
}

void CCoordinatorsReport::DrawContacts(CPageBuilder &page, int speaker, int base,
                                       const QColor &headColour) const {
  std::array<QString, 4> phones;
  if (doc.SpeakerPhones(speaker, phones) == 0)
    return;
  const int lm = metrics.leftMargin, dx = metrics.dpiX, right = dx * 15 / 2 + lm;
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  page.Text(right, base - metrics.dpiY / 4, phones[0], Fonts().Font(FontSlot::Speaker), headColour,
            Align::Right);
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  const int below = base + metrics.lineHeight;
  page.Text(dx / 10 + lm, base, address.value(0), font, colour);
  page.Text(right, base, phones[1], font, colour, Align::Right);
  page.Text(dx / 10 + lm, below, address.value(1), font, colour);
  page.Text(3 * dx + lm, below, phones[3], font, colour);
  page.Text(right, below, phones[2], font, colour, Align::Right);
}
