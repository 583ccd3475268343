/*
 * Takes a snapshot of the document's counts and options and of the window mode as a CommandState.
 * It then answers, per EnableRule, whether that rule's command may run now and, when it may not,
 * which step the user has to take first. MissingText checks IsAllowed first, so its text is empty
 * exactly when the rule allows the command.
 */
#include "app/CommandRules.h"

#include "store/QrDoc.h"

// A snapshot that does not follow later document changes, so build a new one after each change.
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
    // Three brothers and one congregation still give false.
    return state.speakerCount >= 2 && state.congregationCount >= 2;
  case EnableRule::CongregationsPresent:
    return state.congregationCount >= 1;
  case EnableRule::OurCongregationChosen:
    return state.ourCongregationKey != 0;
  case EnableRule::LocalSpeakersPresent:
    return state.localSpeakerCount != 0;
  case EnableRule::ScheduleHosts:
    return state.scheduleHosts;
  case EnableRule::AssignReaders:
    return state.assignReaders;
  }
  // Reached only by a value outside the enum.
  return false;
}

QString MissingText(EnableRule rule, const CommandState &state) {
  // An allowed rule has nothing to ask for.
  if (IsAllowed(rule, state))
    return {};
  switch (rule) {
  case EnableRule::Always:
    break;
  case EnableRule::ReportShown:
    return QStringLiteral("Önce bir rapor gösterin");
  case EnableRule::PanelShown:
    return QStringLiteral("Önce ana pencereye dönün");
  case EnableRule::PackageHasContent:
    return QStringLiteral("Önce en az iki cemaat ve iki birader ekleyin");
  case EnableRule::CongregationsPresent:
    return QStringLiteral("Önce bir cemaat ekleyin");
  case EnableRule::OurCongregationChosen:
    // With no congregation at all, ours cannot be chosen yet, so adding one comes first.
    return state.congregationCount == 0 ? QStringLiteral("Önce bir cemaat ekleyin")
                                        : QStringLiteral("Önce cemaatimizi seçin");
  case EnableRule::LocalSpeakersPresent:
    // Steps are asked in order: a congregation, then ours chosen, then a brother in it. Two
    // congregations with key 0 ask the user to choose ours.
    if (state.congregationCount == 0)
      return QStringLiteral("Önce bir cemaat ekleyin");
    return state.ourCongregationKey == 0 ? QStringLiteral("Önce cemaatimizi seçin")
                                         : QStringLiteral("Önce cemaatimize birader ekleyin");
  case EnableRule::ScheduleHosts:
    return QStringLiteral("Önce Seçenekler'de \"Kalacak Yer Programla\"yı işaretleyin");
  case EnableRule::AssignReaders:
    return QStringLiteral("Önce Seçenekler'de \"Gözcü Kulesi Okuyucuları Tayin Et\"i işaretleyin");
  }
  return {};
}
