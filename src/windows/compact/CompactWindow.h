#pragma once
// The compact dictionary window: the kit's window without lists and menu. Its
// lookups move the large window's lists, and leave their row icons alone.
#include "windows/kit/DictionaryWindow.h"

namespace quorvane {

class CompactWindow : public DictionaryWindow {
    Q_OBJECT
public:
    CompactWindow(Dictionary& dictionary, WindowHost& host, HeadwordList* englishList,
                  HeadwordList* armenianList, QWidget* parent = nullptr);
};

} // namespace quorvane
