#pragma once

#include "console/SummaryLogic.h"

#include <QColor>
#include <QPalette>

// The summary's fixed colours: a swatch per week status and the name
// colours of the grid.
namespace SummaryPalette {

inline QColor Swatch(int status) {
  static const QColor colours[] = {{128, 128, 0},   {128, 255, 128}, {255, 255, 87},
                                   {255, 150, 150}, {135, 220, 255}, {255, 150, 255},
                                   {255, 255, 87}};
  return status >= 0 && status < 7 ? colours[status] : colours[0];
}

inline QColor Name(CSummaryLogic::Colour colour, const QPalette &palette) {
  switch (colour) {
  case CSummaryLogic::Red:
    return {255, 0, 0};
  case CSummaryLogic::Blue:
    return {0, 0, 255};
  case CSummaryLogic::Purple:
    return {200, 2, 200};
  case CSummaryLogic::Plain:
    break;
  }
  return palette.color(QPalette::WindowText);
}

} // namespace SummaryPalette
