#include "CompactWindow.h"

namespace quorvane {

CompactWindow::CompactWindow(Dictionary& dictionary, WindowHost& host, HeadwordList* englishList,
                             HeadwordList* armenianList, QWidget* parent)
    : DictionaryWindow(compactWindowDesign(), dictionary, host, parent) {
    setLookupTargets({englishList, nullptr}, {armenianList, nullptr});
}

} // namespace quorvane
