/*
 * Stops at the first of slots 150 to 199 that is missing or has a blank title.
 */
#include "reports/ListedTalks.h"

#include "store/RecordText.h"
#include "store/TalkTable.h"

int ListedTalkCount(const CTalkTable &talks) {
  for (int slot = 150; slot < 200; ++slot) {
    const TalkRecord *talk = talks.TalkAt(slot);
    if (!talk || RecordText::Read(talk->title).trimmed().isEmpty())
      return slot;
  }
  return 200;
}
