#pragma once

#include "controls/DialogRunner.h"
#include "editors/OurCongregationLogic.h"

#include <QDialog>

#include <functional>

class QPushButton;

// What the congregation dialogs offer this dialog: choosing a congregation
// (in: our key, out: the chosen key; false when cancelled) and editing our
// congregation's record (true when it saved). Without them the two buttons
// stay disabled.
struct OurCongregationHooks {
  std::function<bool(QWidget *parent, int &key)> chooseCongregation;
  std::function<bool(QWidget *parent, int key)> editCongregation;
};

// "Cemaatimiz": the hub for our own congregation. It stores nothing
// itself; the dialogs it opens store their changes.
class COurCongregationDlg : public QDialog {
  Q_OBJECT
public:
  COurCongregationDlg(CQrDoc &doc, DialogRunner runner, OurCongregationHooks hooks,
                      QWidget *parent = nullptr);

  QPushButton *chooseButton = nullptr;
  QPushButton *recordButton = nullptr;
  QPushButton *speakersButton = nullptr;
  QPushButton *chairmenButton = nullptr;
  QPushButton *readersButton = nullptr;
  QPushButton *hostsButton = nullptr;
  QPushButton *packageButton = nullptr;
  QPushButton *okButton = nullptr;

private:
  QPushButton *AddButton(const QString &name);
  void Refresh();
  void Choose();
  void EditRecord();
  void EditRole(int role);
  void EditHosts();

  CQrDoc &doc;
  DialogRunner runner;
  OurCongregationHooks hooks;
  COurCongregationLogic logic;
};
