#pragma once

#include "exchange/CsvFile.h"
#include "store/BrotherFields.h"
#include "store/CongregationFields.h"
#include "store/TalkSet.h"

#include <QString>

// A person the congregations file names as a coordinator: the text of the
// cell and how it divides into the first name and surname of a record.
struct CsvPerson {
  QString name;
  QString firstName;
  QString lastName;
};

// A row of the congregations file, read and checked; every text fits the
// field it is stored into.
struct CsvCongregation : CongregationTexts {
  enum Role { EldersCoordinator, TalkCoordinator, Secretary, Roles };
  int line = 0;
  QString circuit;
  int dayOdd = -1; // 0 = Monday .. 6 = Sunday; -1: the cell is empty and the day kept
  int dayEven = -1;
  CsvPerson coordinators[Roles];
};

// A row of the brothers file, read and checked.
struct CsvBrother : BrotherTexts {
  int line = 0;
  QString congregation; // empty: a brother of no congregation
  int rank = 0;         // 0 neither, 1 ministerial servant, 2 elder
  TalkSet talks;
};

// Why a row is not taken.
enum class CsvProblem {
  Columns,        // fewer cells than the header, or more that are not empty
  ControlChars,   // a line break or another control character in a cell
  CodePage,       // a character the Turkish code page of the records cannot hold
  TooLong,        // longer than the field of the record
  NoName,         // no congregation name, or a brother without first name or surname
  Talk,           // a talk number outside 1-256, or no number at all
  Weekday,        // a meeting day that is no weekday
  Rank,           // neither "İhtiyar", "Hizmet Görevlisi" nor empty
  PersonName,     // a coordinator without first name and surname that fit a record
  Repeated,       // an earlier row of the file has the same name
  NoCongregation, // the brother's congregation is not in the data
  Unreadable,     // the matching record here cannot be read
};

struct CsvBadRow {
  int line = 0;
  CsvProblem problem = CsvProblem::Columns;
  QString column; // the header text of the cell at fault, when one is
  QString text;   // what the cell holds

  // "codePage", "tooLong", … as the companion prints them.
  QString ProblemName() const;
  // One Turkish line for the user, with the line number.
  QString Message() const;
};

namespace CsvRows {

// False, with bad filled in, when the row cannot be taken.
bool ReadCongregation(const CsvRecord &record, CsvCongregation &out, CsvBadRow &bad);
bool ReadBrother(const CsvRecord &record, CsvBrother &out, CsvBadRow &bad);

} // namespace CsvRows
