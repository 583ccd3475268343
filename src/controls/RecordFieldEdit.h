#pragma once

#include <QLineEdit>
#include <QValidator>

#include <cstddef>

// Accepts only what a record's text field can hold: characters of the code
// page, and no more of them than fit the field. Nothing typed is ever cut
// later, and a stored text that already fills the field is shown whole.
class CRecordTextValidator : public QValidator {
  Q_OBJECT
public:
  CRecordTextValidator(int maxChars, QObject *parent = nullptr)
      : QValidator(parent), maxChars(maxChars) {}

  State validate(QString &input, int &pos) const override;

private:
  int maxChars;
};

// A line edit for one record text field of the given width in characters.
QLineEdit *MakeRecordFieldEdit(QWidget *parent, const QString &objectName, int maxChars);
