#include "frmMiniSize.h"

namespace quorvane {

frmMiniSize::frmMiniSize(Dictionary& dictionary, WindowHost& host, HeadwordList* englishList,
                         HeadwordList* armenianList, QWidget* parent)
    : DictionaryWindow(miniSizeDesign(), dictionary, host, parent) {
    setLookupTargets({englishList, nullptr}, {armenianList, nullptr});
}

} // namespace quorvane
