/*
 * Builds the two-step welcome page in a stacked widget: the first step collects our congregation's
 * fields and adds it through FirstStartLogic, and the second offers the imports and the sample
 * data. The line edits take their maximum lengths from the record field sizes. Imports go through
 * the runCommand callback and the sample data through openFolder; if runCommand is missing the
 * import does nothing, and if openFolder is missing a message is shown instead. DataChanged is
 * emitted after a successful add or import, and Done is emitted by the skip and finish buttons.
 */
#include "app/FirstStartPage.h"

#include "SampleData.h"
#include "app/CommandIds.h"
#include "store/CongregationRecords.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Day texts are read as consecutive ids starting at Monday, so combo index 0..6 matches the day
// numbers of FirstStartFields.
constexpr int FirstDayText = TextId::Monday; // Monday .. Sunday

QLabel *Heading(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  QFont font = label->font();
  // Headings are 1.4 times the label's default size, so 9 points become 12.6.
  font.setPointSizeF(font.pointSizeF() * 1.4);
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel *Paragraph(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

QComboBox *DayCombo(const QString &name, QWidget *parent) {
  auto *combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (int day = 0; day < 7; ++day)
    combo->addItem(LoadText(FirstDayText + day));
  // Index 6, the last of the seven days, matches the default day of FirstStartFields.
  combo->setCurrentIndex(6);
  return combo;
}

QLineEdit *Edit(const QString &name, int width, QWidget *parent) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Callers pass the record width minus one, so the edit accepts the same count of characters that
  // Problem reports as the limit.
  edit->setMaxLength(width);
  return edit;
}

} // namespace

CFirstStartPage::CFirstStartPage(CQrDoc &doc, DialogRunner runner,
                                 std::function<bool(int)> runCommand,
                                 std::function<bool(const QString &)> openFolder, QWidget *parent)
    : QWidget(parent), doc(doc), runner(std::move(runner)), runCommand(std::move(runCommand)),
      openFolder(std::move(openFolder)) {
  setObjectName(QStringLiteral("firstStartPage"));
  // The order of addWidget sets the step indexes: 0 is the congregation step and 1 the import
  // step, which the İleri handler switches to.
  steps = new QStackedWidget(this);
  steps->setObjectName(QStringLiteral("firstStartSteps"));
  steps->addWidget(BuildCongregationStep());
  steps->addWidget(BuildImportStep());
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(steps);
  // The page is kept to about 90 average characters wide, so the paragraphs wrap.
  setMaximumWidth(fontMetrics().averageCharWidth() * 90);
}

QWidget *CFirstStartPage::BuildCongregationStep() {
  auto *step = new QWidget(this);
  auto *layout = new QVBoxLayout(step);
  layout->addWidget(Heading(QStringLiteral("Hoş geldiniz"), step));
  layout->addWidget(
      Paragraph(QStringLiteral("Quoril, cemaatimizin umumi konuşma programını hazırlamanıza "
                               "yardım eder. Başlamak için önce kendi cemaatimizi tanıtın; "
                               "bunları daha sonra Düzenle menüsündeki Cemaatler ile "
                               "değiştirebilirsiniz. F1 her pencerede o pencerenin yardımını "
                               "açar."),
                step));

  const CongregationRecord rec{};
  nameEdit = Edit(QStringLiteral("nameEdit"), int(sizeof rec.name) - 1, step);
  address1Edit = Edit(QStringLiteral("address1Edit"), int(sizeof rec.hallAddress1) - 1, step);
  address2Edit = Edit(QStringLiteral("address2Edit"), int(sizeof rec.hallAddress2) - 1, step);
  dayOddCombo = DayCombo(QStringLiteral("dayOddCombo"), step);
  dayEvenCombo = DayCombo(QStringLiteral("dayEvenCombo"), step);
  timeOddEdit = Edit(QStringLiteral("timeOddEdit"), int(sizeof rec.meetingTimeOdd) - 1, step);
  timeEvenEdit = Edit(QStringLiteral("timeEvenEdit"), int(sizeof rec.meetingTimeEven) - 1, step);
  timeOddEdit->setPlaceholderText(QStringLiteral("ör. 10:00"));
  timeEvenEdit->setPlaceholderText(QStringLiteral("tek yıllardaki gibi"));
  circuitCombo = new QComboBox(step);
  circuitCombo->setObjectName(QStringLiteral("circuitCombo"));
  circuitCombo->setEditable(true);
  // NoInsert keeps a typed name out of the list; the name is read through currentText, and adding
  // our congregation creates the circuit if it is new.
  circuitCombo->setInsertPolicy(QComboBox::NoInsert);
  for (int pos = 0; pos < int(doc.Circuits().Count()); ++pos)
    circuitCombo->addItem(doc.Circuits().CircuitName(pos));
  // Index -1 starts with no circuit, so an untouched combo gives an empty name, which is read as
  // no circuit.
  circuitCombo->setCurrentIndex(-1);
  circuitCombo->lineEdit()->setMaxLength(int(sizeof CircuitRecord::name) - 1);
  // A change of the odd year's day carries over until the even year's is
  // chosen on its own.
  connect(dayOddCombo, &QComboBox::currentIndexChanged, this, [this](int day) {
    if (!dayEvenCombo->property("chosen").toBool())
      dayEvenCombo->setCurrentIndex(day);
  });
  // activated fires only on a user's choice and not on setCurrentIndex, so the copy above never
  // sets chosen itself.
  connect(dayEvenCombo, &QComboBox::activated, this,
          [this] { dayEvenCombo->setProperty("chosen", true); });

  auto *form = new QFormLayout;
  // Each label gets its field as buddy, so the & mnemonic focuses the field even when the row
  // shows a layout.
  const auto row = [form, step](const QString &label, QWidget *field, QLayout *inLayout = nullptr) {
    auto *text = new QLabel(label, step);
    text->setBuddy(field);
    if (inLayout)
      form->addRow(text, inLayout);
    else
      form->addRow(text, field);
  };
  row(QStringLiteral("Cemaatimizin &adı:"), nameEdit);
  const auto dayAndTime = [](QComboBox *day, QLineEdit *time) {
    auto *line = new QHBoxLayout;
    line->addWidget(day);
    line->addWidget(time);
    return line;
  };
  // The day combo is the buddy while the row shows the combo and the time edit side by side.
  row(QStringLiteral("Toplantı günü ve saati, &tek yıllar:"), dayOddCombo,
      dayAndTime(dayOddCombo, timeOddEdit));
  row(QStringLiteral("Toplantı günü ve saati, çi&ft yıllar:"), dayEvenCombo,
      dayAndTime(dayEvenCombo, timeEvenEdit));
  row(QStringLiteral("&Salon adresi:"), address1Edit);
  // The second address line sits under the first with an empty label.
  form->addRow(QString(), address2Edit);
  row(QStringLiteral("Ç&evre:"), circuitCombo);
  layout->addLayout(form);

  problemLabel = new QLabel(step);
  problemLabel->setObjectName(QStringLiteral("problemLabel"));
  problemLabel->setWordWrap(true);
  problemLabel->setStyleSheet(QStringLiteral("color: #a00000"));
  layout->addWidget(problemLabel);

  nextButton = new QPushButton(QStringLiteral("&İleri"), step);
  nextButton->setObjectName(QStringLiteral("nextButton"));
  nextButton->setDefault(true);
  skipButton = new QPushButton(QStringLiteral("Şimdilik &Geç"), step);
  skipButton->setObjectName(QStringLiteral("skipButton"));
  skipButton->setToolTip(QStringLiteral("Ana pencereye geçer; cemaatimizi daha sonra Düzenle "
                                        "menüsündeki Cemaatler ile ekleyebilirsiniz."));
  connect(nextButton, &QPushButton::clicked, this, [this] {
    // The page moves to the import step only when our congregation was stored.
    if (AddCongregation())
      steps->setCurrentIndex(1);
  });
  // Pressing Enter in the name edit clicks İleri.
  connect(nameEdit, &QLineEdit::returnPressed, nextButton, &QPushButton::click);
  connect(skipButton, &QPushButton::clicked, this, &CFirstStartPage::Done);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(skipButton);
  buttons->addWidget(nextButton);
  layout->addLayout(buttons);
  layout->addStretch();
  // Focus given to the page goes to the name edit.
  setFocusProxy(nameEdit);
  return step;
}

QWidget *CFirstStartPage::BuildImportStep() {
  auto *step = new QWidget(this);
  auto *layout = new QVBoxLayout(step);
  layout->addWidget(Heading(QStringLiteral("Cemaatimiz eklendi"), step));
  layout->addWidget(
      Paragraph(QStringLiteral("İsterseniz diğer cemaatleri ve biraderleri şimdi alın. Başka bir "
                               "koordinatörden gelen bir cemaat paketini ya da bir tablo "
                               "programında hazırlanmış CSV dosyalarını alabilirsiniz. Önce "
                               "programı tanımak isterseniz örnek veriler ayrı bir klasöre "
                               "yazılır ve programın ikinci bir penceresinde açılır; kendi "
                               "verileriniz değişmez."),
                step));
  const auto button = [this, step](const QString &name, const QString &text) {
    auto *b = new QPushButton(text, step);
    b->setObjectName(name);
    return b;
  };
  packageButton = button(QStringLiteral("packageButton"), QStringLiteral("Cemaat &Paketi Al..."));
  congregationsCsvButton = button(QStringLiteral("congregationsCsvButton"),
                                  QStringLiteral("&Cemaatleri Tablodan Al..."));
  brothersCsvButton =
      button(QStringLiteral("brothersCsvButton"), QStringLiteral("&Biraderleri Tablodan Al..."));
  sampleButton = button(QStringLiteral("sampleButton"),
                        QStringLiteral("Örnek &Verileri Ayrı Bir Klasörde Aç..."));
  connect(packageButton, &QPushButton::clicked, this, [this] { RunImport(Cmd::ReceivePackage); });
  connect(congregationsCsvButton, &QPushButton::clicked, this,
          [this] { RunImport(Cmd::ImportCongregationsCsv); });
  connect(brothersCsvButton, &QPushButton::clicked, this,
          [this] { RunImport(Cmd::ImportBrothersCsv); });
  connect(sampleButton, &QPushButton::clicked, this, &CFirstStartPage::OpenSample);
  for (QPushButton *b : {packageButton, congregationsCsvButton, brothersCsvButton, sampleButton})
    layout->addWidget(b);

  importLabel = new QLabel(step);
  importLabel->setObjectName(QStringLiteral("importLabel"));
  importLabel->setWordWrap(true);
  layout->addWidget(importLabel);

  finishButton = new QPushButton(QStringLiteral("&Bitir"), step);
  finishButton->setObjectName(QStringLiteral("finishButton"));
  finishButton->setDefault(true);
  connect(finishButton, &QPushButton::clicked, this, &CFirstStartPage::Done);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(finishButton);
  layout->addLayout(buttons);
  layout->addStretch();
  return step;
}

FirstStartFields CFirstStartPage::Fields() const {
  FirstStartFields f;
  f.name = nameEdit->text();
  f.hallAddress1 = address1Edit->text();
  f.hallAddress2 = address2Edit->text();
  f.dayOdd = dayOddCombo->currentIndex();
  f.timeOdd = timeOddEdit->text();
  f.dayEven = dayEvenCombo->currentIndex();
  f.timeEven = timeEvenEdit->text();
  f.circuit = circuitCombo->currentText();
  return f;
}

bool CFirstStartPage::AddCongregation() {
  const FirstStartFields fields = Fields();
  const QString problem = FirstStartLogic::Problem(fields);
  // The label is set even when the problem is empty, which clears a message left from an earlier
  // try.
  problemLabel->setText(problem);
  if (!problem.isEmpty())
    return false;
  // The store has shown its own message; this adds a short note under the fields.
  if (FirstStartLogic::AddOurCongregation(doc, fields) == 0) {
    problemLabel->setText(QStringLiteral("Cemaatimiz kaydedilemedi."));
    return false;
  }
  emit DataChanged();
  // Focus moves to Bitir, the default button of the next step.
  finishButton->setFocus();
  return true;
}

void CFirstStartPage::RunImport(int command) {
  // With no runCommand, or a command that fails or is cancelled, nothing is emitted and the label
  // keeps its text.
  if (!runCommand || !runCommand(command))
    return;
  emit DataChanged();
  // The label shows the totals after the import, not only what the import added.
  importLabel->setText(QStringLiteral("Şimdi %1 cemaat ve %2 birader kayıtlı.")
                           .arg(doc.Congregations().Count())
                           .arg(doc.Speakers().Count()));
}

bool CFirstStartPage::OpenSample() {
  FileChoice choice;
  choice.title = QStringLiteral("Örnek Veriler için Boş Bir Klasör Seçin");
  choice.folder = QDir::homePath();
  // Without a folder chooser the choice counts as cancelled.
  const QString folder = runner.chooseFolder ? runner.chooseFolder(this, choice) : QString();
  if (folder.isEmpty())
    return false;
  // QDir comparison refuses the program's own start folder, so the sample data is never written
  // over our data.
  if (QDir(folder) == QDir(doc.startDirectory)) {
    doc.Prompts().ShowMessage(
        QStringLiteral("Örnek veriler kendi veri klasörünüze yazılmaz. Boş bir klasör seçin."));
    return false;
  }
  QString error;
  // The sample data is dated from the document's today.
  const SampleResult result =
      WriteSampleData(SampleParameters::Demo(), folder,
                      QDate(doc.todayYear, doc.todayMonth, doc.todayDay), 1, &error);
  if (result != SampleResult::Written) {
    doc.Prompts().ShowMessage(QStringLiteral("Örnek veriler %1 klasörüne yazılamadı: %2")
                                  .arg(QDir::toNativeSeparators(folder), error));
    return false;
  }
  // If the folder cannot be opened, the data stays written and the user is told to open it; false
  // still means no second window.
  if (!openFolder || !openFolder(folder)) {
    doc.Prompts().ShowMessage(
        QStringLiteral("Örnek veriler %1 klasörüne yazıldı; programı o klasörde açın.")
            .arg(QDir::toNativeSeparators(folder)));
    return false;
  }
  // Reached only after the data was written and the second window was started.
  importLabel->setText(QStringLiteral("Örnek veriler %1 klasöründe ikinci bir pencerede açıldı.")
                           .arg(QDir::toNativeSeparators(folder)));
  return true;
}
