#include "reports/TalkSpeakersReport.h"

#include "reports/ListedTalks.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

QString CTalkSpeakersReport::Title() const { return LoadText(1139); }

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
  return talk >= 1 && talk <= EntryCount() ? speakersOfTalk[std::size_t(talk - 1)] : none;
}

CEntryListReport::Shape CTalkSpeakersReport::ShapeOf(int entry) const {
  const int lh = metrics.lineHeight;
  const int count = int(speakersOfTalk[std::size_t(entry)].size());
  return {lh / 2 + lh + lh / 3, (count + 1) / 2, lh, 0};
}

void CTalkSpeakersReport::DrawHead(CPageBuilder &page, int entry, int cursorY) const {
  const int talk = entry + 1;
  const int yh = Base(cursorY + metrics.lineHeight / 2) - metrics.dpiY / 4;
  const CReportBands bands(doc.settings, metrics, Fonts());
  const int height =
      std::max(Fonts().CharHeight(FontSlot::Text), Fonts().CharHeight(FontSlot::Speaker));
  const bool white = bands.DrawEntryBand(page, yh, height);
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  const int lm = metrics.leftMargin;
  page.Text(lm, yh, LoadText(1134).replace(QStringLiteral("%1"), doc.TalkNumberText(talk)),
            Fonts().Font(FontSlot::Speaker), colour);
  page.Text(metrics.dpiX + lm, yh, doc.TalkDisplayName(talk, 0), Fonts().Font(FontSlot::Text),
            colour);
}

QString CTalkSpeakersReport::SpeakerText(int speaker) const {
  QString text = doc.Speakers().SpeakerName(speaker, 0);
  const int congregation = doc.Speakers().Entry(speaker).congregationKey;
  if (congregation != 0)
    text += QStringLiteral(" ( ") + doc.Congregations().CongregationNameByKey(congregation, false) +
            QStringLiteral(" )");
  return text;
}

void CTalkSpeakersReport::DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const {
  const std::vector<int> &speakers = speakersOfTalk[std::size_t(entry)];
  const int y = Base(cursorY) - metrics.lineHeight - metrics.lineHeight / 2;
  const int x = metrics.dpiX / 10 + metrics.leftMargin;
  for (int j = 2 * row; j < std::min(2 * row + 2, int(speakers.size())); ++j)
    page.Text(x + (j % 2) * 4 * metrics.dpiX, y, SpeakerText(speakers[std::size_t(j)]),
              Fonts().Font(FontSlot::SmallText), Fonts().Colour(FontSlot::SmallText));
}
