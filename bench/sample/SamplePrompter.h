#pragma once

#include "store/Prompter.h"

#include <QStringList>

// Nobody answers while a sample set is written: every message is kept for
// the error report (a clean run shows none), and every question is "No".
class SamplePrompter : public Prompter {
public:
  void ShowMessage(const QString &text) override { messages << text; }
  bool AskYesNo(const QString &text) override {
    messages << text;
    return false;
  }
  const QStringList &Messages() const { return messages; }

private:
  QStringList messages;
};
