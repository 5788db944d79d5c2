#pragma once
// Where a dialog first shows: its whole window, title bar included, in the
// middle of the screen.
class QWidget;

namespace quorvane {

// Qt places a window's frame by its top-left corner, and a frame is not known
// before the window manager has drawn it: the parent's frame stands in for it.
void centreOnScreen(QWidget* dialog, const QWidget* parent);

} // namespace quorvane
