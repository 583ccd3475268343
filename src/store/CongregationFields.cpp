/*
 * Reads a congregation's texts through the field table. The index-entry form copies the entry's
 * name and meeting times over a copy of the record first, so those three come from the index.
 */
#include "store/CongregationFields.h"

CongregationTexts TextsOf(const CongregationRecord &rec) {
  CongregationTexts texts;
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    texts.*info.text = info.stored.Read(rec);
  return texts;
}

CongregationTexts TextsOf(const CongregationIndexEntry &entry, const CongregationRecord &rec) {
  CongregationRecord indexed = rec;
  RecordText::Copy(indexed.name, entry.name);
  RecordText::Copy(indexed.meetingTimeOdd, entry.meetingTimeOdd);
  RecordText::Copy(indexed.meetingTimeEven, entry.meetingTimeEven);
  return TextsOf(indexed);
}
