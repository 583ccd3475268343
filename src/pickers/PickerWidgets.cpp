/*
 * Builds the widgets the picker dialogs share: lists and combo boxes over row models, column
 * headings lined up with tab stops, an OK and Cancel pair wired to a dialog, and buttons that stay
 * hidden until given text. SelectedRow reads back a list's choice. The widgets made here are
 * created with the given parent, so Qt deletes them with it.
 */
#include "pickers/PickerWidgets.h"

#include "controls/RowListView.h"
#include "controls/TabStopDelegate.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>

namespace PickerWidgets {

QListView *MakeList(QWidget *parent, const QString &name, const QString &accessibleName,
                    QAbstractItemModel *model, const std::vector<int> &tabStops) {
  QListView *list = CreateRowListView(parent, name, model);
  list->setAccessibleName(accessibleName);
  if (!tabStops.empty()) {
    // The delegate gets the list as its parent and lays the rows out at the tab stops.
    list->setItemDelegate(new CTabStopDelegate(tabStops, list));
    // The list is at least half again as wide as the last column offset; an offset of 400 pixels
    // gives a minimum of 600.
    list->setMinimumWidth(CTabStopDelegate::ColumnOffsets(tabStops, list->fontMetrics()).back() *
                          3 / 2);
  }
  return list;
}

QWidget *MakeHeadings(QWidget *parent, const std::vector<int> &tabStops, const QStringList &texts,
                      const QFont &font) {
  auto *headings = new QWidget(parent);
  headings->setFont(font);
  // The rows' text starts inside the list's frame.
  const int inset = parent->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  auto *layout = new QHBoxLayout(headings);
  layout->setContentsMargins(inset, 0, 0, 0);
  layout->setSpacing(0);
  const std::vector<int> offsets =
      CTabStopDelegate::ColumnOffsets(tabStops, headings->fontMetrics());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    auto *label = new QLabel(texts[i], headings);
    // Each label with a following offset gets the width up to it; with three offsets, labels 0 and
    // 1 are fixed and label 2 keeps its natural width.
    if (std::size_t(i) + 1 < offsets.size())
      label->setFixedWidth(offsets[std::size_t(i) + 1] - offsets[std::size_t(i)]);
    layout->addWidget(label);
  }
  // The stretch keeps the labels packed to the left, so they stay at the stops.
  layout->addStretch();
  return headings;
}

QComboBox *MakeCombo(QWidget *parent, const QString &name, const QString &accessibleName,
                     QAbstractItemModel *model) {
  auto *combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setAccessibleName(accessibleName);
  // Sized by a fixed length, so that many rows are never measured.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(28);
  // Uniform item sizes let the popup take one row's size for all rows instead of measuring each.
  if (auto *view = qobject_cast<QListView *>(combo->view()))
    view->setUniformItemSizes(true);
  combo->setModel(model);
  return combo;
}

QDialogButtonBox *MakeOkCancel(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel,
                               Qt::Orientation orientation) {
  auto *buttons = new QDialogButtonBox(orientation, dialog);
  ok = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("okButton"));
  // OK is the default button, so Enter accepts the dialog.
  ok->setDefault(true);
  cancel = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QPushButton *MakeHiddenButton(QWidget *parent, const QString &name) {
  auto *button = new QPushButton(parent);
  button->setObjectName(name);
  button->setVisible(false);
  return button;
}

void ShowButton(QPushButton *button, const QString &text) {
  button->setText(text);
  // Empty text hides the button; any other text shows it.
  button->setVisible(!text.isEmpty());
}

int SelectedRow(const QListView *list) {
  // Only the first selected row counts, since the lists allow a single selection.
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace PickerWidgets
