#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemModel;
class QFont;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QListView;
class QPushButton;
class QWidget;

// Small builders the pickers share.
namespace PickerWidgets {
// A single-selection list over a lazy row model; with tab stops its rows
// are drawn in columns.
QListView *MakeList(QWidget *parent, const QString &name, const QString &accessibleName,
                    QAbstractItemModel *model, const std::vector<int> &tabStops = {});
// Column heads placed at the tab stops of a list's rows, in the list's font.
QWidget *MakeHeadings(QWidget *parent, const std::vector<int> &tabStops, const QStringList &texts,
                      const QFont &font);
// A drop-down list over a lazy row model that stays cheap with many rows.
QComboBox *MakeCombo(QWidget *parent, const QString &name, const QString &accessibleName,
                     QAbstractItemModel *model);
// "Tamam" (the default) and "İptal", wired to the dialog's accept and
// reject.
QDialogButtonBox *MakeOkCancel(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel,
                               Qt::Orientation orientation = Qt::Horizontal);
// A button that starts hidden.
QPushButton *MakeHiddenButton(QWidget *parent, const QString &name);
// Shows the button with the text, or hides it for an empty text.
void ShowButton(QPushButton *button, const QString &text);
// The selected row of a single-selection list; -1 when none.
int SelectedRow(const QListView *list);
} // namespace PickerWidgets
