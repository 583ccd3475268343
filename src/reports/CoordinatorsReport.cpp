/*
 * Prints one entry per congregation, naming its talk coordinator. The head line draws a band, then
 * the coordinator's name, the congregation's display name and his first phone. The two lines under
 * it hold his address and his other phones. DrawHead receives the entry index and cursor. When
 * continued is true it adds " (devam)" to the name.
 */
#include "reports/CoordinatorsReport.h"

#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>
#include <array>

using Align = CPageBuilder::Align;

QString CCoordinatorsReport::Title() const { return LoadText(TextId::TalkCoordinatorTitle); }

int CCoordinatorsReport::LineHeight() const {
  // At least a sixth of dpiY, and tall enough for both fonts used.
  return std::max({metrics.dpiY / 6, Fonts().CharHeight(FontSlot::Text),
                   Fonts().CharHeight(FontSlot::Speaker)});
}

int CCoordinatorsReport::EntryCount() const { return int(doc.Congregations().Count()); }

void CCoordinatorsReport::DrawHead(CPageBuilder &page, int entry, int cursorY,
                                   bool continued) const {
  const int lm = metrics.textLeft, dx = metrics.dpiX, gap = dx / 10;
  // The head line sits a quarter of dpiY above the base.
  const int base = Base(cursorY), yh = base - metrics.dpiY / 4;
  const CReportBands bands(doc.settings, metrics, Fonts());
  const bool white =
      bands.DrawEntryBand(page, yh, Fonts().Font(FontSlot::Text), Fonts().Font(FontSlot::Speaker));
  // White text when the band asks for it, so the text stays readable on it.
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  // The coordinator index is 1-based, with 0 meaning none. No coordinator gives -1, shown as "  -"
  // with no contacts.
  const int speaker = doc.TalkCoordinatorIndex(entry) - 1;
  QString name = speaker >= 0 ? doc.Speakers().SpeakerName(speaker, 0) : QStringLiteral("  -");
  if (continued)
    name += QStringLiteral(" (devam)");
  const int placeX = metrics.X(dx * 5 / 2);
  page.Text(lm, yh, CPageBuilder::Fitted(name, Fonts().Font(FontSlot::Speaker), placeX - gap - lm),
            Fonts().Font(FontSlot::Speaker), colour);
  int placeEnd = metrics.textRight;
  std::array<QString, 4> phones;
  // The place is cut short of the first phone, which DrawContacts sets right-aligned on the same
  // line.
  if (speaker >= 0 && doc.SpeakerPhones(speaker, phones) != 0)
    placeEnd -= CPageBuilder::Width(Fonts().Font(FontSlot::Speaker), phones[0]) + gap;
  page.Text(placeX, yh,
            CPageBuilder::Fitted(doc.Congregations().CongregationDisplayName(entry, false),
                                 Fonts().Font(FontSlot::Text), placeEnd - placeX),
            Fonts().Font(FontSlot::Text), colour);
  if (speaker >= 0)
    DrawContacts(page, speaker, base, colour);
}

void CCoordinatorsReport::DrawContacts(CPageBuilder &page, int speaker, int base,
                                       const QColor &headColour) const {
  std::array<QString, 4> phones;
  if (doc.SpeakerPhones(speaker, phones) == 0)
    return;
  const int lm = metrics.textLeft, dx = metrics.dpiX, right = metrics.textRight;
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Speaker);
  // Drawn in the head's colour, so it matches the name on the band.
  page.Text(right, base - metrics.dpiY / 4, phones[0], Fonts().Font(FontSlot::Speaker), headColour,
            Align::Right);
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  const int below = base + metrics.lineHeight;
  const int middle = metrics.X(3 * dx), gap = dx / 10;
  // Where a right-aligned phone begins, less a gap: the limit for text to its left.
  const auto leftOf = [&](const QString &phone) {
    return right - CPageBuilder::Width(font, phone) - gap;
  };
  // The first address line is cut before the second phone.
  page.Text(dx / 10 + lm, base,
            CPageBuilder::Fitted(address.value(0), font, leftOf(phones[1]) - dx / 10 - lm), font,
            colour);
  page.Text(right, base, phones[1], font, colour, Align::Right);
  page.Text(dx / 10 + lm, below,
            CPageBuilder::Fitted(address.value(1), font, middle - gap - dx / 10 - lm), font,
            colour);
  // The fourth phone sits in the middle column on the second line, cut before the third phone.
  page.Text(middle, below, CPageBuilder::Fitted(phones[3], font, leftOf(phones[2]) - middle), font,
            colour);
  page.Text(right, below, phones[2], font, colour, Align::Right);
}
