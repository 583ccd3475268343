/*
 * The base of a one-page letter. Paginate must run first: it keeps the target device, builds the
 * fonts at the device's vertical resolution, sets a line height of a quarter inch and, for a
 * subclass that asks for one, fits the header. LayoutPage then has the subclass's Draw fill the
 * page and adds the footer. LoadMap is for subclasses: it reads the map picture once, so DrawMap
 * only stretches the kept image.
 */
#include "reports/LetterReport.h"

#include "reports/PageBuilder.h"
#include "reports/Picture.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The resolution of the finest page a letter is drawn on: the PDF's.
constexpr int MapDpi = 600;

} // namespace

int CLetterReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  // A quarter inch a line: at 600 dpi each line is 150 units.
  metrics.SetLineHeight(device.dpiY / 4);
  if (HasHeader())
    CReportBands::FitHeader(metrics, *fonts, device, doc.settings, JobName());
  return 1;
}

ReportPage CLetterReport::LayoutPage(int page) const {
  // Until Paginate has built the fonts, and for any page but the first, the result is an empty
  // page.
  if (!fonts || page != 0)
    return {};
  CPageBuilder builder(metrics);
  Draw(builder);
  CReportBands(doc.settings, metrics, *fonts).DrawFooter(builder, device, 0, 1);
  return builder.Take();
}

void CLetterReport::LoadMap(int congregationKey) {
  // The table gives a 1-based position and 0 when the key is unknown, so an unknown key gives -1
  // here and leaves mapProblem empty.
  const int pos = doc.Congregations().FindCongregationByKey(congregationKey) - 1;
  CongregationRecord rec{};
  if (pos < 0 || doc.Congregations().ReadCongregation(pos, rec) == 0)
    return;
  const QString name = RecordText::Read(rec.mapFile).trimmed();
  if (name.isEmpty())
    return;
  // The record holds a bare file name; anything else is not looked for.
  if (QFileInfo(name).fileName() != name || name == u".." || name == u".") {
    mapProblem = QStringLiteral("%1: harita dosya adı geçersiz").arg(name);
    return;
  }
  CPicture picture;
  // The path is taken relative to the data directory, and mapProblem is handed to the loader to
  // take the reason when loading fails.
  if (!picture.LoadFile(QDir(doc.startDirectory).filePath(name), &mapProblem))
    return;
  // Drawn on every paint: a picture finer than the finest page it lands on
  // is made smaller once, here.
  const QSize finest(7 * MapDpi, 5 * MapDpi);
  map = picture.Image();
  if (map.width() > finest.width() || map.height() > finest.height())
    map = map.scaled(map.size().boundedTo(finest), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CLetterReport::DrawMap(CPageBuilder &page, const QRect &rect) const {
  QRect fitted = rect;
  // When the rectangle starts below the page's bottom limit its height drops to zero or less and
  // nothing is drawn.
  fitted.setBottom(std::min(fitted.bottom(), page.BottomLimit()));
  if (!map.isNull() && fitted.height() > 0)
    page.Image(fitted, map);
}

void CLetterReport::DrawNothing(CPageBuilder &page, const QString &why) const {
  // A tenth of an inch in from the text's left edge and an inch below the top offset.
  page.Text(metrics.textLeft + metrics.dpiX / 10, metrics.topOffset + metrics.dpiY, why,
            fonts->Font(FontSlot::Text), fonts->Colour(FontSlot::Text));
}

QFont CLetterReport::Regular(FontSlot slot) const {
  QFont font = fonts->Font(slot);
  font.setWeight(QFont::Normal);
  return font;
}
