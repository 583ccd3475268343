#pragma once

#include "store/OkCancelQuestion.h"

class QWidget;

// The program's message boxes: OK for messages, Yes/No for questions, OK
// and Cancel for the questions that name them.
class CMessageBoxPrompter : public Prompter, public OkCancelPrompter {
public:
  explicit CMessageBoxPrompter(QWidget *parent = nullptr) : parent(parent) {}
  void SetParent(QWidget *widget) { parent = widget; }

  void ShowMessage(const QString &text) override;
  bool AskYesNo(const QString &text) override;
  bool AskOkCancel(const QString &text) override;

private:
  QWidget *parent;
};
