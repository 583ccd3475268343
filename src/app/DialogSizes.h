#pragma once

#include <QObject>

class QDialog;
class QSettings;

// Keeps the size of every dialog of the program that can be resized, by
// its class, between runs, as the main window keeps its own: watching the
// whole application, it gives a dialog its last size when it is shown and
// notes the size when it is hidden. Fixed-size dialogs and the toolkit's own
// (message boxes, choosers) are left alone.
class CDialogSizes : public QObject {
public:
  explicit CDialogSizes(QSettings &settings, QObject *parent = nullptr)
      : QObject(parent), settings(settings) {}

  // The settings key of a dialog's size; empty for a dialog not kept.
  static QString KeyOf(const QDialog &dialog);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QSettings &settings;
};
