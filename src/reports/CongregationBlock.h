#pragma once

class CDeviceFonts;
class CPageBuilder;
class CQrDoc;
struct PageMetrics;

// The head of one congregation's speaker list: the hall, its addresses and
// telephones, the meeting times of this period and of the next when it is
// another, and the talk
// coordinator's name, addresses, telephones and e-mail. Five lines.
class CCongregationBlock {
public:
  static constexpr int Lines = 5;

  CCongregationBlock(const CQrDoc &doc, const PageMetrics &metrics, const CDeviceFonts &fonts)
      : doc(doc), m(metrics), fonts(fonts) {}

  // Lines 1..5 below the top offset, half a line down.
  void Draw(CPageBuilder &page, int congregationKey) const;

private:
  void DrawCoordinator(CPageBuilder &page, int congregationKey) const;
  int LineY(int line) const;
  int MiddleX() const;
  int RightX() const;

  const CQrDoc &doc;
  const PageMetrics &m;
  const CDeviceFonts &fonts;
};
