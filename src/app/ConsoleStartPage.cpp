#include "app/ConsoleStartPage.h"

#include "app/CommandIds.h"
#include "store/Settings.h"

int ConsoleStartPage(int commandId, const Settings &settings) {
  const int hosts = settings.scheduleHosts ? 1 : 0;
  const int readers = settings.assignReaders ? 1 : 0;
  switch (commandId) {
  case Cmd::Summary:
    return 0;
  case Cmd::LocalTalks:
    return 1;
  case Cmd::Chairmen:
    return 2;
  case Cmd::Hospitality:
    return 3;
  case Cmd::Readers:
    return 3 + hosts;
  case Cmd::Outgoing:
    return 3 + hosts + readers;
  default:
    return -1;
  }
}
