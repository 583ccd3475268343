#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class CTalkTable;

// Talk titles in bulk from a plain text file, one talk a line:
// "number<TAB>title" or "number title". The number is 1..230 as digits or
// "S-31".."S-56" for talks 231..256, as the talk table shows them. Reading
// never changes the table; the caller shows the plan and then applies it.
// The file is UTF-8 (with or without a byte-order mark) or, when it is not
// UTF-8 as a whole, code page 1254.
class CTalkTitleImport {
public:
  static constexpr qsizetype MaxFileBytes = 1 << 20;
  static constexpr int MaxTitleLength = 91; // what the talk editor accepts

  enum class Problem {
    NoNumber,     // the line does not start with a talk number
    OutOfRange,   // a number no talk carries
    NoTitle,      // a number without a title
    Duplicate,    // an earlier line already named this talk
    TooLong,      // more than MaxTitleLength characters
    CodePage,     // characters the talk file cannot hold
    ControlChars, // control characters inside the title
  };

  struct Change {
    int talk = 0; // 1..256
    QString numberText;
    QString oldTitle;
    QString newTitle;
  };

  struct Rejected {
    int line = 0; // 1-based
    QString text;
    Problem problem = Problem::NoNumber;
  };

  struct Plan {
    std::vector<Change> changes;
    std::vector<Rejected> rejected;
    int unchanged = 0; // lines whose title is already the talk's
  };

  // The file's text: UTF-8 when all of it is, code page 1254 otherwise.
  static QString Decode(const QByteArray &bytes);
  // The plan for the file's bytes against the table as it is now.
  static Plan Read(const QByteArray &bytes, const CTalkTable &table);
  // Reads the file; false with a message when it cannot be read or is
  // larger than MaxFileBytes.
  static bool ReadFile(const QString &path, QByteArray *bytes, QString *error);
  // Writes the plan's titles into the table (not to disk).
  static void Apply(const Plan &plan, CTalkTable &table);

  // The talk a number word stands for; 0 when none. isNumber is false when
  // the word is not a number in either form at all.
  static int TalkOfNumberWord(const QString &word, bool *isNumber);
  // Short English names for the problems (the companion tool's JSON).
  static QString ProblemName(Problem problem);
  // Turkish texts for the problems (the talks editor).
  static QString ProblemText(Problem problem);

private:
  static void ReadLine(const QString &line, int lineNumber, const CTalkTable &table,
                       std::vector<bool> &seen, Plan &plan);
};
