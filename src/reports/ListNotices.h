#pragma once

#include <QString>

// What a list prints in place of its rows when it has none.
QString NothingToShowText();
// The last row of a list that stops at its row limit with more to come.
QString MoreRowsText();
