/*
 * Shows the contact card as two group boxes of four read-only fields filled from
 * CContactCardLogic, with a copy button that appears only while a focused e-mail field holds a
 * mail address. An event filter on every field reports focus to FieldFocused, which remembers
 * whose e-mail is focused. Copy asks the logic again for that address before putting it on the
 * clipboard and records it. On closing, done clears the clipboard only if it still holds that
 * recorded address.
 */
#include "pickers/ContactCardDlg.h"

#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CContactCardDlg::CContactCardDlg(const CQrDoc &doc, std::uint16_t speakerKey,
                                 std::uint16_t congregationKey, QWidget *parent)
    : QDialog(parent), logic(doc, speakerKey, congregationKey) {
  setObjectName(QStringLiteral("contactCardDlg"));
  setWindowTitle(logic.Caption());
  coordinatorBox =
      BuildSection(logic.Coordinator(), coordinatorFields, QStringLiteral("coordinator"));
  speakerBox = BuildSection(logic.Speaker(), speakerFields, QStringLiteral("speaker"));
  copyButton = new QPushButton(this);
  copyButton->setObjectName(QStringLiteral("copyButton"));
  // Hidden until an e-mail field with a mail address takes focus.
  copyButton->setVisible(false);
  closeButton = new QPushButton(QStringLiteral("Kapat"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  auto *hint = new QLabel(
      QStringLiteral(
          "Bir numara çevirmek veya bir adresi kopyalamak için Tab veya fareyi kullanın."),
      this);
  hint->setAlignment(Qt::AlignCenter);
  hint->setWordWrap(true);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(copyButton, 1);
  buttons->addWidget(closeButton);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(coordinatorBox);
  layout->addWidget(speakerBox);
  layout->addWidget(hint);
  layout->addLayout(buttons);
  connect(copyButton, &QPushButton::clicked, this, &CContactCardDlg::Copy);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *CContactCardDlg::BuildSection(const CContactCardLogic::Person &person,
                                         std::array<QLineEdit *, 4> &fields, const QString &name) {
  auto *box = new QGroupBox(person.title, this);
  box->setObjectName(name + QStringLiteral("Box"));
  auto *form = new QFormLayout(box);
  const QStringList labels{QStringLiteral("Telefon 1"), QStringLiteral("Telefon 2"),
                           QStringLiteral("Telefon 3"), QStringLiteral("E-posta")};
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // Index 0-2 are telephones and 3 is the e-mail, in the same order as the labels and the Person
    // arrays.
    fields[f] = new QLineEdit(person.fields[f], box);
    fields[f]->setObjectName(name + QStringLiteral("Field%1").arg(f));
    fields[f]->setReadOnly(true);
    fields[f]->setAccessibleName(person.title.trimmed() + u' ' + labels[qsizetype(f)]);
    // The dialog filters each field's events so that FieldFocused learns which field took focus.
    fields[f]->installEventFilter(this);
    form->addRow(labels[qsizetype(f)], fields[f]);
  }
  return box;
}

bool CContactCardDlg::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn)
    FieldFocused(watched);
  // The event is passed on rather than swallowed, so the fields still handle their own focus.
  return QDialog::eventFilter(watched, event);
}

void CContactCardDlg::FieldFocused(QObject *field) {
  // Only index 3 of either person is an e-mail field; focus on any telephone hides the button.
  const bool coordinatorMail = field == coordinatorFields[3];
  if (!coordinatorMail && field != speakerFields[3]) {
    copyButton->setVisible(false);
    return;
  }
  const QString offer = logic.CopyOffer(coordinatorMail);
  // An e-mail field whose text is no mail address hides the button as well.
  copyButton->setVisible(!offer.isEmpty());
  if (offer.isEmpty())
    return;
  copyButton->setText(CContactCardLogic::CopyButtonText(offer));
  // Kept after focus leaves the field, because the button only watches fields, not itself, so
  // clicking it does not change the choice.
  coordinatorSelected = coordinatorMail;
}

void CContactCardDlg::Copy() {
  // The address comes from the logic again rather than from the button's text.
  const QString address = logic.CopyOffer(coordinatorSelected);
  if (address.isEmpty())
    return;
  QGuiApplication::clipboard()->setText(address);
  // Recorded so that done can tell whether the clipboard still holds the card's own copy.
  copied = address;
}

// The copied address lives as long as the card; what the user copied
// elsewhere since is left alone.
void CContactCardDlg::done(int result) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (!copied.isEmpty() && clipboard->text() == copied)
    clipboard->clear();
  copied.clear();
  QDialog::done(result);
}
