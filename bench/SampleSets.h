#pragma once

#include "store/QrDoc.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The three sample sizes the benchmarks run on, each written once per run
// into its own temporary directory and loaded once for the per-row
// queries.
namespace SampleSets {

constexpr int Count = 3;
const char *Name(int size); // "demo", "large", "limit"
inline const QDate Today(2024, 6, 12);

struct Set {
  QTemporaryDir dir;
  double secondsToWrite = 0;
  qint64 bytes = 0; // every file written
  int files = 0;
  std::unique_ptr<CQrDoc> doc;
};

// Written on first use; aborts the run when the store refuses the set.
Set &Get(int size);
DocumentSetup Setup(const Set &set);

} // namespace SampleSets
