#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// What a file chooser is asked.
struct FileChoice {
  QString title;
  QString folder;
  QString filter; // "description (*.jpg)"
};

// How a dialog runs the dialogs it opens. The program runs them modally;
// a test replaces the functions and answers without a modal loop (it may
// look at the nested dialog, act on it and return QDialog::Accepted or
// Rejected). Dialogs take it by value, so each opener can pass it on.
struct DialogRunner {
  std::function<int(QDialog &)> run;
  // The chosen file's full path; empty when the user cancelled.
  std::function<QString(QWidget *parent, const FileChoice &)> chooseFile;
  // The chosen folder (choice.filter unused); empty when cancelled.
  std::function<QString(QWidget *parent, const FileChoice &)> chooseFolder;
  // A file to write (choice.folder may end in a proposed file name); empty
  // when cancelled.
  std::function<QString(QWidget *parent, const FileChoice &)> chooseSaveFile;

  // Modal runs and the platform's file and folder choosers.
  static DialogRunner Modal();
};
