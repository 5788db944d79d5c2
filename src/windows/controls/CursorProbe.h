#pragma once
// Answers "which widget lies under the screen cursor", so the hover poll can be
// driven by a stand-in where there is no real mouse.
class QWidget;

namespace quorvane {

class CursorProbe {
public:
    virtual ~CursorProbe();

    // The widget under the screen cursor; null when none of this program's is.
    virtual QWidget* widgetAtCursor() const = 0;
};

} // namespace quorvane
