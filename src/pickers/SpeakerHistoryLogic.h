#pragma once

#include "store/Week.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

// The speaker history without widgets: speakers narrowed by circuit and
// congregation, and the weeks in which the chosen one gave the local talk
// and, for a brother of our congregation, his outgoing talks. A history
// row value is the week's number, plus (slot + 1) × 65536 for an outgoing row.
class CSpeakerHistoryLogic {
public:
  // speaker: position in the speaker index (65535: none); the rows reach a
  // year past plannedWeek, the console's first week.
  CSpeakerHistoryLogic(const CQrDoc &doc, int speaker, CWeek plannedWeek);

  // Circuit list: entry 0 is "Tüm Çevreler".
  int CircuitRows() const;
  QString CircuitText(int row) const;
  // Clears the congregation choice; the speaker becomes the first listed.
  void ChooseCircuit(int row);

  // Congregation list: entry 0 is every congregation (of the circuit).
  int CongregationRows() const { return int(congregations.size()) + 1; }
  QString CongregationText(int row) const;
  void ChooseCongregation(int row);

  // Speaker list, in index order.
  int SpeakerRows() const { return int(speakers.size()); }
  QString SpeakerText(int row) const;
  // The row of the current speaker, or 0 when he is not listed.
  int SpeakerRowOfCurrent() const;
  void ChooseSpeaker(int row);
  int Speaker() const { return speaker; }

  // History of the current speaker.
  QString Caption() const { return caption; }
  int HistoryRows() const { return int(history.size()); }
  std::uint32_t HistoryValue(int row) const { return history[std::size_t(row)]; }
  QString HistoryText(int row) const;
  // Fills the date-and-talk line and the place line.
  void SelectHistoryRow(int row);
  QString DateAndTalk() const { return dateAndTalk; }
  QString Place() const { return place; }

private:
  void FillCongregations();
  void FillSpeakers();
  void FillHistory();
  void TakeFirstSpeaker();
  std::vector<bool> CircuitCongregationKeys() const;

  const CQrDoc &doc;
  CWeek plannedWeek;
  int speaker = 0;
  int circuitChoice = 0;          // 0: all; c: circuit position c - 1
  int congregationChoice = 0;     // 0: all; p: congregation position p - 1
  std::vector<int> congregations; // index positions, after the "all" entry
  std::vector<int> speakers;      // speaker index positions
  std::vector<std::uint32_t> history;
  QString caption;
  QString dateAndTalk;
  QString place;
};
