#include "app/ExchangeCommands.h"

#include "app/CommandIds.h"
#include "app/CongregationChooseDlg.h"
#include "app/CsvCommands.h"
#include "app/MainFrame.h"
#include "app/PackageImportDlg.h"
#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"
#include "exchange/ProgrammeExport.h"
#include "pickers/WeekRangeDlg.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

void InstallExchangeCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::CreatePackage, [&frame, &doc, runner] {
    CCongregationChooseDlg chooser(doc, CCongregationChooseLogic::Package, &frame);
    if (runner.run(chooser) == QDialog::Accepted && chooser.ChosenKey() != 0)
      CPackageExport::ExportPackage(doc, chooser.ChosenKey());
  });
  frame.SetHandler(Cmd::ReceivePackage, [&frame, &doc, runner] {
    const QString path =
        runner.chooseFile(&frame, {LoadText(1151), doc.Files().Directory(),
                                   LoadText(1157) + QStringLiteral(" (*.c1d *.C1D)")});
    if (path.isEmpty() || !ReceivePackage(doc, path, runner, &frame))
      return;
    frame.FollowDataChange();
  });
  InstallCsvCommands(frame, doc, runner);
}

bool ReceivePackage(CQrDoc &doc, const QString &path, DialogRunner runner, QWidget *parent) {
  Package package;
  QString error;
  if (!CPackageReader::ReadFile(path, package, &error)) {
    doc.Prompts().ShowMessage(error);
    return false;
  }
  CPackageImportDlg dlg(doc, package, path, runner, parent);
  if (runner.run(dlg) != QDialog::Accepted)
    return false;
  const PackageImportResult result =
      CPackageImport(doc, package, dlg.Logic().Plan()).Apply(dlg.Logic().Selection());
  if (!result.refusal.isEmpty())
    doc.Prompts().ShowMessage(result.refusal);
  if (result.applied)
    doc.Prompts().ShowMessage(dlg.Logic().FinishedText(result));
  return result.applied;
}

void ConnectProgrammeExport(CWeekRangeDlg &dlg, CQrDoc &doc) {
  QObject::connect(&dlg, &CWeekRangeDlg::ExportRequested, &dlg, [&doc](int first, int count) {
    CProgrammeExport::ExportProgramme(doc, first, count);
  });
}
