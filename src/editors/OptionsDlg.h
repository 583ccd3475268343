#pragma once

#include "controls/DialogRunner.h"
#include "editors/OptionsLogic.h"

#include <QDialog>

class CNumberListBox;
class CQrDoc;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Seçenekler": the options of the settings file. It reads the document
// only; after it closes the caller applies its logic:
//
//   COptionsDlg dlg(doc, runner, parent);
//   const bool accepted = runner.run(dlg) == QDialog::Accepted;
//   if (dlg.Logic().ApplyTo(doc, accepted)) ... redraw the views
class COptionsDlg : public QDialog {
  Q_OBJECT
public:
  COptionsDlg(const CQrDoc &doc, DialogRunner runner, QWidget *parent = nullptr);

  const COptionsLogic &Logic() const { return logic; }

  QCheckBox *altDateCheck = nullptr;
  QCheckBox *hostsCheck = nullptr;
  QCheckBox *readersCheck = nullptr;
  QRadioButton *calendarYearRadio = nullptr;
  QRadioButton *serviceYearRadio = nullptr;
  QCheckBox *showReadersCheck = nullptr;
  QCheckBox *omitTalkNumbersCheck = nullptr;
  QCheckBox *omitOutgoingCheck = nullptr;
  QLineEdit *titleEdit = nullptr;
  QPushButton *bandButton = nullptr;
  QPushButton *colourButton = nullptr;
  CNumberListBox *topMarginBox = nullptr;
  CNumberListBox *leftMarginBox = nullptr;
  QCheckBox *printDateCheck = nullptr;
  QCheckBox *autoCapCheck = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

  void accept() override;

private:
  QWidget *BuildMeetingTimes();
  QWidget *BuildProgramme();
  void ShowValues();
  void ShowBand();
  void ChooseColour();

  DialogRunner runner;
  COptionsLogic logic;
};
