#pragma once

#include "app/FirstStartLogic.h"
#include "controls/DialogRunner.h"

#include <QWidget>

#include <functional>

class CQrDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The welcome of the first day, shown by the main window in place of the
// panel while the data folder holds no congregation. First our
// congregation: its name, meeting days and times, hall and circuit; "İleri"
// adds it and makes it ours. Then, if the user wishes, data from
// elsewhere: a package, the spreadsheet files, or the sample data opened
// in a folder of its own. "Şimdilik Geç" and "Bitir" go to the panel.
class CFirstStartPage : public QWidget {
  Q_OBJECT
public:
  // runCommand runs one of the main window's commands (the imports);
  // openFolder starts the program on another data folder.
  CFirstStartPage(CQrDoc &doc, DialogRunner runner, std::function<bool(int)> runCommand,
                  std::function<bool(const QString &)> openFolder, QWidget *parent = nullptr);

  FirstStartFields Fields() const;
  // The first step's "İleri": adds our congregation; false when something
  // was refused (said under the fields or by the store).
  bool AddCongregation();
  // Writes the sample data into a folder the user chooses and opens the
  // program on it; our own data folder is not touched.
  bool OpenSample();

  QStackedWidget *steps = nullptr;
  QLineEdit *nameEdit = nullptr;
  QLineEdit *address1Edit = nullptr;
  QLineEdit *address2Edit = nullptr;
  QComboBox *dayOddCombo = nullptr;
  QLineEdit *timeOddEdit = nullptr;
  QComboBox *dayEvenCombo = nullptr;
  QLineEdit *timeEvenEdit = nullptr;
  QComboBox *circuitCombo = nullptr;
  QLabel *problemLabel = nullptr;
  QPushButton *nextButton = nullptr;
  QPushButton *skipButton = nullptr;
  QPushButton *packageButton = nullptr;
  QPushButton *congregationsCsvButton = nullptr;
  QPushButton *brothersCsvButton = nullptr;
  QPushButton *sampleButton = nullptr;
  QLabel *importLabel = nullptr;
  QPushButton *finishButton = nullptr;

signals:
  // The welcome is over: the main window shows its panel.
  void Done();
  // Our congregation was added (or data imported): the window follows.
  void DataChanged();

private:
  QWidget *BuildCongregationStep();
  QWidget *BuildImportStep();
  void RunImport(int command);

  CQrDoc &doc;
  DialogRunner runner;
  std::function<bool(int)> runCommand;
  std::function<bool(const QString &)> openFolder;
};
