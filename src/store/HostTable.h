#pragma once

#include "store/MasterRecords.h"
#include "store/NamedKeyTable.h"

// hospital.dat: the hosts who can put up a visiting speaker, sorted by
// name (with their "~" mark) and saved whole by their editor. A name
// starting with "~" keeps the host out of the automatic choice.
class CHostTable : public CNamedKeyTable<HostRecord> {
public:
  CHostTable(DataDirectory &files, const QCollator &collator);

  // In file order, which is the order they were saved in.
  void LoadHosts() { LoadFile(); }
  bool SaveHosts() { return SaveFile(); }
  // Key 30001 and up; 0 when refused (duplicate name, every key taken).
  // Names are compared without the mark.
  std::uint16_t AddHost(const HostRecord &rec) { return Add(rec); }
  bool RenameHost(int pos, const QString &name) { return SetName(pos, name); }
  bool RemoveHost(int pos) { return Remove(pos); }
  void SortHosts() { Sort(); }
  int FindHostByName(const QString &name, bool addMode, int skip) const {
    return FindByName(name, addMode, skip);
  }

  int HostPositionOfKey(int key) const { return PositionOfKey(key); }
  // Without keepMark a leading "~" is dropped.
  QString HostName(int pos, bool keepMark) const {
    return keepMark ? StoredName(pos) : ComparedName(StoredName(pos));
  }
  QString HostNameByKey(int key) const { return HostName(PositionOfKey(key) - 1, false); }
  // The host is left out of the automatic choice of hosts.
  bool IsMarkedHost(int pos) const { return StoredName(pos).startsWith(u'~'); }
};
