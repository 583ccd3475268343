/*
 * Builds a fixed-size About dialog: the program icon beside the product and version lines, a group
 * box with the given directory, and an OK button that accepts. The three text labels come from one
 * plain-text helper and stay public with object names, so callers can find them or read them.
 */
#include "app/AboutDlg.h"

#include "app/ToolIcons.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Plain text keeps characters such as '<' in a path from being read as markup, and the object name
// lets findChild locate the label.
QLabel *PlainLabel(const QString &text, const char *name, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

} // namespace

CAboutDlg::CAboutDlg(const QString &directory, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutDlg"));
  setWindowTitle(QStringLiteral("Quoril Hakkında"));

  auto *icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("iconLabel"));
  icon->setPixmap(ProgramIcon().pixmap(48, 48));
  productLabel = PlainLabel(QStringLiteral("Quoril - Umumi Konuşma Programlama Sistemi"),
                            "productLabel", this);
  // The version the program was built as, the one --version prints.
  versionLabel = PlainLabel(QStringLiteral("Sürüm %1").arg(QStringLiteral(QUORIL_VERSION)),
                            "versionLabel", this);

  auto *directoryBox = new QGroupBox(QStringLiteral("Dizin"), this);
  // On Windows a path such as C:/data is shown as C:\data.
  directoryLabel = PlainLabel(QDir::toNativeSeparators(directory), "directoryLabel", directoryBox);
  directoryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  directoryLabel->setWordWrap(true);
  (new QVBoxLayout(directoryBox))->addWidget(directoryLabel);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto *texts = new QVBoxLayout;
  texts->addWidget(productLabel);
  texts->addWidget(versionLabel);
  auto *top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(texts, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(directoryBox);
  layout->addWidget(buttons);
  // The dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
