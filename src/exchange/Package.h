#pragma once

#include "store/BrotherFields.h"
#include "store/CongregationFields.h"
#include "store/TalkSet.h"
#include "store/WeekCalendar.h"

#include <QString>

#include <cstdint>
#include <vector>

// A package as read: every text already cleaned and cut to the width of
// the field it is stored into, only the defined bits kept.
struct PackageCongregation : CongregationTexts {
  QString circuitName;
};

struct PackageBrother : BrotherTexts {
  int record = 0; // record number in the package file
  TalkSet talks;
  std::uint8_t status = 0;                  // elder / servant and suspended bits only
  std::uint8_t localRoles = 0;              // duty-role bits only
  std::uint8_t offices = 0;                 // PackageFormat's coordinator and secretary bits
  std::vector<WeekNumber> unavailableWeeks; // as stored, zeros left out

  bool HasExtra() const { return !phone2.isEmpty() || !phone3.isEmpty() || !email.isEmpty(); }
};

struct Package {
  PackageCongregation congregation;
  std::vector<PackageBrother> brothers;
};

// Widths (in characters) of the fields package texts are stored into.
namespace PackageWidth {
constexpr int CongregationName = FieldInfo(CongregationField::Name).maxLength;
constexpr int HallAddress = FieldInfo(CongregationField::HallAddress1).maxLength;
constexpr int CongregationPhone = FieldInfo(CongregationField::Phone1).maxLength;
constexpr int CircuitName = 29;
constexpr int Name = FieldInfo(BrotherField::FirstName).maxLength;
constexpr int Phone = FieldInfo(BrotherField::Phone1).maxLength;
constexpr int Email = FieldInfo(BrotherField::Email).maxLength;
} // namespace PackageWidth
