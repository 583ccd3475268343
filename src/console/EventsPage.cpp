/*
 * Shows the special events as a list with add, edit and delete buttons. Each action goes through
 * CEventsLogic. A successful change reloads the list and emits Changed and SiblingsStale. Edit and
 * Delete act on the highlighted row, which SelectHighlighted copies into the logic just before
 * acting.
 */
#include "console/EventsPage.h"

#include "console/EventEditorDlg.h"
#include "controls/RowListModel.h"
#include "pickers/PickerWidgets.h"
#include "store/QrDoc.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CEventsPage::CEventsPage(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : CSchedulePage(parent), doc(doc), runner(std::move(runner)), logic(doc) {
  setObjectName(QStringLiteral("eventsPage"));
  model = new CRowListModel(this);
  // One tab stop at 60 splits each row into the week column and the event name. It matches the tab
  // in CEventsLogic::RowText and the two headings below.
  const std::vector<int> tabStops{60};
  eventList = PickerWidgets::MakeList(this, QStringLiteral("eventList"),
                                      QStringLiteral("Etkinlikler"), model, tabStops);
  auto button = [this](const QString &name, const QString &text) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  addButton = button(QStringLiteral("addButton"), QStringLiteral("&Ekle"));
  editButton = button(QStringLiteral("editButton"), QStringLiteral("&Düzenle"));
  deleteButton = button(QStringLiteral("deleteButton"), QStringLiteral("&Sil"));
  // Edit and delete stay hidden until RowSelected sees a valid highlighted row.
  editButton->hide();
  deleteButton->hide();

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {addButton, editButton, deleteButton})
    buttons->addWidget(b);
  buttons->addStretch();
  QWidget *headings = PickerWidgets::MakeHeadings(
      this, tabStops, {QStringLiteral("Hafta"), QStringLiteral("Etkinlik")}, eventList->font());
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(headings);
  layout->addWidget(eventList, 1);
  layout->addLayout(buttons);

  connect(addButton, &QPushButton::clicked, this, &CEventsPage::Add);
  connect(editButton, &QPushButton::clicked, this, &CEventsPage::Edit);
  connect(deleteButton, &QPushButton::clicked, this, &CEventsPage::Delete);
  connect(eventList, &QListView::doubleClicked, this, &CEventsPage::Edit);
  // The highlighted row, however it was chosen (mouse, arrow keys,
  // type-ahead), is the one "Düzenle" and "Sil" act on.
  connect(eventList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { RowSelected(current.row()); });
}

void CEventsPage::Build() { Reload(); }

void CEventsPage::Reload() {
  // The model takes the row count and pulls each row's text from the logic through the callback.
  model->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
}

void CEventsPage::RowSelected(int row) {
  if (row < 0 || row >= logic.Rows())
    return;
  editButton->show();
  deleteButton->show();
}

bool CEventsPage::SelectHighlighted() {
  return logic.Select(PickerWidgets::SelectedRow(eventList));
}

bool CEventsPage::RunEditor(std::optional<SpecialEventRecord> event) {
  CEventEditorDlg dlg(doc, event, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return false;
  // The old week comes from the event as it was before editing, so Put can tell a move from a
  // change in place. A new event has no old week.
  const std::optional<CWeek> oldWeek = event ? std::optional<CWeek>(event->Week()) : std::nullopt;
  if (!logic.Put(dlg.Event(), oldWeek))
    return false;
  // Cancellations are applied only after the event has been stored, using the event's flags merged
  // with the cancel bits the user accepted.
  if (dlg.Cancellations())
    doc.ApplyCancellations(dlg.Event().Week(),
                           std::uint16_t(dlg.Event().flags | dlg.Cancellations()));
  return true;
}

void CEventsPage::Add() {
  if (RunEditor(std::nullopt))
    Edited();
}

void CEventsPage::Edit() {
  if (SelectHighlighted() && RunEditor(logic.Selected()))
    Edited();
}

void CEventsPage::Delete() {
  if (SelectHighlighted() && logic.DeleteSelected())
    Edited();
}

// The page's own list is rebuilt first. Then the document change is signalled, and sibling pages
// are told they are out of date.
void CEventsPage::Edited() {
  Reload();
  emit Changed();
  emit SiblingsStale();
}
