#pragma once
// The real cursor probe: the widget at the screen cursor's position.
#include "CursorProbe.h"

namespace quorvane {

class ScreenCursorProbe final : public CursorProbe {
public:
    QWidget* widgetAtCursor() const override;
};

} // namespace quorvane
