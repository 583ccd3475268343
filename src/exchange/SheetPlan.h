#pragma once

#include "exchange/PackagePlan.h"
#include "exchange/SpeakerSheet.h"
#include "store/TalkSet.h"

#include <QString>
#include <QStringList>

#include <vector>

class CQrDoc;

// One brother of a speaker sheet as he would be stored: texts mapped to
// the code page of the records and cut to their fields.
struct SheetBrother {
  QString firstName;
  QString lastName;
  QString phone; // his first phone; empty: the sheet has none, his own is kept
  QString email; // a coordinator's; empty: his own is kept
  TalkSet talks;
  bool speaker = false; // listed among the speakers: his talks become the sheet's
  bool eldersCoordinator = false;
  bool talkCoordinator = false;
  QStringList unknownTalks; // talk numbers the talk table does not hold

  QString Name() const { return firstName + u' ' + lastName; }
};

// What importing a speaker sheet would change, worked out before anything
// is changed; the import dialog shows it and the companion prints it.
// Brothers are matched as a package's are: within the congregation by
// name, then anywhere (namesakes). A sheet lists speakers only, so it
// never takes a brother out of his congregation: a namesake elsewhere is
// a brother of his own and is added here, and what the sheet does not
// carry keeps its value.
struct SheetPlan {
  PackagePlan match;                  // name, congregation, circuit and one row per brother
  std::vector<SheetBrother> brothers; // PackageRow::brother indexes these
  bool hasAddress = false;            // the hall's address lines are replaced
  QString hallAddress1;
  QString hallAddress2;
  bool twoAddressLines = false; // false: the second line keeps its value
  QString meetingTime;          // "HH:MM" for both years; empty: not stored
  QString sheetMeetingTime;     // as the sheet writes it
  QStringList languages;        // the talks' languages, in the sheet's order
  // Texts cut to their fields, letters the code page cannot hold, talk
  // numbers not in the talk table, a meeting time without a time.
  QStringList notes;
  QString refusal; // not empty: nothing may be applied

  bool IsNewCongregation() const { return match.IsNewCongregation(); }
  // Every row that can be imported.
  std::vector<bool> Preselection() const;
  // Rows that would add a brother (new names and namesakes elsewhere).
  int Added(const std::vector<bool> &selection) const;
  int Updated(const std::vector<bool> &selection) const;
};

class CSheetPlanner {
public:
  // The plan for the sheet under name (the sheet's own when empty), into
  // the circuit with circuitKey (-1: the sheet's circuit found by name, or
  // the congregation's own).
  static SheetPlan Plan(const CQrDoc &doc, const SpeakerSheet &sheet, const QString &name = {},
                        int circuitKey = -1);
  // Why these rows cannot be imported (the keys would not fit); empty when
  // they can.
  static QString CheckSelection(const CQrDoc &doc, const SheetPlan &plan,
                                const std::vector<bool> &selection);
};

namespace SheetText {

// The text with every character the code page of the records cannot hold
// replaced by its letter without the mark ("ő" → "o"), or by "?" when it
// has none; control characters become spaces. Each replaced character is
// added once to replaced.
QString ToCodePage(const QString &text, QString *replaced = nullptr);

// The hall address as two lines: split at the first line break, else at
// the comma nearest the middle; one line when it has neither.
QStringList AddressLines(const QString &address);

// The first time HH:MM in the text ("Søndag 10:30" → "10:30"); empty
// when there is none.
QString MeetingTimeOf(const QString &text);

// The name split at its last space: first name(s) and surname.
QStringList SplitName(const QString &name);

} // namespace SheetText
