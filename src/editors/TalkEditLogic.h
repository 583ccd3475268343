#pragma once

#include "store/MasterRecords.h"
#include "store/QrDoc.h"
#include "store/Week.h"

#include <QString>
#include <QStringList>

#include <vector>

// The talk editor without widgets: one talk slot's number text, title and
// topics, the weeks it was given, and stepping through the rows of the
// talks list. Saving writes the slot into the talk table in memory; the
// talks list writes talk.dat when it closes.
class CTalkEditLogic {
public:
  static constexpr int MaxNumberText = 5;
  static constexpr int MaxTitle = 91;
  static constexpr int MaxTopics = 26;

  // rowSlots: the talks list's rows; row: the one to open. The weeks a talk
  // was given are listed down from plannedWeek, the console's first week.
  CTalkEditLogic(CQrDoc &doc, CWeek plannedWeek, std::vector<int> rowSlots, int row);

  int Row() const { return row; }
  int Slot() const { return rowSlots[std::size_t(row)]; }
  QString NumberText() const;
  QString Title() const;
  QString Caption() const;

  // Topics with a name, in table order, as topic positions.
  int TopicRows() const { return int(topicRows.size()); }
  QString TopicText(int row) const;
  bool TopicChosen(int row) const;
  // The chosen rows become the talk's topics (at most 26, in list order).
  void ChooseTopics(const std::vector<int> &rows);
  // After the topics dialog changed the table.
  void ReloadTopics();
  // The talk's own topics, in table order (the list outside select mode).
  QStringList ChosenTopicNames() const;
  // Topic-select mode: every topic is listed to choose from.
  bool TopicSelectMode() const { return topicSelectMode; }
  void ToggleTopicSelectMode() { topicSelectMode = !topicSelectMode; }
  QString TopicButtonText() const;

  const std::vector<WeekListItem> &Weeks() const { return weeks; }
  // "date - speaker - congregation" of a history row.
  QString WeekText(int row) const;

  // Writes the edits into the slot (texts cut to their fields' limits);
  // false when a text has characters the file cannot hold.
  bool Save(const QString &numberText, const QString &title);
  // Moves to the next (+1) or previous (-1) row, wrapping, and loads it.
  void Step(int direction);

private:
  void Load();

  CQrDoc &doc;
  CWeek plannedWeek;
  std::vector<int> rowSlots;
  int row = 0;
  bool topicSelectMode = false;
  TalkRecord copy{};
  std::vector<int> topicRows;
  std::vector<WeekListItem> weeks;
};
