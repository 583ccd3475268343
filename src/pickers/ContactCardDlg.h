#pragma once

#include "pickers/ContactCardLogic.h"

#include <QDialog>

#include <array>

class CQrDoc;
class QGroupBox;
class QLineEdit;
class QPushButton;

// A read-only card with the telephones and e-mail of a congregation's
// talk coordinator and of one speaker. A focused e-mail field that holds
// an address offers to copy it; the copy lasts while the card is open.
// In: the speaker's and the congregation's keys. Nothing comes back.
class CContactCardDlg : public QDialog {
  Q_OBJECT
public:
  CContactCardDlg(const CQrDoc &doc, std::uint16_t speakerKey, std::uint16_t congregationKey,
                  QWidget *parent = nullptr);

  void done(int result) override;

  QGroupBox *coordinatorBox = nullptr;
  QGroupBox *speakerBox = nullptr;
  std::array<QLineEdit *, 4> coordinatorFields{};
  std::array<QLineEdit *, 4> speakerFields{};
  QPushButton *copyButton = nullptr;
  QPushButton *closeButton = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QGroupBox *BuildSection(const CContactCardLogic::Person &person,
                          std::array<QLineEdit *, 4> &fields, const QString &name);
  void FieldFocused(QObject *field);
  void Copy();

  CContactCardLogic logic;
  bool coordinatorSelected = false;
  QString copied; // what the card put on the clipboard
};
