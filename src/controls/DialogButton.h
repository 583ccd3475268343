#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button of an editor: named for tests and the accessibility layer,
// and never the default merely because it has the focus (Enter in a field
// moves on, the dialog's default button is set apart).
QPushButton *MakeDialogButton(QWidget *parent, const QString &objectName, const QString &text);
