/*
 * Builds the pages of brothers and their prepared talks for one congregation, a circuit, all
 * congregations or the local list. Prepare filters the speaker index through Listed into entries
 * and, for the local list only, collects the talks no listed brother has into unprepared,
 * appending the Unprepared marker as the last entry. ShapeOf, DrawHead and TalksOf then read
 * entries by position and must agree on which entries get a contact line. FirstPageLead and
 * DrawFirstPageLead reserve and fill room for the congregation block only when a single, non-local
 * congregation is chosen.
 */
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

// Entry value for the talks nobody listed has; speaker index positions are never negative, so -1
// cannot clash with a brother.
constexpr int Unprepared = -1;

} // namespace

CSpeakerTalksReport::CSpeakerTalksReport(const CQrDoc &doc, Choice choice)
    : CTalkNumbersReport(doc), choice(choice) {}

CSpeakerTalksReport::Choice CSpeakerTalksReport::LocalChoice(const CQrDoc &doc) {
  // The key is set to ours as well, so Title shows our congregation's name and DrawHeading takes
  // the one-congregation branch for the local list too.
  return Choice{doc.ourCongregationKey, 0, true};
}

QString CSpeakerTalksReport::Title() const {
  // A named congregation (the local list included) titles the report by its name; otherwise the
  // generic speakers text, with the circuit name appended only when a circuit is chosen.
  if (choice.local || choice.congregationKey != 0)
    return doc.Congregations().CongregationNameByKey(choice.congregationKey, false);
  QString title = LoadText(TextId::Speakers);
  if (choice.circuitKey != 0)
    title += QStringLiteral(" - ") + doc.Circuits().CircuitNameByKey(choice.circuitKey);
  return title;
}

bool CSpeakerTalksReport::Listed(int speaker) const {
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(speaker);
  // Suspended brothers and brothers with no talks are dropped before any choice is applied, so the
  // local list never shows them either.
  if ((entry.flags & SpeakerFlags::Suspended) || !entry.talks.Any())
    return false;
  if (choice.local)
    return entry.congregationKey == doc.ourCongregationKey;
  if (choice.congregationKey != 0 && entry.congregationKey != choice.congregationKey)
    return false;
  if (choice.circuitKey != 0 && doc.CircuitOfSpeaker(speaker) != choice.circuitKey)
    return false;
  // In the other lists, brothers of our own congregation appear only when they give talks
  // elsewhere.
  return entry.congregationKey != doc.ourCongregationKey || doc.IsLocalOutgoingSpeaker(speaker);
}

// The talks the summary may name: up to the first pair of untitled slots
// past talk 150, else 200.
int CSpeakerTalksReport::UnpreparedRange() const {
  // A slot counts as untitled when it holds no record or its title is blank after trimming.
  const auto untitled = [this](int slot) {
    const TalkRecord *talk = doc.Talks().TalkAt(slot);
    return !talk || RecordText::Read(talk->title).trimmed().isEmpty();
  };
  // The first untitled pair ends the search: a pair at slot 180 gives 180, while a pair at slot 40
  // gives 200 without looking further.
  for (int slot = 0; slot < 200; ++slot)
    if (untitled(slot) && untitled(slot + 1))
      return slot <= 150 ? 200 : slot;
  return 200;
}

void CSpeakerTalksReport::Prepare() {
  // Recomputed on every pagination, so entries and unprepared always match the document as it
  // stands.
  entries.clear();
  TalkSet prepared;
  for (int i = 0; i < doc.Speakers().Count(); ++i) {
    if (!Listed(i))
      continue;
    entries.push_back(i);
    for (int talk : doc.Speakers().Entry(i).talks.Numbers())
      prepared.Set(talk, true);
  }
  // Cleared before the local check, so the non-local lists never carry a stale set of unprepared
  // talks.
  unprepared = TalkSet();
  if (!choice.local)
    return;
  const int range = UnpreparedRange();
  for (int talk = 1; talk <= range; ++talk)
    unprepared.Set(talk, !prepared.Has(talk));
  // The marker is added only when at least one talk in 1..range is missing, and always after every
  // brother.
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
  // The contact line is reserved only where DrawHead draws it: outside the local list and never
  // for the unprepared entry.
  const int contact = choice.local || entries[std::size_t(entry)] == Unprepared ? 0 : lh;
  const int speaker = entries[std::size_t(entry)];
  const int talks =
      speaker == Unprepared ? unprepared.Count() : doc.Speakers().Entry(speaker).talks.Count();
  // The heading band is a line and a half plus the optional contact line; for example, 45 talks
  // become three rows of twenty.
  return TalkRowsShape(contact + lh + lh / 2, talks);
}

void CSpeakerTalksReport::DrawHead(CPageBuilder &page, int entry, int cursorY,
                                   bool continued) const {
  const int speaker = entries[std::size_t(entry)];
  // The heading sits a quarter inch above the entry's base, with the contact line, when present,
  // on the base itself.
  DrawHeading(page, speaker, Base(cursorY) - metrics.dpiY / 4, continued);
  if (!choice.local && speaker != Unprepared)
    DrawContactLine(page, speaker, Base(cursorY));
}

// The name, then the congregation (or, in one congregation's list, the
// e-mail), then the first telephone at the frame's right edge: the name
// and the middle text are cut with "…" before what follows them.
void CSpeakerTalksReport::DrawHeading(CPageBuilder &page, int speaker, int yh,
                                      bool continued) const {
  const CReportBands bands(doc.settings, metrics, Fonts());
  const QFont &nameFont = Fonts().Font(FontSlot::Speaker);
  const QFont &font = Fonts().Font(FontSlot::Text);
  const bool white = bands.DrawEntryBand(page, yh, font, nameFont);
  const QColor colour = white ? QColor(Qt::white) : Fonts().Colour(FontSlot::Speaker);
  const int lm = metrics.textLeft, dx = metrics.dpiX, gap = dx / 10;
  const QString more = continued ? QStringLiteral(" (devam)") : QString();
  if (speaker == Unprepared) {
    page.Text(lm, yh, LoadText(TextId::NotAssigned) + more, nameFont, colour);
    return;
  }
  QString name = doc.Speakers().SpeakerName(speaker, 0);
  if (doc.Speakers().Entry(speaker).flags & SpeakerFlags::Servant)
    name += QStringLiteral(" ( ") + LoadText(TextId::MinisterialServantMark) + QStringLiteral(" )");
  name += more;
  std::array<QString, 4> phones;
  const int found = doc.SpeakerPhones(speaker, phones);
  // The phone, when found, is drawn right-aligned first, and everything to its left must end a gap
  // before it.
  int end = metrics.textRight;
  if (found > 0) {
    page.Text(metrics.textRight, yh, phones[0], nameFont, colour, Align::Right);
    end -= CPageBuilder::Width(nameFont, phones[0]) + gap;
  }
  QString middle;
  int middleX = metrics.X(dx * 5 / 2);
  // With a congregation chosen, the middle column moves to three inches and shows phones[3] only
  // when it is longer than five characters; otherwise it shows the brother's congregation name at
  // two and a half inches.
  if (choice.congregationKey != 0) {
    middleX = metrics.X(3 * dx);
    if (phones[3].size() > 5)
      middle = phones[3];
  } else {
    middle = doc.Congregations().CongregationNameByKey(
        doc.Speakers().Entry(speaker).congregationKey, false);
  }
  // With no middle text the name may run up to the phone; otherwise it is cut a gap before the
  // middle column.
  const int nameEnd = middle.isEmpty() ? end : middleX - gap;
  page.Text(lm, yh, CPageBuilder::Fitted(name, nameFont, nameEnd - lm), nameFont, colour);
  page.Text(middleX, yh, CPageBuilder::Fitted(middle, font, end - middleX), font, colour);
}

void CSpeakerTalksReport::DrawContactLine(CPageBuilder &page, int speaker, int base) const {
  const int lm = metrics.textLeft, dx = metrics.dpiX, gap = dx / 10;
  const QFont &font = Fonts().Font(FontSlot::Text);
  const QColor colour = Fonts().Colour(FontSlot::Text);
  const QStringList address = doc.Speakers().SpeakerAddress(speaker);
  std::array<QString, 4> phones;
  doc.SpeakerPhones(speaker, phones);
  const int middle = metrics.X(3 * dx);
  // The second address line must stop a gap before the right-aligned second phone; an empty phone
  // leaves only the gap.
  const int end = metrics.textRight - CPageBuilder::Width(font, phones[1]) - gap;
  // The first address line is indented a tenth of an inch and cut a gap short of the three-inch
  // column.
  page.Text(dx / 10 + lm, base,
            CPageBuilder::Fitted(address.value(0), font, middle - gap - dx / 10 - lm), font,
            colour);
  page.Text(middle, base, CPageBuilder::Fitted(address.value(1), font, end - middle), font, colour);
  page.Text(metrics.textRight, base, phones[1], font, colour, Align::Right);
}

QString CSpeakerTalksReport::RowsLabel() const { return LoadText(TextId::TalksDash); }

int CSpeakerTalksReport::FirstPageLead() const {
  // Four lines are reserved only for a single congregation outside the local list, matching the
  // block drawn below.
  return choice.local || choice.congregationKey == 0 ? 0 : 4 * metrics.lineHeight;
}

void CSpeakerTalksReport::DrawFirstPageLead(CPageBuilder &page) const {
  // Draws nothing when no room was reserved, so the two methods stay in step.
  if (FirstPageLead() > 0)
    CCongregationBlock(doc, metrics, Fonts()).Draw(page, choice.congregationKey);
}
