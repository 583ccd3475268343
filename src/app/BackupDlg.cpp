/*
 * Shows the backup or restore dialog, while CBackupLogic holds every decision and all the state.
 * User input is passed to the logic, and Refresh then copies the logic's texts and visibility back
 * into the widgets. Browse and a list selection change the folder, and the maps check changes the
 * required size. Ok asks before a restore and runs the chosen direction, with Announce showing
 * each file in the prompt label, and Finished reports the result. A successful restore closes with
 * Accepted, while a finished backup stays open showing its result.
 */
#include "app/BackupDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "exchange/FileActions.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CBackupDlg::CBackupDlg(CQrDoc &doc, CBackupLogic::Mode mode, DialogRunner runner, QWidget *parent,
                       FileActions *actions)
    : QDialog(parent), doc(doc), runner(std::move(runner)),
      logic(mode, doc.startDirectory, doc.settingsPath, actions ? *actions : FileActions::Plain()) {
  setObjectName(QStringLiteral("backupDlg"));
  setWindowTitle(logic.Caption());
  // Build must come first: FillBackups fills the model it creates, and Refresh writes into its
  // widgets.
  Build();
  FillBackups();
  Refresh();
}

void CBackupDlg::Build() {
  spaceGroup =
      new QGroupBox(QStringLiteral(" Yedek dosyalarını saklamakta kullanılacak boş alan "), this);
  requiredLabel = new QLabel(spaceGroup);
  requiredLabel->setObjectName(QStringLiteral("requiredLabel"));
  mapsCheck = new QCheckBox(QStringLiteral("&Harita Dosyalarını Dahil et"), spaceGroup);
  mapsCheck->setObjectName(QStringLiteral("mapsCheck"));
  auto *space = new QVBoxLayout(spaceGroup);
  space->addWidget(requiredLabel);
  space->addWidget(mapsCheck);
  // The space group only matters when backing up.
  spaceGroup->setVisible(!logic.IsRestore());

  whereGroup = new QGroupBox(logic.WhereTitle(), this);
  folderEdit = new QLineEdit(whereGroup);
  folderEdit->setObjectName(QStringLiteral("folderEdit"));
  folderEdit->setReadOnly(true);
  folderEdit->setAccessibleName(QStringLiteral("Klasör"));
  // About fifty average characters wide, so a typical path fits.
  folderEdit->setMinimumWidth(folderEdit->fontMetrics().averageCharWidth() * 50);
  browseButton = MakeButton(whereGroup, QStringLiteral("&Gözat"), QStringLiteral("browseButton"));
  auto *where = new QHBoxLayout(whereGroup);
  where->addWidget(folderEdit, 1);
  where->addWidget(browseButton);

  backupGroup = new QGroupBox(QStringLiteral(" Geri yüklemek istediğiniz yedek dosyası "), this);
  backups = new CRowListModel(this);
  backupList = CreateRowListView(backupGroup, QStringLiteral("backupList"), backups);
  backupList->setAccessibleName(QStringLiteral("Yedekler"));
  auto *list = new QVBoxLayout(backupGroup);
  list->addWidget(backupList);

  promptLabel = new QLabel(this);
  promptLabel->setObjectName(QStringLiteral("promptLabel"));
  promptLabel->setWordWrap(true);
  promptLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  okButton = MakeButton(this, QStringLiteral("Tamam"), QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = MakeButton(this, QStringLiteral("İptal"), QStringLiteral("cancelButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(spaceGroup);
  layout->addWidget(whereGroup);
  layout->addWidget(backupGroup, 1);
  layout->addWidget(promptLabel);
  layout->addLayout(ButtonRow({}, {okButton, cancelButton}));

  connect(mapsCheck, &QCheckBox::toggled, this, [this](bool on) {
    logic.SetIncludeMaps(on);
    Refresh();
  });
  connect(browseButton, &QPushButton::clicked, this, &CBackupDlg::Browse);
  // Works for both keyboard and mouse. An invalid index gives row -1, which ChooseBackup ignores.
  connect(backupList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &index) { BackupChosen(index.row()); });
  connect(okButton, &QPushButton::clicked, this, &CBackupDlg::Ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies every text and visibility from the logic; call it after any change to the logic.
void CBackupDlg::Refresh() {
  requiredLabel->setText(logic.RequiredSpaceText());
  folderEdit->setText(logic.FolderText());
  backupGroup->setVisible(logic.ListShown());
  promptLabel->setText(logic.Prompt());
  okButton->setVisible(logic.OkShown());
}

void CBackupDlg::Browse() {
  if (!runner.chooseFolder)
    return;
  const QString chosen =
      runner.chooseFolder(this, FileChoice{QStringLiteral("Klasör seçin"), logic.Folder(), {}});
  // Empty means the chooser was cancelled.
  if (chosen.isEmpty())
    return;
  // Even when the logic refuses a backup folder, it has already moved to that folder's parent, so
  // the list and texts are refilled in either case.
  const QString refusal = logic.ChooseFolder(chosen);
  if (!refusal.isEmpty())
    doc.Prompts().ShowMessage(refusal);
  FillBackups();
  Refresh();
}

void CBackupDlg::FillBackups() {
  const QStringList names = logic.Backups();
  // The row function keeps its own copy of the names.
  backups->Reset(int(names.size()), [names](int row) { return names.value(row); });
}

void CBackupDlg::BackupChosen(int row) {
  logic.ChooseBackup(row);
  Refresh();
}

void CBackupDlg::Announce(const QString &name) {
  promptLabel->setText(
      FormatText2(name, logic.IsRestore() ? TextId::RestoringFile : TextId::BackingUpFile));
  // Run works synchronously inside Ok, so the event loop cannot paint; repaint draws the file name
  // at once instead of queueing it.
  promptLabel->repaint();
}

void CBackupDlg::Ok() {
  // A second OK after a finished run closes the dialog with Accepted.
  if (logic.Done()) {
    accept();
    return;
  }
  if (logic.IsRestore()) {
    // Without a question the restore refuses and says why.
    const QString question = logic.RestoreQuestion();
    // Answering No leaves the dialog open with nothing changed.
    if (!question.isEmpty() && !doc.Prompts().AskYesNo(question))
      return;
  }
  const ExchangeResult result = logic.Run([this](const QString &name) { Announce(name); }, clock());
  Finished(result);
}

void CBackupDlg::Finished(const ExchangeResult &result) {
  promptLabel->setText(logic.ResultText(result));
  if (!result.Done()) {
    doc.Prompts().ShowMessage(result.message);
    return;
  }
  // A failed settings write is only reported; the backup still counts as done.
  if (!logic.SettingsWritten())
    doc.Prompts().ShowMessage(
        FormatText2(QDir::toNativeSeparators(doc.settingsPath), TextId::FileWriteFailed));
  if (logic.IsRestore()) {
    if (!result.notes.isEmpty())
      doc.Prompts().ShowMessage(result.notes.join(u'\n'));
    accept();
    return;
  }
  // The folder and map choices are locked so that they keep matching what was written.
  cancelButton->setText(LoadText(TextId::Close));
  mapsCheck->setEnabled(false);
  browseButton->setEnabled(false);
}
