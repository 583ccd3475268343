#pragma once

class QLabel;
class QWidget;

// Controls that a list's selection shows, hides or fills keep their room, so
// nothing above or beside the list moves it, shrinks it or re-flows it
// between the two clicks of a double-click.
namespace SteadyLayout {
// The widget keeps its room in the layout while hidden.
void KeepRoom(QWidget *widget);
// The label is one line high whatever it holds, an empty text included.
void OneLine(QLabel *label);
} // namespace SteadyLayout
