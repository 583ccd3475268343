#include "reports/SpeakerTalksReport.h"

#include "reports/CongregationBlock.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <algorithm>
#include <array>

namespace {

using Align = CPageBuilder::Align;

constexpr int NumbersPerRow = 20;
constexpr int Unprepared = -1;

} // namespace

CSpeakerTalksReport::CSpeakerTalksReport(const CQrDoc &doc, Choice choice)
    : CEntryListReport(doc), choice(choice) {}

CSpeakerTalksReport::Choice CSpeakerTalksReport::LocalChoice(const CQrDoc &doc) {
  return Choice{doc.ourCongregationKey, 0, true};
}

QString CSpeakerTalksReport::Title() const {
  if (choice.local || choice.congregationKey != 0)
    return doc.Congregations().CongregationNameByKey(choice.congregationKey, false);
  QString title = LoadText(1060);
  if (choice.circuitKey != 0)
    title += QStringLiteral(" - ") + doc.Circuits().CircuitNameByKey(choice.circuitKey);
  return title;
}

int CSpeakerTalksReport::LineHeight() const {
  return std::max({metrics.dpiY / 6, Fonts().CharHeight(FontSlot::Text),
                   Fonts().CharHeight(FontSlot::Speaker)});
}

bool CSpeakerTalksReport::Listed(int speaker) const {
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(speaker);
  if ((entry.flags & SpeakerFlags::Suspended) || !entry.talks.Any())
    return false;
  if (choice.local)
    return entry.congregationKey == doc.ourCongregationKey;
  if (choice.congregationKey != 0 && entry.congregationKey != choice.congregationKey)
    return false;
  if (choice.circuitKey != 0 && doc.CircuitOfSpeaker(speaker) != choice.circuitKey)
    return false;
  return entry.congregationKey != doc.ourCongregationKey || doc.IsLocalOutgoingSpeaker(speaker);
}

// The talks the summary may name: up to the first pair of untitled slots
// past talk 150, else 200.
int CSpeakerTalksReport::UnpreparedRange() const {
  const auto untitled = [this](int slot) {
    const TalkRecord *talk = doc.Talks().TalkAt(slot);
    return !talk || RecordText::Read(talk->title).trimmed().isEmpty();
  };
  for (int slot = 0; slot < 200; ++slot)
    if (untitled(slot) && untitled(slot + 1))
      return slot <= 150 ? 200 : slot;
  return 200;
}

void CSpeakerTalksReport::Prepare() {
  entries.clear();
  TalkSet prepared;
  for (int i = 0; i < doc.Speakers().Count(); ++i) {
    if (!Listed(i))
      continue;
    entries.push_back(i);
    for (int talk : doc.Speakers().Entry(i).talks.Numbers())
      prepared.Set(talk, true);
  }
  unprepared = TalkSet();
  if (!choice.local)
    return;
  const int range = UnpreparedRange();
  for (int talk = 1; talk <= range; ++talk)
    unprepared.Set(talk, !prepared.Has(talk));
  if (unprepared.Any())
    entries.push_back(Unprepared);
}

std::vector<int> CSpeakerTalksReport::TalksOf(int entry) const {
  const int speaker = entries[std::size_t(entry)];
  return speaker == Unprepared ? unprepared.Numbers()
                               : doc.Speakers().Entry(speaker).talks.Numbers();
}

CEntryListReport::Shape CSpeakerTalksReport::ShapeOf(int entry) const {
  const int lh = metrics.lineHeight;
  const int contact = choice.local || entries[std::size_t(entry)] == Unprepared ? 0 : lh;
  const int speaker = entries[std::size_t(entry)];
  const int talks =
      speaker == Unprepared ? unprepared.Count() : doc.Speakers().Entry(speaker).talks.Count();
  return {contact + lh + lh / 2, (talks + NumbersPerRow - 1) / NumbersPerRow, lh, lh / 3};
}

void CSpeakerTalksReport::DrawHead(CPageBuilder &page, int entry, int cursorY) const {
  const int speaker = entries[std::size_t(entry)];
  DrawHeading(page, speaker, Base(cursorY) - metrics.dpiY / 4);
  if (!choice.local && speaker != Unprepared)
    DrawContactLine(page, speaker, Base(cursorY));
}

void CSpeakerTalksReport::DrawHeading(CPageBuilder &page, int speaker, int yh) const {
  const CReportBands bands(doc.settings, metrics, Fonts());
  const int height =
      std::max(Fonts().CharHeight(FontSlot::Text), Fonts().CharHeight(FontSlot::Speaker));
  const bool white = bands.DrawEntryBand(page, yh, height);
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  const int lm = metrics.leftMargin, dx = metrics.dpiX;
  if (speaker == Unprepared) {
    page.Text(lm, yh, LoadText(1297), Fonts().Font(FontSlot::Speaker), colour);
    return;
  }
  QString name = doc.Speakers().SpeakerName(speaker, 0);
  if (doc.Speakers().Entry(speaker).flags & SpeakerFlags::Servant)
    name += QStringLiteral(" ( ") + LoadText(1272) + QStringLiteral(" )");
  page.Text(lm, yh, name, Fonts().Font(FontSlot::Speaker), colour);
  std::array<QString, 4> phones;
  const int found = doc.SpeakerPhones(speaker, phones);
  if (choice.congregationKey != 0) {
    if (phones[3].size() > 5)
      page.Text(3 * dx + lm, yh, phones[3], Fonts().Font(FontSlot::Text), colour);
  } else {
    const int congregation = doc.Speakers().Entry(speaker).congregationKey;
    page.Text(dx * 5 / 2 + lm, yh, doc.Congregations().CongregationNameByKey(congregation, false),
              Fonts().Font(FontSlot::Text), colour);
  }
  if (found > 0)
    page.Text(dx * 15 / 2 + lm, yh, phones[0], Fonts().Font(FontSlot::Speaker), colour,
              Align::Right);
}

void CSpeakerTalksReport::DrawContactLine(CPageBuilder &page, int speaker, int base) const {
  const int lm = metrics.leftMargin, dx = metrics.dpiX;
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  page.Text(dx / 10 + lm, base, address.value(0), font, colour);
  page.Text(3 * dx + lm, base, address.value(1), font, colour);
  std::array<QString, 4> phones;
  doc.SpeakerPhones(speaker, phones);
  page.Text(dx * 15 / 2 + lm, base, phones[1], font, colour, Align::Right);
}

void CSpeakerTalksReport::DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const {
  const int lm = metrics.leftMargin, dx = metrics.dpiX;
  const int y = Base(cursorY) - metrics.lineHeight - metrics.lineHeight / 2;
  if (row == 0)
    page.Text(dx / 10 + lm, y, LoadText(1052), Fonts().Font(FontSlot::Comment),
              Fonts().Colour(FontSlot::Comment));
  const std::vector<int> talks = TalksOf(entry);
  const int end = std::min(int(talks.size()), (row + 1) * NumbersPerRow);
  for (int j = row * NumbersPerRow; j < end; ++j)
    page.Text(dx + (j % NumbersPerRow) * (dx / 3) + lm, y,
              doc.TalkNumberText(talks[std::size_t(j)]), Fonts().Font(FontSlot::SmallText),
              Fonts().Colour(FontSlot::SmallText));
}

int CSpeakerTalksReport::FirstPageLead() const {
  return choice.local || choice.congregationKey == 0 ? 0 : 4 * metrics.lineHeight;
}

void CSpeakerTalksReport::DrawFirstPageLead(CPageBuilder &page) const {
  if (FirstPageLead() > 0)
    CCongregationBlock(doc, metrics, Fonts()).Draw(page, choice.congregationKey);
}
