#pragma once

#include "store/MasterRecords.h"
#include "store/NamedKeyTable.h"

// circuit.dat: the circuits congregations belong to, sorted by name and
// saved whole by their editor. Deleting a circuit also takes it off its
// congregations; that is CQrDoc::DeleteCircuit.
class CCircuitTable : public CNamedKeyTable<CircuitRecord> {
public:
  CCircuitTable(DataDirectory &files, const QCollator &collator);

  // In file order, which is the order they were saved in.
  void LoadCircuits() { LoadFile(); }
  bool SaveCircuits() { return SaveFile(); }
  // Key 30001 and up; 0 when refused (duplicate name, every key taken).
  std::uint16_t AddCircuit(const CircuitRecord &rec) { return Add(rec); }
  bool RenameCircuit(int pos, const QString &name) { return SetName(pos, name); }
  bool RemoveCircuit(int pos) { return Remove(pos); }
  void SortCircuits() { Sort(); }
  int FindCircuitByName(const QString &name, bool addMode, int skip) const {
    return FindByName(name, addMode, skip);
  }

  // Exact, case-sensitive name; 0 when none.
  std::uint16_t CircuitKeyOfName(const QString &name) const { return KeyOfName(name); }
  int CircuitPositionOfKey(int key) const { return PositionOfKey(key); }
  QString CircuitName(int pos) const { return StoredName(pos); }
  QString CircuitNameByKey(int key) const { return StoredName(PositionOfKey(key) - 1); }
};
