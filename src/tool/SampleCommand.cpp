/*
 * Reads the sample options in order and refuses at the first bad one, with exit code 2. It then
 * writes through WriteSampleData. Written gives 0, refused gives 2, and failed prints the error
 * and gives 1.
 */
#include "tool/SampleCommand.h"

#include "SampleData.h"
#include "tool/ToolOptions.h"

#include <QFileInfo>

#include <cstdio>

namespace {

int Refuse(const QString &text) { return RefuseCommand("sample", text); }

} // namespace

int RunSample(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments, {QStringLiteral("size"), QStringLiteral("dir"),
                                     QStringLiteral("today"), QStringLiteral("seed")});
  QString error = options.error;
  // --today is read only when parsing gave no error, so the first message is the one kept.
  const QDate today = error.isEmpty() ? TodayOption(options, &error) : QDate();
  if (!error.isEmpty())
    return Refuse(error);
  SampleParameters parameters;
  if (!SampleParameters::FromName(options.Value(QStringLiteral("size")), parameters))
    return Refuse(QStringLiteral("--size wants demo, large or limit"));
  const QString dir = options.Value(QStringLiteral("dir"));
  if (dir.isEmpty())
    return Refuse(QStringLiteral("--dir wants the directory to write into"));
  bool seedOk = true;
  // Without --seed the text "1" is parsed; toULongLong rejects text such as "-3" or "1.5".
  const QString seedText = options.Value(QStringLiteral("seed"), QStringLiteral("1"));
  const std::uint64_t seed = seedText.toULongLong(&seedOk);
  if (!seedOk)
    return Refuse(QStringLiteral("--seed wants a whole number, not \"%1\"").arg(seedText));
  // A path that does not exist passes here; only an existing non-directory is refused.
  if (QFileInfo(dir).exists() && !QFileInfo(dir).isDir())
    return Refuse(QStringLiteral("%1 is not a directory").arg(dir));
  switch (WriteSampleData(parameters, dir, today, seed, &error)) {
  case SampleResult::Written:
    return 0;
  case SampleResult::Refused:
    return Refuse(error);
  case SampleResult::Failed:
    // Failed leaves the switch so that it is reported as a failure with exit 1, not as a refusal
    // with 2.
    break;
  }
  std::fprintf(stderr, "quoril-tool sample: %s\n", qPrintable(error));
  return 1;
}
