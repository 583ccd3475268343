/*
 * Validates a line edit's text against a record field: too many characters, or text that
 * RecordText::Encode cannot encode, is Invalid. MakeRecordFieldEdit sets the same limit as the
 * edit's maximum length.
 */
#include "controls/RecordFieldEdit.h"

#include "store/RecordText.h"

QValidator::State CRecordTextValidator::validate(QString &input, int &) const {
  // Checked before encoding, so an over-long text never reaches Encode.
  if (input.size() > maxChars)
    return Invalid;
  bool ok = false;
  RecordText::Encode(input, &ok);
  return ok ? Acceptable : Invalid;
}

QLineEdit *MakeRecordFieldEdit(QWidget *parent, const QString &objectName, int maxChars) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(objectName);
  edit->setMaxLength(maxChars);
  edit->setValidator(new CRecordTextValidator(maxChars, edit));
  return edit;
}
