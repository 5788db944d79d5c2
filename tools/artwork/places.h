// The window designs' controls and drawn elements by name, so pictures are cut from the
// backgrounds at the very rectangles where the windows show them.
#pragma once

#include "core/design/WindowDesign.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace quorvane::art {

// The control `name` (the element `index` of a control array); the tool stops when the
// design has none, rather than draw a picture no window shows.
const ControlDesign& control(const WindowDesign& d, const char* name, int index = -1);
// The toolbar button that runs `command`.
const ControlDesign& toolbarButton(const WindowDesign& d, Command command);
const DrawnElement& drawnElement(const WindowDesign& d, const char* name);

// A control's rectangle in pixels, and the piece of `background` under it.
QRect pixelRect(const ControlDesign& c);
QImage cut(const QImage& background, const ControlDesign& c);

// A design picture's file: its base name and a suffix.
QString fileOf(const char* picture, const char* suffix = ".png");

} // namespace quorvane::art
