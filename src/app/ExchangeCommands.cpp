/*
 * Binds the package and speaker sheet commands to the main window and carries out the receive and
 * send steps they share. A receive reads the file, shows its import dialog, applies the dialog's
 * plan with the user's selection, then shows any refusal and the finished text. The handlers call
 * FollowDataChange only when something was applied. Sending draws the sheet report as PDF pages
 * and writes them with the sheet data. The week range picker's export request is passed on to the
 * programme export.
 */
#include "app/ExchangeCommands.h"

#include "app/CommandIds.h"
#include "app/CongregationChooseDlg.h"
#include "app/CsvCommands.h"
#include "app/MainFrame.h"
#include "app/PackageImportDlg.h"
#include "app/SheetImportDlg.h"
#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"
#include "exchange/ProgrammeExport.h"
#include "exchange/SheetExport.h"
#include "exchange/SheetImport.h"
#include "exchange/SheetPdf.h"
#include "pickers/WeekRangeDlg.h"
#include "reports/ReportDevice.h"
#include "reports/ReportOutput.h"
#include "reports/SpeakerSheetReport.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

void InstallExchangeCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::CreatePackage, [&frame, &doc, runner] {
    CCongregationChooseDlg chooser(doc, CCongregationChooseLogic::Package, &frame);
    // A chosen key of 0 counts as no congregation, so nothing is written.
    if (runner.run(chooser) == QDialog::Accepted && chooser.ChosenKey() != 0)
      CPackageExport::ExportPackage(doc, chooser.ChosenKey());
  });
  frame.SetHandler(Cmd::ReceivePackage, [&frame, &doc, runner] {
    const QString path = runner.chooseFile(
        &frame, {LoadText(TextId::ChooseCongregationDataFile), doc.Files().Directory(),
                 LoadText(TextId::CongregationDataFiles) + QStringLiteral(" (*.c1d *.C1D)")});
    // An empty path means the chooser was cancelled; a false return means nothing was imported, so
    // the views are left as they are.
    if (path.isEmpty() || !ReceivePackage(doc, path, runner, &frame))
      return;
    frame.FollowDataChange();
  });
  frame.SetHandler(Cmd::SendSheet, [&frame, &doc, runner] {
    CCongregationChooseDlg chooser(doc, CCongregationChooseLogic::Package, &frame);
    if (runner.run(chooser) != QDialog::Accepted || chooser.ChosenKey() == 0)
      return;
    const QString name = doc.Congregations().CongregationNameByKey(chooser.ChosenKey(), false);
    const QString path = runner.chooseSaveFile(
        &frame, {QStringLiteral("Konuşmacı listesini kaydet"),
                 QDir(doc.Files().Directory()).filePath(CSheetExport::FileName(name)),
                 QStringLiteral("PDF dosyaları (*.pdf)")});
    // A path without a suffix gets .pdf below, so "liste" is written as "liste.pdf".
    if (path.isEmpty())
      return;
    // The chooser has asked before a file is replaced.
    SendSheet(doc, chooser.ChosenKey(),
              QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path, true);
  });
  frame.SetHandler(Cmd::ReceiveSheet, [&frame, &doc, runner] {
    const QString path = runner.chooseFile(
        &frame, {QStringLiteral("Alınacak konuşmacı listesini (PDF) seçin"),
                 doc.Files().Directory(), QStringLiteral("PDF dosyaları (*.pdf *.PDF)")});
    if (path.isEmpty() || !ReceiveSheet(doc, path, runner, &frame))
      return;
    frame.FollowDataChange();
  });
  InstallCsvCommands(frame, doc, runner);
}

bool ReceiveSheet(CQrDoc &doc, const QString &path, DialogRunner runner, QWidget *parent) {
  QByteArray json;
  SpeakerSheet sheet;
  QString error;
  // Both steps put their reason into error, which is shown as it stands; the parse runs only when
  // the metadata was read.
  if (!SheetPdf::ReadMetaFile(path, &json, &error) || !SheetJson::Parse(json, sheet, &error)) {
    doc.Prompts().ShowMessage(error);
    return false;
  }
  CSheetImportDlg dlg(doc, sheet, path, runner, parent);
  if (runner.run(dlg) != QDialog::Accepted)
    return false;
  // The import applies the plan the dialog built, limited to the rows the user selected.
  const SheetImportResult result =
      CSheetImport(doc, dlg.Logic().Plan()).Apply(dlg.Logic().Selection());
  // A refusal and the finished text can both be shown, one after the other; only applied counts as
  // a successful receive.
  if (!result.refusal.isEmpty())
    doc.Prompts().ShowMessage(result.refusal);
  if (result.applied)
    doc.Prompts().ShowMessage(dlg.Logic().FinishedText(result));
  return result.applied;
}

// The pages are drawn as every report is, for the PDF; the data goes into
// their form field.
bool SendSheet(CQrDoc &doc, int key, const QString &path, bool replaceConfirmed) {
  CSpeakerSheetReport report(doc, key, CPackageExport::Brothers(doc, key));
  QByteArray pages;
  // The pages are drawn first, so a drawing failure stops before any file is written.
  if (!ReportPdfBytes(report, PrintedOn(doc), &pages)) {
    doc.Prompts().ShowMessage(QStringLiteral("Konuşmacı listesinin sayfaları çizilemedi."));
    return false;
  }
  // Any outcome other than Written returns false without a message from here.
  if (SheetPdf::WriteSheet(doc, key, pages, path, replaceConfirmed) !=
      CSheetExport::Outcome::Written)
    return false;
  doc.Prompts().ShowMessage(
      QStringLiteral("%1 cemaatinin konuşmacı listesi \"%2\" dosyasına yazıldı. Bu dosyayı "
                     "konuşmacı değiş-tokuşu yaptığınız koordinatörlere gönderebilirsiniz.")
          .arg(doc.Congregations().CongregationNameByKey(key, false),
               QDir::toNativeSeparators(path)));
  return true;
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
  // The dialog is the connection's context, so the connection ends with the dialog; doc is
  // captured by reference and must outlive it.
  QObject::connect(&dlg, &CWeekRangeDlg::ExportRequested, &dlg, [&doc](CWeek first, int count) {
    CProgrammeExport::ExportProgramme(doc, first, count);
  });
}
