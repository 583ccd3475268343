#include "app/MessageBoxPrompter.h"

#include "app/WindowTitle.h"

#include <QMessageBox>

void MessageBoxPrompter::ShowMessage(const QString &text) {
  QMessageBox::information(parent, ApplicationTitle(), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::AskYesNo(const QString &text) {
  return QMessageBox::question(parent, ApplicationTitle(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxPrompter::AskOkCancel(const QString &text) {
  return QMessageBox::question(parent, ApplicationTitle(), text,
                               QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}
