#pragma once

#include "console/LocalTalksLogic.h"
#include "console/SchedulePage.h"
#include "controls/DialogRunner.h"

#include <QFont>
#include <QHash>

#include <vector>

class CLocalTalksModel;
class QLabel;
class QPushButton;
class QTableView;

// The local talks page: the visiting speakers of 26 weeks with their talks,
// congregations and the request, confirmation and reminder ticks, and the
// pickers that fill a week.
class CLocalTalksPage : public CSchedulePage {
  Q_OBJECT
public:
  CLocalTalksPage(CQrDoc &doc, const CPlanningWeek &planning, DialogRunner runner,
                  QWidget *parent = nullptr);

  void Refresh() override;
  void SelectRow(int row) override;
  void Commit() override;
  const CLocalTalksLogic &Logic() const { return logic; }

  QTableView *weekList = nullptr;
  QLabel *dateLabel = nullptr;
  QLabel *talkTitle = nullptr;
  QLabel *unavailableLegend = nullptr;
  QLabel *conflictLabel = nullptr;
  QLabel *swapPrompt = nullptr;
  QPushButton *talkButton = nullptr;
  QPushButton *speakerButton = nullptr;
  QPushButton *thirdButton = nullptr;
  QPushButton *clearButton = nullptr;
  QPushButton *contactsButton = nullptr;
  QPushButton *substituteButton = nullptr;
  QPushButton *undoSubstituteButton = nullptr;
  QPushButton *availabilityButton = nullptr;
  QPushButton *speakerHistoryButton = nullptr;
  QPushButton *talkHistoryButton = nullptr;

protected:
  void Build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Layout();
  void Connect();
  QPushButton *Button(const QString &name, const QString &text);
  void Fill();
  void FitColumns();
  int TextWidth(const QString &text);
  void ShowControls();
  void RowSelected(int row);
  void CellClicked(const QModelIndex &index);
  // A double-click or Enter on a cell: the choice of that column.
  void CellActivated(const QModelIndex &index);
  void Edited();
  void ChooseTalk();
  void ChooseSpeaker();
  void ThirdClicked();
  void ClearClicked();
  void ChooseSubstitute();
  void UndoSubstitute();
  void ShowContacts();
  void ShowAvailability();
  void ShowSpeakerHistory();
  void ShowTalkHistory();

  CQrDoc &doc;
  DialogRunner runner;
  CLocalTalksLogic logic;
  CLocalTalksModel *model = nullptr;
  // FitColumns' measurements: the dates and talk numbers of the window are
  // a few hundred texts at most.
  QFont measuredFont;
  QHash<QString, int> textWidths;
  std::vector<int> headingWidths;
};
