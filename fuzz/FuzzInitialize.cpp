// Every fuzz target reads files through Qt, which wants one application
// object for the whole run.
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}
