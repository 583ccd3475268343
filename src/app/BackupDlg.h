#pragma once

#include "app/BackupLogic.h"
#include "controls/DialogRunner.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class CQrDoc;
class CRowListModel;
class FileActions;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// Backs the data set up into a dated folder of a chosen folder, or
// restores it from one. In: the document (its paths and prompter) and the
// direction. A backup stays open with its result until closed; a restore
// that worked closes with Accepted, and the caller then reloads the
// document from the restored files.
class CBackupDlg : public QDialog {
  Q_OBJECT
public:
  CBackupDlg(CQrDoc &doc, CBackupLogic::Mode mode, DialogRunner runner, QWidget *parent = nullptr,
             FileActions *actions = nullptr);

  // The time a backup folder is named after.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

  const CBackupLogic &Logic() const { return logic; }

  QGroupBox *spaceGroup = nullptr;
  QLabel *requiredLabel = nullptr;
  QCheckBox *mapsCheck = nullptr;
  QGroupBox *whereGroup = nullptr;
  QLineEdit *folderEdit = nullptr;
  QPushButton *browseButton = nullptr;
  QGroupBox *backupGroup = nullptr;
  QListView *backupList = nullptr;
  QLabel *promptLabel = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  void Refresh();
  void FillBackups();
  void Browse();
  void BackupChosen(int row);
  void Ok();
  void Announce(const QString &name);
  void Finished(const ExchangeResult &result);

  CQrDoc &doc;
  DialogRunner runner;
  CBackupLogic logic;
  CRowListModel *backups = nullptr;
};
