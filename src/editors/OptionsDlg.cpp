/*
 * Builds the options dialog's widgets over a COptionsLogic working copy of the settings. The check
 * boxes, radio buttons, title and margins are loaded from the logic once in ShowValues and written
 * back only in accept. The band style and colour live in the logic alone and are edited there at
 * once. Two handlers also write to the logic live: the readers box, because the visibility of the
 * show-readers box follows it, and the service-year radio. The document itself is not touched
 * here; the caller applies the logic after the dialog closes.
 */
#include "editors/OptionsDlg.h"

#include "controls/NumberListBox.h"
#include "pickers/PickerWidgets.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every widget made here takes its label text first and its parent second, as QCheckBox,
// QRadioButton and QPushButton do.
template <typename Widget> Widget *Make(QWidget *parent, const QString &name, const QString &text) {
  auto *widget = new Widget(text, parent);
  widget->setObjectName(name);
  return widget;
}

} // namespace

COptionsDlg::COptionsDlg(const CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : QDialog(parent), runner(std::move(runner)), logic(doc) {
  setObjectName(QStringLiteral("optionsDlg"));
  setWindowTitle(QStringLiteral("Seçenekler"));
  altDateCheck = Make<QCheckBox>(this, QStringLiteral("altDateCheck"),
                                 QStringLiteral("&Alternatif Tarih Formatı Kullan ( gg aaa yy )"));
  hostsCheck =
      Make<QCheckBox>(this, QStringLiteral("hostsCheck"), QStringLiteral("&Kalacak Yer Programla"));
  readersCheck = Make<QCheckBox>(this, QStringLiteral("readersCheck"),
                                 QStringLiteral("&Gözcü Kulesi Okuyucuları Tayin Et"));
  autoCapCheck =
      Make<QCheckBox>(this, QStringLiteral("autoCapCheck"), QStringLiteral("İlk &Harfleri Büyült"));

  auto *layout = new QVBoxLayout(this);
  for (QCheckBox *check : {altDateCheck, hostsCheck, readersCheck})
    layout->addWidget(check);
  layout->addWidget(BuildMeetingTimes());
  layout->addWidget(BuildProgramme());
  layout->addWidget(autoCapCheck);
  layout->addWidget(PickerWidgets::MakeOkCancel(this, okButton, cancelButton));

  // The logic is updated at once so the show-readers box appears or hides as this box is ticked.
  // It is connected before ShowValues runs, so ShowValues' setChecked fires it too, writing back
  // the value just read.
  connect(readersCheck, &QCheckBox::toggled, this, [this](bool on) {
    logic.Values().assignReaders = on;
    showReadersCheck->setVisible(logic.ShowReadersShown());
  });
  connect(serviceYearRadio, &QRadioButton::toggled, this,
          [this](bool on) { logic.Values().serviceYear = on; });
  // Each press moves to the next of the five styles, wrapping from the coloured one back to none.
  // ShowBand then relabels the button and shows the colour button only for the coloured style.
  connect(bandButton, &QPushButton::clicked, this, [this] {
    logic.NextBandStyle();
    ShowBand();
  });
  connect(colourButton, &QPushButton::clicked, this, &COptionsDlg::ChooseColour);
  ShowValues();
}

QWidget *COptionsDlg::BuildMeetingTimes() {
  auto *group = new QGroupBox(QStringLiteral(" Ibadet saati degisikligi "), this);
  calendarYearRadio = Make<QRadioButton>(group, QStringLiteral("calendarYearRadio"),
                                         QStringLiteral("&Takvim Yili (Oca-Ara)"));
  serviceYearRadio = Make<QRadioButton>(group, QStringLiteral("serviceYearRadio"),
                                        QStringLiteral("Hi&zmet Yili (Eyl-Ags)"));
  auto *row = new QHBoxLayout(group);
  row->addWidget(calendarYearRadio);
  row->addWidget(serviceYearRadio);
  return group;
}

QWidget *COptionsDlg::BuildProgramme() {
  auto *group = new QGroupBox(QStringLiteral(" Program Kağıdı "), this);
  showReadersCheck = Make<QCheckBox>(group, QStringLiteral("showReadersCheck"),
                                     QStringLiteral("Gözcü Kulesi &Okuyucularını Dahil Et"));
  omitTalkNumbersCheck = Make<QCheckBox>(group, QStringLiteral("omitTalkNumbersCheck"),
                                         QStringLiteral("Konuşma &No.'larını Dahil Etme"));
  omitOutgoingCheck = Make<QCheckBox>(group, QStringLiteral("omitOutgoingCheck"),
                                      QStringLiteral("&Dışarı Gidenleri Dahil Etme"));
  titleEdit = new QLineEdit(group);
  titleEdit->setObjectName(QStringLiteral("titleEdit"));
  // The band button starts without text; ShowBand sets it from the logic.
  bandButton = Make<QPushButton>(group, QStringLiteral("bandButton"), QString());
  colourButton = Make<QPushButton>(group, QStringLiteral("colourButton"), QStringLiteral("&Renk"));
  topMarginBox = new CNumberListBox(COptionsLogic::MaxMargin, group);
  topMarginBox->setObjectName(QStringLiteral("topMarginBox"));
  leftMarginBox = new CNumberListBox(COptionsLogic::MaxMargin, group);
  leftMarginBox->setObjectName(QStringLiteral("leftMarginBox"));
  printDateCheck = Make<QCheckBox>(group, QStringLiteral("printDateCheck"),
                                   QStringLiteral("Tarih &Bilgisini Yazdır"));
  // With auto-default off, giving these buttons focus does not make them the button that Enter
  // presses.
  for (QPushButton *button : {bandButton, colourButton})
    button->setAutoDefault(false);

  auto *column = new QVBoxLayout(group);
  for (QCheckBox *check : {showReadersCheck, omitTalkNumbersCheck, omitOutgoingCheck})
    column->addWidget(check);
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("&Program Başlığı"), titleEdit);
  form->addRow(QStringLiteral("Ü&st Boşluk ( 0.25 mm )"), topMarginBox);
  form->addRow(QStringLiteral("So&l Boşluk ( 0.25 mm )"), leftMarginBox);
  auto *band = new QHBoxLayout;
  band->addWidget(bandButton, 1);
  band->addWidget(colourButton);
  column->addLayout(band);
  column->addLayout(form);
  column->addWidget(printDateCheck);
  return group;
}

void COptionsDlg::ShowValues() {
  const Settings &v = logic.Values();
  altDateCheck->setChecked(v.altDateFormat);
  hostsCheck->setChecked(v.scheduleHosts);
  readersCheck->setChecked(v.assignReaders);
  (v.serviceYear ? serviceYearRadio : calendarYearRadio)->setChecked(true);
  showReadersCheck->setChecked(v.showReaders);
  showReadersCheck->setVisible(logic.ShowReadersShown());
  omitTalkNumbersCheck->setChecked(v.omitTalkNumbers);
  omitOutgoingCheck->setChecked(v.omitOutgoing);
  titleEdit->setText(v.programmeTitle);
  topMarginBox->setValue(v.topMargin);
  leftMarginBox->setValue(v.leftMargin);
  printDateCheck->setChecked(v.printDate);
  autoCapCheck->setChecked(v.autoCap);
  // The capitalise box is loaded whatever the language but shown only where the logic offers it;
  // accept still copies its state.
  autoCapCheck->setVisible(logic.AutoCapOffered());
  ShowBand();
}

void COptionsDlg::ShowBand() {
  bandButton->setText(logic.BandText());
  colourButton->setVisible(logic.ColourShown());
}

void COptionsDlg::ChooseColour() {
  // The chooser opens on the current band colour; a cancelled chooser leaves the colour as it was.
  QColorDialog chooser(logic.BandColour(), this);
  if (runner.run(chooser) == QDialog::Accepted)
    logic.SetBandColour(chooser.currentColor());
}

void COptionsDlg::accept() {
  // Band style and colour are not copied here, because the logic already holds them.
  Settings &v = logic.Values();
  v.topMargin = std::uint8_t(topMarginBox->value());
  v.leftMargin = std::uint8_t(leftMarginBox->value());
  v.altDateFormat = altDateCheck->isChecked();
  v.scheduleHosts = hostsCheck->isChecked();
  v.assignReaders = readersCheck->isChecked();
  v.serviceYear = serviceYearRadio->isChecked();
  v.showReaders = showReadersCheck->isChecked();
  v.omitTalkNumbers = omitTalkNumbersCheck->isChecked();
  v.omitOutgoing = omitOutgoingCheck->isChecked();
  v.programmeTitle = titleEdit->text();
  v.printDate = printDateCheck->isChecked();
  v.autoCap = autoCapCheck->isChecked();
  QDialog::accept();
}
