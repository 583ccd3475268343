#pragma once

#include "store/SpeakerRecords.h"
#include "store/Week.h"
#include "store/WeekRecord.h"

#include <QString>

#include <cstdint>

class CQrDoc;

// The history editor without widgets. It edits one week at a time through
// a copy of its record: the copy is stored before another week is loaded
// and on OK, so "İptal" drops only the changes of the week on screen. Rows
// of the week list are the slots of the week table from its first week.
class CHistoryEditLogic {
public:
  static constexpr int MaxRows = 590;
  // Rows after the preselected one (the week before today's week).
  static constexpr int RowsAfterPreselected = 31;
  static constexpr int OutSlots = 6;

  explicit CHistoryEditLogic(CQrDoc &doc);

  // -- the week list
  int Rows() const { return rows; }
  QString RowText(int row) const;
  int PreselectedRow() const { return preselected; }
  int WeekRow() const { return weekRow; }
  // Stores the copy when it may differ from the table, then loads the
  // week of the row; a row outside the list changes nothing.
  void SelectWeek(int row);
  const WeekRecord &Copy() const { return copy; }
  bool Dirty() const { return dirty; }

  // -- texts and states of the buttons
  QString Caption() const;
  QString SpeakerText() const;
  QString ChairmanText() const;
  QString ReaderText() const;
  QString HostText() const;
  QString TalkText() const;
  bool ReaderShown() const;
  bool HostShown() const;
  bool ClearShown() const;

  // -- the outgoing speakers: rows are the used slots, which are moved to
  // the front whenever the list is filled
  void FillOutgoing();
  int OutRows() const { return outRows; }
  QString OutRowText(int row) const;
  int OutRow() const { return outRow; }
  // A row outside the list changes nothing.
  void SetOutRow(int row);
  QString OutTalkText() const;
  QString OutCongregationText() const;
  std::uint16_t OutSpeakerKey() const;
  std::uint16_t OutCongregationKey() const;
  std::uint16_t OutTalk() const;

  // -- edits of the copy; each marks it dirty. Brothers are speaker index
  // positions; a position outside the index changes nothing.
  void MarkDirty() { dirty = true; }
  void SetSpeaker(int speakerIndex);
  void SetChairman(int speakerIndex);
  void SetReader(int speakerIndex);
  // A talk slot of the talk table; outside it nothing changes.
  void SetTalkFromSlot(int slot);
  void SetHost(int hostKey);
  // False when the week has six outgoing speakers or the brother already
  // goes out that week.
  bool AddOutgoing(int speakerIndex);
  // The selected slot gets another brother, its congregation and talk
  // cleared; false when he is the same or already goes out that week.
  bool ChangeOutgoing(int speakerIndex);
  void DeleteOutgoing();
  void SetOutTalkFromSlot(int slot);
  void SetOutCongregation(std::uint16_t key);

  // The selected outgoing brother's record and its record number (0 when
  // it cannot be read); written back with WriteOutBrother, which keeps his
  // index entry in step with the file.
  std::uint16_t ReadOutBrother(SpeakerRecord &rec) const;
  bool WriteOutBrother(std::uint16_t recordNumber, const SpeakerRecord &rec);

  // "Temizle": the week keeps only its number and is stored at once.
  void Clear();
  // "Tamam": stores the copy when dirty and writes history.dat.
  bool Ok();
  // Whether history.dat was written since the dialog opened.
  bool Saved() const { return saved; }

private:
  CWeek WeekOfRow(int row) const;
  void LoadWeek();
  void StoreCopy();
  bool HoldsOutSlot(std::uint16_t key, int skipSlot) const;
  int TalkNumberOfSlot(int slot) const;
  QString RoleText(int stringId, std::uint16_t key) const;

  CQrDoc &doc;
  int rows = 0;
  int preselected = 0;
  int weekRow = 0;
  WeekRecord copy{};
  bool dirty = false;
  int outRows = 0;
  int outRow = 0;
  bool saved = false;
};
