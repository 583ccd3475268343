#pragma once

#include "store/Prompter.h"

class QWidget;

// The program's message boxes: OK for messages, Yes/No for questions.
class MessageBoxPrompter : public Prompter {
public:
  explicit MessageBoxPrompter(QWidget *parent = nullptr) : parent(parent) {}
  void SetParent(QWidget *widget) { parent = widget; }

  void ShowMessage(const QString &text) override;
  bool AskYesNo(const QString &text) override;

private:
  QWidget *parent;
};
