#pragma once

#include "store/Settings.h"

// The console's tab indices: the hospitality and readers pages exist only
// with their options, so the pages after them move.
namespace ConsolePages {

enum Page { Summary, LocalTalks, Chairmen, Hospitality, Readers, Outgoing, Events };

// The page's index; -1 when the options leave it out.
inline int Index(Page page, const Settings &settings) {
  const int hosts = settings.scheduleHosts ? 1 : 0;
  const int readers = settings.assignReaders ? 1 : 0;
  switch (page) {
  case Summary:
  case LocalTalks:
  case Chairmen:
    return int(page);
  case Hospitality:
    return hosts ? 3 : -1;
  case Readers:
    return readers ? 3 + hosts : -1;
  case Outgoing:
    return 3 + hosts + readers;
  case Events:
    return 4 + hosts + readers;
  }
  return -1;
}

} // namespace ConsolePages
