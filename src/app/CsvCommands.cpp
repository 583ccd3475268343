/*
 * Installs the four spreadsheet commands as frame handlers and holds the export and import steps
 * they run. Export asks for a folder and writes a file with the kind's fixed name there. Import
 * asks for a file, reads and plans it, shows the plan in CCsvImportDlg and applies it only after
 * the dialog is accepted; the frame then follows the changed data.
 */
#include "app/CsvCommands.h"

#include "app/CommandIds.h"
#include "app/CsvImportDlg.h"
#include "app/MainFrame.h"
#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QDir>
#include <QFileInfo>

namespace {

void InstallExport(CMainFrame &frame, CQrDoc &doc, DialogRunner runner, int id, CsvKind kind) {
  frame.SetHandler(id, [&frame, &doc, runner, kind] {
    const QString folder =
        runner.chooseFolder(&frame, {QStringLiteral("Tablo dosyasının yazılacağı klasörü seçin"),
                                     doc.Files().Directory(), QString()});
    // An empty folder ends the command without writing anything.
    if (!folder.isEmpty())
      ExportCsv(doc, kind, folder);
  });
}

void InstallImport(CMainFrame &frame, CQrDoc &doc, DialogRunner runner, int id, CsvKind kind) {
  frame.SetHandler(id, [&frame, &doc, runner, kind] {
    const QString path = runner.chooseFile(
        &frame, {QStringLiteral("Alınacak tablo dosyasını ( .CSV ) seçin"), doc.Files().Directory(),
                 QStringLiteral("Tablo Dosyaları (*.csv *.CSV)")});
    // FollowDataChange runs only after an import that reports it applied something; a cancelled,
    // refused or failed import leaves the frame as it was.
    if (path.isEmpty() || !ImportCsv(doc, kind, path, runner, &frame))
      return;
    frame.FollowDataChange();
  });
}

} // namespace

void InstallCsvCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  InstallExport(frame, doc, runner, Cmd::ExportCongregationsCsv, CsvKind::Congregations);
  InstallExport(frame, doc, runner, Cmd::ExportBrothersCsv, CsvKind::Brothers);
  InstallImport(frame, doc, runner, Cmd::ImportCongregationsCsv, CsvKind::Congregations);
  InstallImport(frame, doc, runner, Cmd::ImportBrothersCsv, CsvKind::Brothers);
}

bool ExportCsv(CQrDoc &doc, CsvKind kind, const QString &folder) {
  const QString path = QDir(folder).filePath(CCsvExport::FileName(kind));
  const QString shown = QDir::toNativeSeparators(path);
  // An existing file is replaced only after a yes; a no returns false with nothing written.
  if (QFileInfo::exists(path) &&
      !doc.Prompts().AskYesNo(
          QStringLiteral("%1 zaten var. Yenisiyle değiştirilsin mi?").arg(shown)))
    return false;
  if (!CCsvExport::WriteTo(doc, kind, path)) {
    // A write failure is reported through the document and counts as nothing written.
    doc.ReportWriteFailure(shown);
    return false;
  }
  doc.Prompts().ShowMessage(
      (kind == CsvKind::Congregations ? QStringLiteral("Cemaatler \"%1\" dosyasına yazıldı.")
                                      : QStringLiteral("Biraderler \"%1\" dosyasına yazıldı."))
          .arg(shown) +
      QStringLiteral("\n\nDosya bir tablo programında açılabilir (UTF-8, virgülle ayrılmış)."));
  return true;
}

bool ImportCsv(CQrDoc &doc, CsvKind kind, const QString &path, DialogRunner runner,
               QWidget *parent) {
  QByteArray bytes;
  QString error;
  if (!CCsvPlanner::ReadFile(path, &bytes, &error)) {
    doc.Prompts().ShowMessage(error);
    return false;
  }
  // The plan is computed before any dialog, and a plan carrying a refusal stops here, so the
  // preview is never shown for a refused plan.
  const CsvPlan plan = CCsvPlanner::Plan(doc, kind, bytes);
  if (!plan.refusal.isEmpty()) {
    doc.Prompts().ShowMessage(plan.refusal);
    return false;
  }
  CCsvImportDlg dlg(plan, path, parent);
  if (runner.run(dlg) != QDialog::Accepted)
    return false;
  // Apply can still refuse; its message is shown, and the return value follows result.applied
  // alone, not the presence of a refusal text.
  const CsvImportResult result = CCsvImport(doc, plan).Apply();
  if (!result.refusal.isEmpty())
    doc.Prompts().ShowMessage(result.refusal);
  return result.applied;
}
