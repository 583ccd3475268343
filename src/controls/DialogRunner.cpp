/*
 * Builds the runner the program uses: dialogs run modally through exec, and files and folders are
 * chosen with QFileDialog's static choosers. Each chooser returns an empty string when cancelled.
 */
#include "controls/DialogRunner.h"

#include <QDialog>
#include <QFileDialog>

DialogRunner DialogRunner::Modal() {
  DialogRunner runner;
  runner.run = [](QDialog &dialog) { return dialog.exec(); };
  runner.chooseFile = [](QWidget *parent, const FileChoice &choice) {
    // The open chooser is read-only; the folder chooser ignores the filter.
    return QFileDialog::getOpenFileName(parent, choice.title, choice.folder, choice.filter, nullptr,
                                        QFileDialog::ReadOnly);
  };
  runner.chooseFolder = [](QWidget *parent, const FileChoice &choice) {
    return QFileDialog::getExistingDirectory(parent, choice.title, choice.folder);
  };
  runner.chooseSaveFile = [](QWidget *parent, const FileChoice &choice) {
    return QFileDialog::getSaveFileName(parent, choice.title, choice.folder, choice.filter);
  };
  return runner;
}
