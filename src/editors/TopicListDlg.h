#pragma once

#include "editors/TopicListLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class QLineEdit;
class QListView;
class QPushButton;

// "Konular": the topics in table order; selecting one edits its name,
// "Bir Konu Ekle" adds one; "Tamam" applies and the dialog stays open.
class CTopicListDlg : public QDialog {
  Q_OBJECT
public:
  explicit CTopicListDlg(CQrDoc &doc, QWidget *parent = nullptr);

  QListView *topicList = nullptr;
  QLineEdit *nameEdit = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *closeButton = nullptr;

  void accept() override;

private:
  void Refresh();
  void BeginAdd();
  void ShowControls();

  CTopicListLogic logic;
  CRowListModel *rows = nullptr;
};
