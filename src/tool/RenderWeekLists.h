#pragma once

#include "store/Week.h"

#include <QString>

#include <memory>

class CQrDoc;
class CReport;

// The week lists quoril-tool renders by name: the local talk form and the
// incoming speakers over a run of weeks, the readers and the invitations
// to arrange again.
bool IsWeekListReport(const QString &name);
// The most weeks the list takes through --weeks; 0 for a list that takes
// no run of weeks.
int MaxWeeksOfWeekList(const QString &name);
// The named list over weeks firstWeek .. firstWeek + weeks - 1 where it
// takes a run; null for a name that is no week list.
std::unique_ptr<CReport> MakeWeekListReport(const QString &name, const CQrDoc &doc, CWeek firstWeek,
                                            int weeks);
