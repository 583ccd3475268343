#pragma once

#include "controls/DialogRunner.h"
#include "editors/BrotherEditLogic.h"

#include <QDialog>

#include <array>
#include <iterator>

class CQrDoc;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The brother editor, opened by the brothers list for the brother of its
// selected row or for a new one. It stores a brother on OK, next and
// previous, and deletes him on request; the list is refilled as it goes.
class CBrotherDlg : public QDialog {
  Q_OBJECT
public:
  CBrotherDlg(CQrDoc &doc, CBrotherListLogic &list, bool newBrother,
              std::uint16_t fixedCongregation, DialogRunner runner, QWidget *parent = nullptr);

  const CBrotherEditLogic &Logic() const { return logic; }
  BrotherFields Fields() const;
  // Something was stored (or deleted) while the editor was open.
  bool Saved() const { return saved; }
  // A new brother was stored.
  bool SavedNew() const { return savedNew; }

  QLineEdit *firstNameEdit = nullptr;
  QLineEdit *lastNameEdit = nullptr;
  QLineEdit *address1Edit = nullptr;
  QLineEdit *address2Edit = nullptr;
  QLineEdit *phone1Edit = nullptr;
  QLineEdit *phone2Edit = nullptr;
  QLineEdit *phone3Edit = nullptr;
  QLineEdit *emailEdit = nullptr;
  QLineEdit *noteEdit = nullptr;
  QCheckBox *elderBox = nullptr;
  QCheckBox *servantBox = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;
  QPushButton *previousButton = nullptr;
  QPushButton *nextButton = nullptr;
  QPushButton *deleteButton = nullptr;
  QPushButton *congregationButton = nullptr;
  QPushButton *talksButton = nullptr;
  QPushButton *availabilityButton = nullptr;
  QPushButton *calendarButton = nullptr;

  // Save and close, save and step, as the buttons do.
  void Ok();
  void Step(int step);

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Build();
  void Show();
  // The edits of his texts, in the order of the table of fields.
  std::array<QLineEdit *, std::size(BrotherFieldTable)> TextEdits() const;
  void UpdateButtons();
  bool Store();
  void Delete();
  void ChooseCongregation();
  void OpenAvailability();
  void EditTalks();
  void ExportCalendar();
  void NameEdited(QLineEdit *edit);
  void ShortenLongName();

  CQrDoc &doc;
  DialogRunner runner;
  CBrotherEditLogic logic;
  bool saved = false;
  bool savedNew = false;
  bool namesEdited = false;
};
