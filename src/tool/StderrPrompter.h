#pragma once

#include "store/Prompter.h"

#include <cstdio>

// The companion has no windows: messages go to stderr, and a question is
// answered "No", so that nothing is changed without a person to confirm.
class StderrPrompter : public Prompter {
public:
  void ShowMessage(const QString &text) override {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
  bool AskYesNo(const QString &text) override {
    std::fprintf(stderr, "%s (No)\n", text.toLocal8Bit().constData());
    return false;
  }
};
