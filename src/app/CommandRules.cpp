#include "app/CommandRules.h"

#include "store/QrDoc.h"

CommandState CommandState::Of(const CQrDoc &doc, bool reportShown) {
  CommandState state;
  state.congregationCount = doc.Congregations().Count();
  state.speakerCount = std::size_t(doc.Speakers().Count());
  state.localSpeakerCount = std::size_t(doc.LocalSpeakers().Count());
  state.ourCongregationKey = doc.ourCongregationKey;
  state.assignReaders = doc.settings.assignReaders;
  state.scheduleHosts = doc.settings.scheduleHosts;
  state.reportShown = reportShown;
  return state;
}

bool IsAllowed(EnableRule rule, const CommandState &state) {
  switch (rule) {
  case EnableRule::Always:
    return true;
  case EnableRule::ReportShown:
    return state.reportShown;
  case EnableRule::PanelShown:
    return !state.reportShown;
  case EnableRule::PackageHasContent:
    return state.speakerCount >= 2 && state.congregationCount >= 2;
  case EnableRule::OtherCongregations:
    return state.congregationCount > 1;
  case EnableRule::OurCongregationChosen:
    return state.ourCongregationKey != 0;
  case EnableRule::LocalSpeakersPresent:
    return state.localSpeakerCount != 0;
  case EnableRule::ScheduleHosts:
    return state.scheduleHosts;
  case EnableRule::AssignReaders:
    return state.assignReaders;
  }
  return false;
}
