#include "console/SchedulePage.h"

void CSchedulePage::BuildOnce() {
  if (built)
    return;
  built = true;
  Build();
}
