/*
 * Draws the current report in a scroll area as a column of page bands centred in the viewport, and
 * sends it to the printer, the preview and PDF. Refresh() paginates for the screen and
 * PaperPaginate() for paper; each printing path paginates for the printer first and calls
 * Refresh() afterwards to bring the screen layout back. HoldPages() and ReleasePages() nest by
 * counting, and while held the paint event shows a grabbed picture instead of laying out pages.
 * The fonts and the programme's right-button menu act through the document and the frame's
 * commands.
 */
#include "app/QrView.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "reports/PagePainter.h"
#include "reports/ReportOutput.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

#include <algorithm>

namespace {

// The programme's right-button menu: text string and command.
struct MenuEntry {
  int textId;
  int command;
};
// Each entry is enabled only while the frame's own action for its command is; see ContextMenu().
constexpr MenuEntry programmeMenu[] = {
    {TextId::Options, Cmd::Options},
    {TextId::FontForTitle, Cmd::TitleFont},
    {TextId::FontForDate, Cmd::DateFont},
    {TextId::FontForTalk, Cmd::TalkFont},
    {TextId::FontForComments, Cmd::CommentFont},
    {TextId::FontForSpeaker, Cmd::SpeakerFont},
    {TextId::FontForText, Cmd::TextFont},
    {TextId::ResetFonts, Cmd::ResetFonts},
};

} // namespace

CQrView::CQrView(CQrDoc &doc, CMainFrame &frame, QWidget *parent)
    : QAbstractScrollArea(parent), doc(doc), frame(frame), fontChooser(DialogFontChooser()) {
  setObjectName(QStringLiteral("reportView"));
  setAccessibleName(QStringLiteral("Rapor"));
  // StrongFocus lets the view take keys, so Escape, Home and End reach keyPressEvent().
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
}

CQrView::~CQrView() = default;

ReportDevice CQrView::ScreenDevice() const {
  return ReportDevice::Of(*viewport(), ReportDevice::Target::Screen, PrintedOn(doc));
}

ReportDevice CQrView::PaperDevice(QPrinter &target) const {
  return ReportDevice::Of(target, ReportDevice::Target::Paper, PrintedOn(doc));
}

// The canvas band is 8 by 11 inches; the screen shows the width of an A4
// sheet so that text running past the band is seen as on paper.
int CQrView::PageWidth() const { return viewport()->logicalDpiX() * 827 / 100; }
// E.g. at 96 dpi a band is 1056 pixels high and, from PageWidth(), 793 pixels wide.
int CQrView::PageHeight() const { return viewport()->logicalDpiY() * 11; }

void CQrView::ShowReport(ReportType reportType, std::unique_ptr<CReport> shown) {
  type = reportType;
  report = std::move(shown);
  // The window size is set only while the frame holds none, e.g. at 96 dpi the smaller of the
  // screen width and 796 pixels, by the screen height less 12 pixels.
  if (!frame.ReportSize().isValid()) {
    // A page-shaped window: 8.3 inches wide where the screen allows it.
    const QRect desktop = screen()->availableGeometry();
    const int dpi = logicalDpiX();
    frame.SetReportSize(
        QSize(std::min(desktop.width(), 83 * dpi / 10), desktop.height() - logicalDpiY() / 8));
  }
  frame.SetReportShown(true);
  // Each new report opens at its top left corner.
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  Refresh();
  setFocus();
}

void CQrView::Refresh() {
  if (report)
    report->Paginate(ScreenDevice());
  UpdateScrollBars();
  viewport()->update();
}

void CQrView::HoldPages() {
  // Only the outermost hold grabs a picture; nested holds just count, and with no report or in
  // panel mode nothing is grabbed, so painting then only fills the background.
  if (held++ == 0 && report && frame.ReportShown())
    heldPicture = viewport()->grab();
}

void CQrView::ReleasePages() {
  // Only the release that brings the count back to zero drops the picture and lays the pages out
  // again; a release with no hold is ignored.
  if (held == 0 || --held > 0)
    return;
  heldPicture = QPixmap();
  if (frame.ReportShown())
    Refresh();
}

void CQrView::UpdateScrollBars() {
  const int dpiX = viewport()->logicalDpiX(), dpiY = viewport()->logicalDpiY();
  const QSize area = viewport()->size();
  // The scroll height is all bands stacked, e.g. 3 pages at 96 dpi in a 900 pixel viewport give a
  // range of 0 to 3168 - 900 = 2268.
  const int height = PageCount() * PageHeight();
  verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
  // The page step is 4 inches and the line step a sixth of an inch, in this screen's pixels.
  verticalScrollBar()->setPageStep(4 * dpiY);
  verticalScrollBar()->setSingleStep(dpiY / 6);
  horizontalScrollBar()->setRange(0, std::max(0, PageWidth() - area.width()));
  horizontalScrollBar()->setPageStep(2 * dpiX);
  horizontalScrollBar()->setSingleStep(dpiX / 10);
}

void CQrView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void CQrView::paintEvent(QPaintEvent *event) {
  QPainter painter(viewport());
  if (held > 0) {
    // While held, nothing is laid out from data a running command may be changing.
    painter.fillRect(event->rect(), palette().window());
    if (!heldPicture.isNull())
      painter.drawPixmap(0, 0, heldPicture);
    return;
  }
  PaintVisiblePages(painter, event->rect());
}

// Only the pages the area shows are laid out.
void CQrView::PaintVisiblePages(QPainter &painter, const QRect &area) {
  if (!report)
    return;
  const int pageHeight = PageHeight();
  // Pages are centred when the viewport is wider than a page and start at its left edge otherwise;
  // the scroll position then shifts them.
  const int left =
      std::max(0, (viewport()->width() - PageWidth()) / 2) - horizontalScrollBar()->value();
  const int top = -verticalScrollBar()->value();
  // Integer division finds the bands the dirty area touches, e.g. 1056 pixel pages scrolled to
  // 1000 with an area from 0 to 899 give pages 0 and 1; with no pages lastPage is -1 and nothing
  // is drawn.
  const int firstPage = std::max(0, (area.top() - top) / pageHeight);
  const int lastPage = std::min(PageCount() - 1, (area.bottom() - top) / pageHeight);
  for (int page = firstPage; page <= lastPage; ++page) {
    const QRect sheet(left, top + page * pageHeight, PageWidth(), pageHeight);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(sheet.bottomLeft(), sheet.bottomRight());
    painter.save();
    painter.translate(sheet.topLeft());
    // Each page is laid out just before it is drawn; save and restore keep this band's translation
    // from reaching the next one.
    PaintPage(painter, report->LayoutPage(page));
    painter.restore();
  }
}

void CQrView::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Escape:
    // The frame's command does the switch back to the panel.
    frame.RunCommand(Cmd::BackToPanel);
    return;
  case Qt::Key_Home:
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    return;
  case Qt::Key_End:
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    return;
  default:
    QAbstractScrollArea::keyPressEvent(event);
  }
}

std::unique_ptr<QMenu> CQrView::ContextMenu() {
  // Null outside report mode, with no report, or for any report but the programme;
  // contextMenuEvent() then shows nothing.
  if (!frame.ReportShown() || !report || type != ReportType::Programme)
    return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  menu->setObjectName(QStringLiteral("programmeMenu"));
  for (const MenuEntry &entry : programmeMenu) {
    QAction *action = menu->addAction(LoadText(entry.textId));
    const int command = entry.command;
    const QAction *frameAction = frame.Action(command);
    action->setEnabled(frameAction && frameAction->isEnabled());
    // command is captured by value, so each action runs its own entry's command through the frame.
    connect(action, &QAction::triggered, this, [this, command] { frame.RunCommand(command); });
  }
  return menu;
}

void CQrView::contextMenuEvent(QContextMenuEvent *event) {
  if (const std::unique_ptr<QMenu> menu = ContextMenu())
    menu->exec(event->globalPos());
}

// -- fonts

void CQrView::ChooseFont(FontSlot slot, int titleId) {
  // The chooser edits a copy; the document is written only when the chooser accepts.
  StoredFont setting = doc.fonts[slot];
  if (!fontChooser || !fontChooser(setting, LoadText(titleId), this))
    return;
  // The fonts are compared with the colour made equal, so a colour change alone does not count as
  // a font change.
  const bool fontChanged = [&] {
    StoredFont colourOnly = setting;
    colourOnly.colour = doc.fonts[slot].colour;
    return !(colourOnly == doc.fonts[slot]);
  }();
  const bool colourChanged = setting.colour != doc.fonts[slot].colour;
  // Stored whenever the chooser accepts; the repaint follows only when the font or the colour
  // differs.
  doc.fonts[slot] = setting;
  if (fontChanged || colourChanged)
    Refresh();
}

void CQrView::ResetFonts() {
  doc.ReadFonts(true);
  Refresh();
}

// -- printing

QPrinter &CQrView::Printer() {
  if (!printer) {
    // Made on first use and kept, so settings from the setup and print dialogs carry over between
    // jobs.
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The canvas stands at the sheet's corner; its own margins come from
    // the options.
    printer->setFullPage(true);
  }
  // The job, and the file the print dialog suggests, are named after the
  // report shown now; a file printed to before keeps its folder.
  QString name = report ? report->JobName().trimmed() : QString();
  // A slash would be read as a folder in the file name, so it becomes a dash.
  name.replace(u'/', u'-');
  printer->setDocName(name);
  if (!name.isEmpty() && !printer->outputFileName().isEmpty())
    printer->setOutputFileName(
        QFileInfo(printer->outputFileName()).dir().filePath(name + QStringLiteral(".pdf")));
  return *printer;
}

int CQrView::PaperPaginate(QPrinter &target) {
  return report ? report->Paginate(PaperDevice(target)) : 0;
}

bool CQrView::PrintRange(QPrinter &target, int first, int last) {
  if (!report)
    return false;
  const int count = PaperPaginate(target);
  // The range is kept inside the paper pagination, e.g. with 4 pages 0..9 becomes 1..4 and 3..2
  // becomes 3..3.
  first = std::clamp(first, 1, count);
  last = std::clamp(last, first, count);
  // A printer that makes its own copies is sent the range once.
  const bool emulate = !target.supportsMultipleCopies();
  const int copies = emulate ? target.copyCount() : 1;
  std::vector<int> pages = PrintSequence(first, last, copies, target.collateCopies());
  // The sequence is built from the 1-based range; each entry is lowered by one for the report's
  // 0-based pages.
  for (int &page : pages)
    --page;
  target.setDocName(report->JobName());
  // The frame knows a job is running for exactly the length of PaintPages().
  frame.SetPrinting(true);
  const bool printed = PaintPages(*report, target, pages);
  frame.SetPrinting(false);
  Refresh(); // the screen's own pagination again
  return printed;
}

void CQrView::Print() {
  if (!report)
    return;
  QPrinter &target = Printer();
  const int count = PaperPaginate(target);
  QPrintDialog dialog(&target, this);
  dialog.setMinMax(1, count);
  dialog.setFromTo(1, count);
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile);
  // A cancel still needs Refresh(), because PaperPaginate() has already replaced the screen's
  // pages.
  if (dialog.exec() != QDialog::Accepted) {
    Refresh();
    return;
  }
  const bool range = target.printRange() == QPrinter::PageRange;
  if (!PrintRange(target, range ? target.fromPage() : 1, range ? target.toPage() : count))
    doc.Prompts().ShowMessage(LoadText(TextId::NoPrinter));
}

void CQrView::Preview() {
  if (!report)
    return;
  QPrintPreviewDialog dialog(&Printer(), this);
  // The preview asks for pages itself, possibly more than once; each request paginates for its
  // printer and paints every page.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
    frame.SetPrinting(true);
    PaintPages(*report, *target, AllPages(PaperPaginate(*target)));
    frame.SetPrinting(false);
  });
  dialog.exec();
  Refresh();
}

void CQrView::PrinterSetup() {
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
  Refresh();
}

bool CQrView::SaveAsPdf(const QString &path) {
  if (!report)
    return false;
  QString error;
  // Written from the report, not through the printer object; Refresh() restores the screen pages
  // either way, and a failed write is reported by the document with its path.
  const bool written = WriteReportPdf(*report, path, PrintedOn(doc), &error);
  Refresh();
  if (!written)
    doc.ReportWriteFailure(path);
  return written;
}

void CQrView::SaveAsPdfAsked() {
  if (!report)
    return;
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF Olarak Kaydet"),
                                                    report->JobName() + QStringLiteral(".pdf"),
                                                    QStringLiteral("PDF (*.pdf)"));
  // An empty path means the file dialog was cancelled.
  if (!path.isEmpty())
    SaveAsPdf(path);
}
