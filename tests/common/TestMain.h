#pragma once

#include <QTest>

// The tests of one folder are linked into one program, which runs the test
// named by its first argument (the test's file name without ".cpp"); the
// other arguments are Qt Test's. QUORIL_TEST_MAIN and
// QUORIL_TEST_GUILESS_MAIN stand where QTEST_MAIN and QTEST_GUILESS_MAIN
// would, and set up the application the same way.
namespace QuorilTests {
using Runner = int (*)(int argc, char *argv[]);
// Registers the test of the source file path; answers true.
bool Register(const char *path, Runner runner);
} // namespace QuorilTests

#define QUORIL_TEST_RUNNER(TestObject, ...)                                                        \
  namespace {                                                                                      \
  int Run##TestObject(int argc, char *argv[]) {                                                    \
    QTest::Internal::callInitMain<TestObject>();                                                   \
    __VA_ARGS__                                                                                    \
    TestObject tc;                                                                                 \
    QTEST_SET_MAIN_SOURCE_PATH                                                                     \
    return QTest::qExec(&tc, argc, argv);                                                          \
  }                                                                                                \
  [[maybe_unused]] const bool registered##TestObject =                                             \
      QuorilTests::Register(__FILE__, Run##TestObject);                                            \
  }

#define QUORIL_TEST_MAIN(TestObject) QUORIL_TEST_RUNNER(TestObject, QTEST_MAIN_SETUP())
#define QUORIL_TEST_GUILESS_MAIN(TestObject)                                                       \
  QUORIL_TEST_RUNNER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
