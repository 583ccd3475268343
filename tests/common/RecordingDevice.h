/*
 * A paint device with a fixed page size in pixels, from its dpi and inches, whose paint engine
 * keeps the calls QPainter makes instead of drawing them. Each begin() counts one more page, and
 * every entry is tagged with pages - 1, so the first painting session is page 0. Texts keep their
 * font and pen colour. Pixmaps, rectangles, lines and polygons are all reduced to bounding
 * rectangles, mapped through the painter's current transform.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include <memory>
#include <vector>

// A paint device that keeps what is drawn on it instead of pixels: each
// text with its baseline position and each rectangle and line, in device
// coordinates, with the page (painting session) it was drawn in.
class RecordingDevice : public QPaintDevice {
public:
  struct Text {
    int page = 0;
    QString text;
    QPointF at; // left end of the baseline
    QFont font;
    QColor colour;
  };
  struct Shape {
    int page = 0;
    QRectF bounds;
  };

  // Width is inches times dpi: 8 inches at 96 dpi gives 768 pixels.
  RecordingDevice(int dpiX, int dpiY, int widthInches = 8, int heightInches = 11)
      : dpiX(dpiX), dpiY(dpiY), width(widthInches * dpiX), height(heightInches * dpiY),
        engine(std::make_unique<Engine>(*this)) {}
  ~RecordingDevice() override = default;

  std::vector<Text> texts;
  std::vector<Shape> shapes;
  int pages = 0; // painting sessions so far

  QPaintEngine *paintEngine() const override { return engine.get(); }

  // The pointers point into texts and are invalidated once texts grows.
  std::vector<const Text *> Find(const QString &text) const {
    std::vector<const Text *> found;
    for (const Text &t : texts)
      if (t.text == text)
        found.push_back(&t);
    return found;
  }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
    case PdmWidth:
      return width;
    case PdmHeight:
      return height;
    case PdmWidthMM:
      // Integer arithmetic: 768 pixels at 96 dpi gives 768 * 254 / 96 / 10 = 203 mm.
      return width * 254 / dpiX / 10;
    case PdmHeightMM:
      return height * 254 / dpiY / 10;
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return dpiY;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(devicePixelRatioFScale());
    case PdmNumColors:
      return 256;
    case PdmDepth:
      return 32;
    // Any other metric answers 0.
    default:
      return 0;
    }
  }

private:
  class Engine : public QPaintEngine {
  public:
    explicit Engine(RecordingDevice &device) : QPaintEngine(AllFeatures), device(device) {}
    bool begin(QPaintDevice *) override {
      ++device.pages;
      return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { Add(r); }
    // The baseline point goes through the painter's transform, so a translated painter records
    // device positions.
    void drawTextItem(const QPointF &p, const QTextItem &item) override {
      const QTransform t = painter()->transform();
      device.texts.push_back(
          {device.pages - 1, item.text(), t.map(p), item.font(), painter()->pen().color()});
    }
    void drawRects(const QRectF *rects, int count) override {
      for (int i = 0; i < count; ++i)
        Add(rects[i]);
    }
    void drawRects(const QRect *rects, int count) override {
      for (int i = 0; i < count; ++i)
        Add(QRectF(rects[i]));
    }
    // A line becomes the normalized rectangle between its ends, so a horizontal line has zero
    // height.
    void drawLines(const QLineF *lines, int count) override {
      for (int i = 0; i < count; ++i)
        Add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawLines(const QLine *lines, int count) override {
      for (int i = 0; i < count; ++i)
        Add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override {
      Add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }

  private:
    // mapRect gives the bounding box of the mapped rectangle, which is not the rectangle itself
    // under a rotation.
    void Add(const QRectF &r) {
      device.shapes.push_back({device.pages - 1, painter()->transform().mapRect(r)});
    }
    RecordingDevice &device;
  };

  int dpiX;
  int dpiY;
  int width;
  int height;
  std::unique_ptr<Engine> engine;
};
