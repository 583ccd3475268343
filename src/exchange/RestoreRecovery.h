#pragma once

#include "exchange/ExchangeResult.h"

#include <QString>

class FileActions;

// Finishes what a restore cut off by a crash left in the data directory's
// work folder: before all new files were in place, every current file goes
// back and the new ones go; after, only the leftovers are removed. Either
// way the data directory then holds one whole data set.
namespace RestoreRecovery {

// Done with an empty message when there was nothing to do; Done with a
// message saying what was put right; Failed (nothing removed that is not
// elsewhere too) when the work folder cannot be understood or a file
// cannot be moved back.
ExchangeResult Run(FileActions &actions, const QString &dataDirectory);

} // namespace RestoreRecovery
