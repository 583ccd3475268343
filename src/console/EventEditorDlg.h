#pragma once

#include "console/EventEditorLogic.h"

#include <QDialog>

class CQrDoc;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Edits one special event: its kind, week, name, talk title and the parts
// of the programme still held that week. OK asks before an event cancels
// duties of its week. Out, after OK: the event and the cancellations the
// user accepted. Writes nothing.
class CEventEditorDlg : public QDialog {
  Q_OBJECT
public:
  CEventEditorDlg(CQrDoc &doc, std::optional<SpecialEventRecord> event, QWidget *parent = nullptr);

  const SpecialEventRecord &Event() const { return logic.Event(); }
  std::uint16_t Cancellations() const { return logic.Cancellations(); }
  const CEventEditorLogic &Logic() const { return logic; }

  void accept() override;

  QRadioButton *assemblyButton = nullptr;
  QRadioButton *visitButton = nullptr;
  QRadioButton *otherButton = nullptr;
  QComboBox *weekBox = nullptr;
  QLineEdit *nameEdit = nullptr;
  QLineEdit *titleEdit = nullptr;
  QGroupBox *partsBox = nullptr;
  QCheckBox *chairmanBox = nullptr;
  QCheckBox *hostBox = nullptr;
  QCheckBox *readerBox = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  void KindChosen(int bit);
  void ShowParts();

  CQrDoc &doc;
  CEventEditorLogic logic;
};
