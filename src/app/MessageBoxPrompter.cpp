/*
 * Shows the program's prompts as QMessageBox dialogs titled with ApplicationTitle and parented to
 * the widget held, which may be null and can be replaced through SetParent.
 */
#include "app/MessageBoxPrompter.h"

#include "app/WindowTitle.h"

#include <QMessageBox>

void CMessageBoxPrompter::ShowMessage(const QString &text) {
  QMessageBox::information(parent, ApplicationTitle(), text, QMessageBox::Ok);
}

// Any answer but Yes, including closing the box, gives false.
bool CMessageBoxPrompter::AskYesNo(const QString &text) {
  return QMessageBox::question(parent, ApplicationTitle(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Ok is the default button; Cancel or closing the box gives false.
bool CMessageBoxPrompter::AskOkCancel(const QString &text) {
  return QMessageBox::question(parent, ApplicationTitle(), text,
                               QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}
