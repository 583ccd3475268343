#pragma once

#include <QString>

#include <cstdint>

class CQrDoc;

// What the welcome asks of our congregation on the first day; days count
// from Monday (0) to Sunday (6).
struct FirstStartFields {
  QString name;
  QString hallAddress1;
  QString hallAddress2;
  int dayOdd = 6;
  QString timeOdd;
  int dayEven = 6;
  QString timeEven;
  QString circuit; // empty: none yet
};

// The welcome without widgets: the checks of what was typed, and adding
// our congregation (with its circuit when that is new) and choosing it as
// ours.
namespace FirstStartLogic {

// Empty when the fields can be stored; otherwise what to correct.
QString Problem(const FirstStartFields &fields);

// Adds the circuit when it is not there yet, then our congregation, and
// makes it ours. Its key; 0 when something could not be stored (the
// store has said why) or the fields have a problem.
std::uint16_t AddOurCongregation(CQrDoc &doc, const FirstStartFields &fields);

} // namespace FirstStartLogic
