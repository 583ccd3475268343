/*
 * Lists every talk with the brothers who can give it, one entry per talk number. Prepare rebuilds
 * speakersOfTalk on each pagination, where entry i holds the listed speakers of talk i + 1 in
 * index order; ShapeOf, DrawHead and DrawRow read it by entry, and SpeakersOf reads it by talk
 * number. Each row shows up to two brothers side by side.
 */
#include "reports/TalkSpeakersReport.h"

#include "reports/ListedTalks.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

QString CTalkSpeakersReport::Title() const { return LoadText(TextId::PublicTalkList); }

int CTalkSpeakersReport::LineHeight() const {
  return std::max(metrics.dpiY / 6, Fonts().CharHeight(FontSlot::Text));
}

// Not suspended; a brother of our own congregation only when he gives
// talks elsewhere.
bool CTalkSpeakersReport::Listed(int speaker) const {
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(speaker);
  if (entry.flags & SpeakerFlags::Suspended)
    return false;
  return entry.congregationKey != doc.ourCongregationKey || doc.IsLocalOutgoingSpeaker(speaker);
}

void CTalkSpeakersReport::Prepare() {
  // Sized to the number of listed talks, so EntryCount below already reflects the new size.
  speakersOfTalk.assign(std::size_t(ListedTalkCount(doc.Talks())), {});
  const int count = doc.Speakers().Count();
  for (int i = 0; i < count; ++i) {
    if (!Listed(i))
      continue;
    for (int talk : doc.Speakers().Entry(i).talks.Numbers())
      if (talk >= 1 && talk <= EntryCount())
        speakersOfTalk[std::size_t(talk - 1)].push_back(i);
  }
}

const std::vector<int> &CTalkSpeakersReport::SpeakersOf(int talk) const {
  static const std::vector<int> none;
  // A single shared empty vector lets out-of-range talks return a reference without allocating.
  return talk >= 1 && talk <= EntryCount() ? speakersOfTalk[std::size_t(talk - 1)] : none;
}

CEntryListReport::Shape CTalkSpeakersReport::ShapeOf(int entry) const {
  const int lh = metrics.lineHeight;
  const int count = int(speakersOfTalk[std::size_t(entry)].size());
  // Two brothers per row, rounded up: five brothers need three rows; a talk with none still gets
  // its heading.
  return {lh / 2 + lh + lh / 3, (count + 1) / 2, lh, 0};
}

void CTalkSpeakersReport::DrawHead(CPageBuilder &page, int entry, int cursorY,
                                   bool continued) const {
  const int talk = entry + 1;
  // The heading is drawn half a line lower than the entry's top, on the quarter-inch band.
  const int yh = Base(cursorY + metrics.lineHeight / 2) - metrics.dpiY / 4;
  const CReportBands bands(doc.settings, metrics, Fonts());
  const bool white =
      bands.DrawEntryBand(page, yh, Fonts().Font(FontSlot::Text), Fonts().Font(FontSlot::Speaker));
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  const int lm = metrics.textLeft;
  const QString number =
      LoadText(TextId::TalkNumbered).replace(QStringLiteral("%1"), doc.TalkNumberText(talk));
  const QFont &numberFont = Fonts().Font(FontSlot::Speaker);
  page.Text(lm, yh, number, numberFont, colour);
  // The title starts at the one-inch column, or a tenth of an inch past the number when the number
  // is wider.
  const int titleX = std::max(metrics.X(metrics.dpiX),
                              lm + CPageBuilder::Width(numberFont, number) + metrics.dpiX / 10);
  const QString more = continued ? QStringLiteral(" (devam)") : QString();
  const QFont &font = Fonts().Font(FontSlot::Text);
  // The title is cut to leave room for the continuation mark, which is then appended uncut.
  page.Text(titleX, yh,
            CPageBuilder::Fitted(doc.TalkDisplayName(talk, 0), font,
                                 metrics.textRight - titleX - CPageBuilder::Width(font, more)) +
                more,
            font, colour);
}

QString CTalkSpeakersReport::SpeakerText(int speaker) const {
  QString text = doc.Speakers().SpeakerName(speaker, 0);
  const int congregation = doc.Speakers().Entry(speaker).congregationKey;
  // A congregation key of 0 leaves the name without parentheses.
  if (congregation != 0)
    text += QStringLiteral(" ( ") + doc.Congregations().CongregationNameByKey(congregation, false) +
            QStringLiteral(" )");
  return text;
}

void CTalkSpeakersReport::DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const {
  const std::vector<int> &speakers = speakersOfTalk[std::size_t(entry)];
  const int y = Base(cursorY) - metrics.lineHeight - metrics.lineHeight / 2;
  const int x = metrics.dpiX / 10 + metrics.textLeft, second = metrics.X(4 * metrics.dpiX);
  const QFont &font = Fonts().Font(FontSlot::SmallText);
  // Row r shows positions 2r and 2r + 1, the second only when it exists.
  for (int j = 2 * row; j < std::min(2 * row + 2, int(speakers.size())); ++j) {
    // Even positions fill the left column up to a tenth of an inch before the second column; odd
    // ones run from there to the right edge.
    const int at = j % 2 == 0 ? x : x + second - metrics.textLeft;
    const int end =
        j % 2 == 0 ? x + second - metrics.textLeft - metrics.dpiX / 10 : metrics.textRight;
    page.Text(at, y, CPageBuilder::Fitted(SpeakerText(speakers[std::size_t(j)]), font, end - at),
              font, Fonts().Colour(FontSlot::SmallText));
  }
}
