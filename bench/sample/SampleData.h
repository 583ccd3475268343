#pragma once

#include "SampleParameters.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

// The data files (and the settings file) that a directory already holds;
// a sample set is only written where this is empty.
QStringList DataFilesIn(const QString &dir);

enum class SampleResult {
  Written,
  Refused, // bad parameters or date, or a directory that holds data files
  Failed,  // the store reported a problem while writing
};

// Writes a whole, consistent data set into dir (created when missing)
// through the store's own operations, so that every byte is what the
// program itself would write. The same parameters, date and seed give the
// same files byte for byte. A directory that holds data files is refused
// and left as it is. *error says why when the set was not written.
SampleResult WriteSampleData(const SampleParameters &parameters, const QString &dir, QDate today,
                             std::uint64_t seed, QString *error = nullptr);
