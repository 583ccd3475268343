#pragma once

#include "store/TalkTitleImport.h"

#include <QDialog>

class QListView;
class QPushButton;

// What a title file would change, and the lines it could not read, shown
// before anything is applied. "Uygula" accepts; the caller applies.
class CTalkImportDlg : public QDialog {
  Q_OBJECT
public:
  explicit CTalkImportDlg(const CTalkTitleImport::Plan &plan, QWidget *parent = nullptr);

  // "12  Eski başlık → Yeni başlık" and "Satır 4: ... (reason)".
  static QString ChangeText(const CTalkTitleImport::Change &change);
  static QString RejectedText(const CTalkTitleImport::Rejected &line);

  QListView *changeList = nullptr;
  QListView *rejectedList = nullptr;
  QPushButton *applyButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  const CTalkTitleImport::Plan &plan;
};
