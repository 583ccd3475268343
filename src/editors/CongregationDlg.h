#pragma once

#include "controls/DialogRunner.h"
#include "editors/CongregationEditLogic.h"

#include <QDialog>

#include <array>
#include <iterator>

class CQrDoc;
class QLineEdit;
class QPushButton;

struct CongregationEditorInput {
  bool newCongregation = false;
  // When set, only this congregation (our own): no navigation, no
  // deletion, the name stays as it is.
  std::uint16_t fixedKey = 0;
  bool hideBrothersButton = false;
};

// The congregation editor, opened by the congregation list for its
// selected row or a new congregation, and for our own congregation. It
// stores on OK, Apply, "<" and ">", and deletes on request.
class CCongregationDlg : public QDialog {
  Q_OBJECT
public:
  CCongregationDlg(CQrDoc &doc, CCongregationListLogic &list, const CongregationEditorInput &input,
                   DialogRunner runner, QWidget *parent = nullptr);

  const CCongregationEditLogic &Logic() const { return logic; }
  CongregationFields Fields() const;
  bool Saved() const { return saved; }

  QLineEdit *nameEdit = nullptr;
  QLineEdit *address1Edit = nullptr;
  QLineEdit *address2Edit = nullptr;
  QLineEdit *phone1Edit = nullptr;
  QLineEdit *phone2Edit = nullptr;
  QLineEdit *timeOddEdit = nullptr;
  QLineEdit *timeEvenEdit = nullptr;
  QPushButton *dayOddButton = nullptr;
  QPushButton *dayEvenButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;
  QPushButton *applyButton = nullptr;
  QPushButton *brothersButton = nullptr;
  QPushButton *eldersButton = nullptr;
  QPushButton *talkCoordinatorButton = nullptr;
  QPushButton *secretaryButton = nullptr;
  QPushButton *circuitButton = nullptr;
  QPushButton *mapButton = nullptr;
  QPushButton *deleteButton = nullptr;
  QPushButton *previousButton = nullptr;
  QPushButton *nextButton = nullptr;

  void Ok();
  void Apply();
  void Step(int step);

private:
  void Build();
  QWidget *BuildFields();
  void Show();
  // The edits of the congregation's texts, in the order of its table of fields.
  std::array<QLineEdit *, std::size(CongregationFieldTable)> TextEdits() const;
  void UpdateButtons();
  bool Store();
  void Delete();
  void OpenBrothers();
  void ChooseRole(int role);
  void ChooseCircuit();
  void OpenMap();

  CQrDoc &doc;
  DialogRunner runner;
  CongregationEditorInput input;
  CCongregationEditLogic logic;
  int dayOdd = 6;
  int dayEven = 6;
  bool saved = false;
};
