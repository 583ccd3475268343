#pragma once

#include <QString>

#include <cstddef>

class CQrDoc;

// What the enabling rules of the commands read: a few counts and options
// of the document and the window's mode.
struct CommandState {
  std::size_t congregationCount = 0;
  std::size_t speakerCount = 0;
  std::size_t localSpeakerCount = 0;
  int ourCongregationKey = 0;
  bool assignReaders = false;
  bool scheduleHosts = false;
  bool reportShown = false;

  static CommandState Of(const CQrDoc &doc, bool reportShown);
};

// When a command may run. Each rule is stated once, here; the menu, the
// toolbar and the panel name the rule they follow.
enum class EnableRule {
  Always,
  ReportShown,           // print, preview, back to the panel
  PanelShown,            // restore from a backup
  PackageHasContent,     // two brothers and two congregations at least
  CongregationsPresent,  // at least one congregation: ours can be chosen
  OurCongregationChosen, // our congregation's key is set
  LocalSpeakersPresent,  // the chairmen page has brothers to offer
  ScheduleHosts,         // the console has a hospitality page
  AssignReaders,         // the console has a readers page
};

bool IsAllowed(EnableRule rule, const CommandState &state);

// What the user has to do first for a rule that does not allow its command
// now; empty when the rule allows it.
QString MissingText(EnableRule rule, const CommandState &state);
