/*
 * Edits a copy of one talk record; only Save writes it back into the current slot of the talk
 * table. rowSlots maps the list's rows to table slots, and row selects the current one; Step moves
 * row and reloads the copy. topicRows maps visible topic rows to topic-table positions, and the
 * chosen topics live as topic keys in the record's fixed array.
 */
#include "editors/TalkEditLogic.h"

#include "store/RecordText.h"
#include "store/Trim.h"

CTalkEditLogic::CTalkEditLogic(CQrDoc &doc, CWeek plannedWeek, std::vector<int> rowSlots, int row)
    : doc(doc), plannedWeek(plannedWeek), rowSlots(std::move(rowSlots)), row(row) {
  // With no rows given, slot 0 becomes the only row, so Slot() always has an entry to index.
  if (this->rowSlots.empty())
    this->rowSlots.push_back(0);
  // An out-of-range row is pulled in. With 3 slots, row 9 becomes 2 and row -1 becomes 0.
  this->row = std::clamp(row, 0, int(this->rowSlots.size()) - 1);
  ReloadTopics();
  Load();
}

void CTalkEditLogic::Load() {
  copy = *doc.Talks().TalkAt(Slot());
  // The history depends on the loaded talk's number, so it is read after the copy.
  weeks = doc.ListWeeksOfTalk(copy.number, plannedWeek);
}

QString CTalkEditLogic::NumberText() const { return RecordText::Read(copy.numberText); }
QString CTalkEditLogic::Title() const { return RecordText::Read(copy.title); }

QString CTalkEditLogic::Caption() const {
  return doc.TalkDisplayName(copy.number, CTalkTable::WithNumber);
}

void CTalkEditLogic::ReloadTopics() {
  topicRows.clear();
  for (int pos = 0; pos < doc.Topics().Count(); ++pos)
    if (!TrimBoth(doc.Topics().TopicName(pos)).isEmpty())
      topicRows.push_back(pos);
}

QString CTalkEditLogic::TopicText(int row) const {
  return doc.Topics().TopicName(topicRows[std::size_t(row)]);
}

bool CTalkEditLogic::TopicChosen(int row) const {
  const std::uint16_t key = doc.Topics().At(topicRows[std::size_t(row)])->key;
  return std::find(std::begin(copy.topicKeys), std::end(copy.topicKeys), key) !=
         std::end(copy.topicKeys);
}

QStringList CTalkEditLogic::ChosenTopicNames() const {
  QStringList names;
  for (int r = 0; r < TopicRows(); ++r)
    if (TopicChosen(r))
      names << TopicText(r);
  return names;
}

QString CTalkEditLogic::TopicButtonText() const {
  return (topicSelectMode ? QStringLiteral("Listeyi Görüntüle") : QStringLiteral("Konu Seç >")) +
         QStringLiteral(" Konuşma no: ") + NumberText();
}

void CTalkEditLogic::ChooseTopics(const std::vector<int> &rows) {
  // The array is cleared first, so choosing fewer topics than before leaves no old keys behind.
  // Out-of-range rows are skipped, and filling stops at 26 keys.
  std::fill(std::begin(copy.topicKeys), std::end(copy.topicKeys), 0);
  int n = 0;
  for (int r : rows)
    if (r >= 0 && r < TopicRows() && n < MaxTopics)
      copy.topicKeys[n++] = doc.Topics().At(topicRows[std::size_t(r)])->key;
}

QString CTalkEditLogic::WeekText(int r) const {
  const WeekListItem &item = weeks[std::size_t(r)];
  const WeekRecord week = doc.GetWeek(item.week);
  QString text = doc.FormatWeek(week.week, DateFormat::ShortMonthDayYear, 0);
  const CSpeakerTable &speakers = doc.Speakers();
  const int index = speakers.SpeakerIndexOfKey(week.speakerKey);
  if (index != CSpeakerTable::NotFound) {
    text += QStringLiteral(" - ") + speakers.SpeakerName(index, 0);
    const int pos =
        doc.Congregations().FindCongregationByKey(speakers.Entry(index).congregationKey);
    // The congregation is appended only when the speaker's congregation key is found in the table.
    if (pos > 0)
      text += QStringLiteral(" - ") + doc.Congregations().CongregationDisplayName(pos - 1, false);
  }
  return text;
}

bool CTalkEditLogic::Save(const QString &numberText, const QString &title) {
  // The texts are written into a temporary first, so a failed write leaves the copy unchanged.
  // Each text is cut to its limit first, so a number text "123456" is stored as "12345".
  TalkRecord rec = copy;
  if (!RecordText::Write(rec.numberText, numberText.left(MaxNumberText)) ||
      !RecordText::Write(rec.title, title.left(MaxTitle)))
    return false;
  copy = rec;
  return doc.Talks().StoreTalk(Slot(), copy);
}

void CTalkEditLogic::Step(int direction) {
  const int count = int(rowSlots.size());
  // Adding count keeps the sum non-negative before the modulo. With 5 rows, stepping -1 from row 0
  // gives (0 - 1 + 5) % 5 = 4, and stepping +1 from row 4 gives 0.
  row = (row + direction + count) % count;
  Load();
}
