#pragma once

#include "app/FontChooser.h"
#include "reports/Report.h"
#include "reports/ReportType.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <memory>
#include <vector>

class CMainFrame;
class CQrDoc;
class QMenu;
class QPrinter;

// The report view: while a report is shown it draws the report's pages on
// a scrolling canvas, one page band of 11 inches under the other, and
// serves printing, preview, PDF and the report fonts. The main panel
// stands in its place otherwise (the frame switches between the two).
class CQrView : public QAbstractScrollArea {
  Q_OBJECT
public:
  CQrView(CQrDoc &doc, CMainFrame &frame, QWidget *parent = nullptr);
  ~CQrView() override;

  // Shows the report in the window, in report mode.
  void ShowReport(ReportType type, std::unique_ptr<CReport> report);
  ReportType CurrentReport() const { return type; }
  const CReport *Report() const { return report.get(); }
  int PageCount() const { return report ? report->PageCount() : 0; }

  // Pages and scroll sizes again from the document as it stands now, and a
  // repaint: after a change of fonts or options.
  void Refresh();
  // While a command runs the data may change under the pages laid out, so
  // the view shows a picture of them instead of laying any out; afterwards
  // the report is laid out again from the data as the command left it.
  void HoldPages();
  void ReleasePages();

  // -- printing. The report is paginated for the printer before the print
  // dialog opens, so the range it offers is what is printed.
  void Print();
  void Preview();
  void PrinterSetup();
  // Pages first..last (1-based) on the printer, the copies the printer
  // cannot make itself printed by the program; false when the printer
  // refused the job.
  bool PrintRange(QPrinter &printer, int first, int last);
  // Asks for a file name and writes the report as an A4 PDF.
  void SaveAsPdfAsked();
  bool SaveAsPdf(const QString &path);
  QPrinter &Printer();

  // -- fonts
  void SetFontChooser(FontChooser chooser) { fontChooser = std::move(chooser); }
  // The colour is always taken; the report is redrawn when the font
  // changed.
  void ChooseFont(FontSlot slot, int titleId);
  void ResetFonts();

  // The programme's right-button menu; null for other reports and in
  // panel mode.
  std::unique_ptr<QMenu> ContextMenu();

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  ReportDevice ScreenDevice() const;
  ReportDevice PaperDevice(QPrinter &printer) const;
  int PaperPaginate(QPrinter &printer);
  void UpdateScrollBars();
  int PageWidth() const;
  int PageHeight() const;
  void PaintVisiblePages(QPainter &painter, const QRect &area);

  CQrDoc &doc;
  CMainFrame &frame;
  ReportType type = ReportType::Programme;
  std::unique_ptr<CReport> report;
  std::unique_ptr<QPrinter> printer;
  FontChooser fontChooser;
  int held = 0;
  QPixmap heldPicture;
};
