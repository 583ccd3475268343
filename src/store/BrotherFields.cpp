/*
 * Fills each member of BrotherTexts through the table's member pointer, reading it from whichever
 * record keeps it.
 */
#include "store/BrotherFields.h"

BrotherTexts TextsOf(const SpeakerRecord &rec, const SpeakerExtraRecord &extra) {
  BrotherTexts texts;
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    texts.*info.text = info.Read(rec, extra);
  return texts;
}
