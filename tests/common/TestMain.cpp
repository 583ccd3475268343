/*
 * Keeps the test runners by source file name, filled by Register while static objects are
 * initialized. main runs the runner named by the first argument, or lists every name and returns
 * 2.
 */
#include "TestMain.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// A function-local static, so the map already exists when another file registers during static
// initialization.
std::map<std::string, QuorilTests::Runner> &Runners() {
  static std::map<std::string, QuorilTests::Runner> runners;
  return runners;
}

// "…/tests/ui/test_console.cpp" → "test_console".
std::string TestName(const char *path) {
  std::string name(path);
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos)
    name.erase(0, slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos)
    name.erase(dot);
  return name;
}

int ListTests(const char *program) {
  std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:", program);
  for (const auto &entry : Runners())
    std::fprintf(stderr, " %s", entry.first.c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

} // namespace

bool QuorilTests::Register(const char *path, Runner runner) {
  // A second file with the same name replaces the first.
  Runners()[TestName(path)] = runner;
  return true;
}

int main(int argc, char *argv[]) {
  if (argc < 2)
    return ListTests(argv[0]);
  const auto found = Runners().find(argv[1]);
  if (found == Runners().end()) {
    std::fprintf(stderr, "%s: no test named %s\n", argv[0], argv[1]);
    return ListTests(argv[0]);
  }
  // The test sees the program's name and then its own options.
  argv[1] = argv[0];
  // "prog test_backup -v2" reaches the test as "prog -v2".
  return found->second(argc - 1, argv + 1);
}
