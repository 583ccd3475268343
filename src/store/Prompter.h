#pragma once

#include <QString>

// Every message box and yes/no question of the program goes through this
// interface, so that the store never depends on widgets and tests can answer
// questions without a modal loop.
class Prompter {
public:
  virtual ~Prompter() = default;
  virtual void ShowMessage(const QString &text) = 0;
  // Returns true for "Yes".
  virtual bool AskYesNo(const QString &text) = 0;
};
