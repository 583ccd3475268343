/*
 * Shows a congregation's map picture and lets the user pick another picture file. The dialog owns
 * a CMapLogic, which loads and checks the picture, and only mirrors its state. After construction
 * and after every choice, ShowPicture hands the logic's picture, or none, to the picture area and
 * shows the help button while no picture is loaded. OK and Cancel only close the dialog; the
 * caller reads MapFile afterwards.
 */
#include "editors/MapDlg.h"

#include "editors/MapPictureButton.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CMapDlg::CMapDlg(CQrDoc &doc, const QString &mapFile, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)),
      logic(doc.startDirectory, mapFile, doc.Prompts()) {
  setObjectName(QStringLiteral("mapDlg"));
  setWindowTitle(QStringLiteral("Harita"));
  pictureArea = new CMapPictureButton(this);
  pictureArea->setObjectName(QStringLiteral("pictureArea"));
  chooseButton = new QPushButton(QStringLiteral("Bir &Harita seç"), this);
  chooseButton->setObjectName(QStringLiteral("chooseButton"));
  helpButton = new QPushButton(QStringLiteral("Harita &Kullanımı"), this);
  helpButton->setObjectName(QStringLiteral("helpButton"));
  okButton = new QPushButton(QStringLiteral("Tamam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("İptal"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(chooseButton);
  buttons->addWidget(helpButton);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(pictureArea, 1);
  layout->addLayout(buttons);

  connect(chooseButton, &QPushButton::clicked, this, &CMapDlg::Choose);
  // Help goes through the document's prompter, the same one the logic reports its errors through.
  connect(helpButton, &QPushButton::clicked, this,
          [this] { this->doc.Prompts().ShowMessage(CMapLogic::HelpText()); });
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  ShowPicture();
}

void CMapDlg::Choose() {
  FileChoice choice;
  choice.title = LoadText(TextId::ChooseMapFile);
  choice.folder = doc.startDirectory;
  choice.filter = LoadText(TextId::CongregationMapFiles) + QStringLiteral(" (*.jpg *.JPG *.jpeg)");
  // An empty path, from a runner without a file chooser or when no file is given back, leaves the
  // logic untouched.
  const QString path = runner.chooseFile ? runner.chooseFile(this, choice) : QString();
  if (!path.isEmpty())
    logic.Choose(path);
  // This runs even after a refused choice, so the area and the help button always match the logic.
  ShowPicture();
}

void CMapDlg::ShowPicture() {
  // The area keeps this pointer, not a copy; a later load moves the new picture into this same
  // object.
  pictureArea->SetPicture(logic.PictureLoaded() ? &logic.Picture() : nullptr);
  helpButton->setVisible(logic.OffersHelp());
}
