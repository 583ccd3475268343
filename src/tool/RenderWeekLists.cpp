/*
 * Maps the four week-list names to reports. Only local-talk-form and incoming-speakers take a
 * first week and a count, and each of their report classes gives the largest count as MaxWeeks.
 * MakeWeekListReport gives null for any other name.
 */
#include "tool/RenderWeekLists.h"

#include "reports/IncomingSpeakersReport.h"
#include "reports/LocalTalkFormReport.h"
#include "reports/OpenInvitationsReport.h"
#include "reports/ReadersReport.h"

bool IsWeekListReport(const QString &name) {
  return name == u"local-talk-form" || name == u"incoming-speakers" || name == u"readers" ||
         name == u"open-invitations";
}

int MaxWeeksOfWeekList(const QString &name) {
  if (name == u"local-talk-form")
    return CLocalTalkFormReport::MaxWeeks;
  if (name == u"incoming-speakers")
    return CIncomingSpeakersReport::MaxWeeks;
  // 0 for readers, open-invitations and any unknown name: none of them takes a run of weeks.
  return 0;
}

std::unique_ptr<CReport> MakeWeekListReport(const QString &name, const CQrDoc &doc, CWeek firstWeek,
                                            int weeks) {
  if (name == u"local-talk-form")
    return std::make_unique<CLocalTalkFormReport>(doc, firstWeek, weeks);
  if (name == u"incoming-speakers")
    return std::make_unique<CIncomingSpeakersReport>(doc, firstWeek, weeks);
  // readers and open-invitations ignore firstWeek and weeks.
  if (name == u"readers")
    return std::make_unique<CReadersReport>(doc);
  if (name == u"open-invitations")
    return std::make_unique<COpenInvitationsReport>(doc);
  return nullptr;
}
