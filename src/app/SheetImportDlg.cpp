#include "app/SheetImportDlg.h"

#include <QLabel>
#include <QPlainTextEdit>

CSheetImportDlg::CSheetImportDlg(CQrDoc &doc, const SpeakerSheet &sheet, const QString &path,
                                 DialogRunner runner, QWidget *parent)
    : CPlanImportDlg(doc, std::move(runner), parent), logic(doc, sheet, path) {
  setObjectName(QStringLiteral("sheetImportDlg"));
  Start(QStringLiteral("Listedeki biraderler"));
}

QList<QWidget *> CSheetImportDlg::OwnWidgets() {
  notesView = new QPlainTextEdit(this);
  notesView->setObjectName(QStringLiteral("notesView"));
  notesView->setReadOnly(true);
  notesView->setTabChangesFocus(true);
  notesView->setAccessibleName(QStringLiteral("Listeyle ilgili notlar"));
  notesView->setMaximumHeight(notesView->fontMetrics().lineSpacing() * 7);
  auto *notesLabel = new QLabel(QStringLiteral("&Notlar"), this);
  notesLabel->setBuddy(notesView);
  return {notesLabel, notesView};
}

// The notes change only with the plan; setting the same text again would
// scroll them back to the top at every change of the selection.
void CSheetImportDlg::UpdateOwnWidgets() {
  const QString notes = logic.NotesText();
  if (notesView->toPlainText() != notes)
    notesView->setPlainText(notes);
}
