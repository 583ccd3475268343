/*
 * Maps each of the six console-opening commands to its tab through ConsolePages::Index, so a tab's
 * position depends on which optional tabs the settings include; any other id gives -1.
 */
#include "app/ConsoleStartPage.h"

#include "app/CommandIds.h"
#include "console/ConsolePages.h"

int ConsoleStartPage(int commandId, const Settings &settings) {
  using namespace ConsolePages;
  switch (commandId) {
  case Cmd::Summary:
    return Index(Summary, settings);
  case Cmd::LocalTalks:
    return Index(LocalTalks, settings);
  case Cmd::Chairmen:
    return Index(Chairmen, settings);
  case Cmd::Hospitality:
    return Index(Hospitality, settings);
  case Cmd::Readers:
    return Index(Readers, settings);
  case Cmd::Outgoing:
    return Index(Outgoing, settings);
  default:
    return -1;
  }
}
