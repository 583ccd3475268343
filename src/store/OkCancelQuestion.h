#pragma once

#include "store/Prompter.h"

// A prompter that can also ask with "Tamam" and "İptal", for the questions
// whose words name those buttons ("… için Tamam veya … İPTAL'e basın").
class OkCancelPrompter {
public:
  virtual ~OkCancelPrompter() = default;
  // Returns true for "Tamam".
  virtual bool AskOkCancel(const QString &text) = 0;
};

// Asks with "Tamam" and "İptal" where the prompter shows buttons; one
// without them (a script, the companion) answers it as a yes/no question.
inline bool AskOkCancel(Prompter &prompter, const QString &text) {
  if (auto *buttons = dynamic_cast<OkCancelPrompter *>(&prompter))
    return buttons->AskOkCancel(text);
  return prompter.AskYesNo(text);
}
