#pragma once

#include "store/MasterRecords.h"
#include "store/NamedKeyTable.h"

// topic.dat: the topics talks are grouped under, sorted by name and saved
// whole by their editor. Deleting a topic also takes it off every talk;
// that is CQrDoc::DeleteTopic.
class CTopicTable : public CNamedKeyTable<TopicRecord> {
public:
  CTopicTable(DataDirectory &files, const QCollator &collator);

  // The file's topics, or the ten default topics when there is no file;
  // sorted either way.
  void LoadTopics();
  bool SaveTopics() { return SaveFile(); }
  // Key 1 and up; 0 when refused (duplicate name, every key taken).
  std::uint16_t AddTopic(const TopicRecord &rec) { return Add(rec); }
  bool RenameTopic(int pos, const QString &name) { return SetName(pos, name); }
  bool RemoveTopic(int pos) { return Remove(pos); }
  void SortTopics() { Sort(); }
  int FindTopicByName(const QString &name, bool addMode, int skip) const {
    return FindByName(name, addMode, skip);
  }

  int TopicPositionOfKey(int key) const { return PositionOfKey(key); }
  QString TopicName(int pos) const { return StoredName(pos); }
  QString TopicNameByKey(int key) const { return StoredName(PositionOfKey(key) - 1); }
};
