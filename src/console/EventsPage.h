#pragma once

#include "console/EventsLogic.h"
#include "console/SchedulePage.h"
#include "controls/DialogRunner.h"

class CRowListModel;
class QListView;
class QPushButton;

// The special events page: assemblies, circuit overseer visits and other
// events, each taking over its week.
class CEventsPage : public CSchedulePage {
  Q_OBJECT
public:
  CEventsPage(CQrDoc &doc, DialogRunner runner, QWidget *parent = nullptr);

  const CEventsLogic &Logic() const { return logic; }
  // Refills the list from the event table.
  void Reload();

  QListView *eventList = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *editButton = nullptr;
  QPushButton *deleteButton = nullptr;

protected:
  void Build() override;

private:
  void RowSelected(int row);
  // The event of the highlighted row becomes the logic's selection; false
  // when no row is highlighted (after every change the list has none).
  bool SelectHighlighted();
  void Add();
  void Edit();
  void Delete();
  // Runs the editor and stores its event; true when stored.
  bool RunEditor(std::optional<SpecialEventRecord> event);
  void Edited();

  CQrDoc &doc;
  DialogRunner runner;
  CEventsLogic logic;
  CRowListModel *model = nullptr;
};
