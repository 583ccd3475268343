#pragma once

#include <QString>
#include <QStringList>

// How a backup or a restore ended. Refused: nothing was changed anywhere.
// Failed: something went wrong while working and everything it had
// changed was put back (the message says so, or says what could not be).
struct ExchangeResult {
  enum class Status { Done, Refused, Failed };
  Status status = Status::Done;
  QString message;
  // Done only: what went wrong after the work itself was done (a folder
  // that could not be pruned, a leftover that could not be removed).
  QStringList notes;

  bool Done() const { return status == Status::Done; }
  static ExchangeResult Refuse(const QString &why) { return {Status::Refused, why, {}}; }
  static ExchangeResult Fail(const QString &why) { return {Status::Failed, why, {}}; }
};
