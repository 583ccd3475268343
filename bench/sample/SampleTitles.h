#pragma once

#include <QString>

// Invented public-talk titles for the sample set, of the lengths real
// titles have: from short ones to the 91 characters the talk editor takes.
// The same number always gets the same title; no random draw is used, so
// the rest of a sample set does not depend on them.
namespace SampleTitles {

QString TalkTitle(int number);

} // namespace SampleTitles
