#pragma once

#include "store/RecordText.h"

#include <cstddef>

// A text field of a record, as a table of fields names it: where it lies
// in a record and how wide it is. The width is the array's own size, so a
// table can never disagree with the record it describes.
template <class Record> struct RecordTextMember {
  std::size_t width;
  char *(*field)(Record &);
  const char *(*constField)(const Record &);

  char *In(Record &rec) const { return field(rec); }
  const char *In(const Record &rec) const { return constField(rec); }
  QString Read(const Record &rec) const { return RecordText::Read(In(rec), width); }
  bool Fits(const QString &text, RecordText::Room room = RecordText::Room::Terminator) const {
    return RecordText::Fits(text, width, room);
  }
  // False, leaving the field as it was, when the text does not fit.
  bool Write(Record &rec, const QString &text,
             RecordText::Room room = RecordText::Room::Terminator) const {
    return RecordText::Write(In(rec), width, text, room);
  }
};

namespace RecordTextMemberDetail {

template <class Member> struct ArrayMember;

template <class Record, std::size_t N> struct ArrayMember<char (Record::*)[N]> {
  using RecordType = Record;
  static constexpr std::size_t width = N;
};

template <auto Member, class Record = typename ArrayMember<decltype(Member)>::RecordType>
constexpr RecordTextMember<Record> Make() {
  return {ArrayMember<decltype(Member)>::width, [](Record &rec) -> char * { return rec.*Member; },
          [](const Record &rec) -> const char * { return rec.*Member; }};
}

} // namespace RecordTextMemberDetail

// TextMember<&CongregationRecord::phone1>: the field phone1 of a congregation.
template <auto Member> inline constexpr auto TextMember = RecordTextMemberDetail::Make<Member>();

// A table of a record's texts lists every field once, in the order of its
// enum, and keeps no text longer than the field can hold.
template <class Info, std::size_t N> constexpr bool IsSoundFieldTable(const Info (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::size_t(table[i].field) != i || table[i].maxLength < 1 ||
        std::size_t(table[i].maxLength) > table[i].Capacity())
      return false;
  return true;
}
