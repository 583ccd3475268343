/*
 * Makes each sample size's data once per process. Get writes a set into its own temporary
 * directory through WriteSampleData and times the write. It then counts and sums the files written
 * and opens a CQrDoc on them, keeping the set in a static array until exit. Setup builds a
 * document's settings from a set's directory, with a prompter that prints messages to stderr and
 * answers every question no.
 */
#include "SampleSets.h"

#include "SampleData.h"

#include "store/Prompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace SampleSets {
namespace {

class QuietPrompter : public Prompter {
public:
  void ShowMessage(const QString &text) override {
    std::fprintf(stderr, "store: %s\n", qPrintable(text));
  }
  bool AskYesNo(const QString &) override { return false; }
};

QuietPrompter prompter;

SampleParameters ParametersOf(int size) {
  SampleParameters p;
  SampleParameters::FromName(QString::fromLatin1(Name(size)), p);
  return p;
}

} // namespace

const char *Name(int size) {
  // The index is not checked, so size must lie between 0 and Count - 1.
  static const char *const names[Count] = {"demo", "large", "limit"};
  return names[size];
}

DocumentSetup Setup(const Set &set) {
  DocumentSetup setup;
  setup.today = Today;
  setup.dataDirectory = set.dir.path();
  setup.settingsPath = QDir(set.dir.path()).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  return setup;
}

Set &Get(int size) {
  static std::unique_ptr<Set> sets[Count];
  if (sets[size])
    return *sets[size];
  sets[size] = std::make_unique<Set>();
  Set &set = *sets[size];
  QElapsedTimer timer;
  timer.start();
  QString error;
  // A refused write ends the whole process, because no benchmark on that size could run without
  // its data.
  if (WriteSampleData(ParametersOf(size), set.dir.path(), Today, 1, &error) !=
      SampleResult::Written) {
    std::fprintf(stderr, "sample %s: %s\n", Name(size), qPrintable(error));
    std::exit(1);
  }
  // Only the write itself is timed; counting the files and opening the document come after.
  set.secondsToWrite = double(timer.nsecsElapsed()) / 1e9;
  for (const QFileInfo &info : QDir(set.dir.path()).entryInfoList(QDir::Files)) {
    set.bytes += info.size();
    ++set.files;
  }
  // The document is opened after the count, so the byte and file totals cover the files as
  // WriteSampleData left them.
  set.doc = std::make_unique<CQrDoc>(Setup(set));
  return set;
}

} // namespace SampleSets
