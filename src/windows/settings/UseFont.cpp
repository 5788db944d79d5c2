#include "UseFont.h"

#include "windows/controls/WordListView.h"
#include "windows/kit/DictionaryWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvane {

void applyArmenianFont(DictionaryWindow& window) {
    const DictionaryControls& c = window.controls();
    for (QWidget* w : std::initializer_list<QWidget*>{c.armenianSearchBox, c.armenianHeadwords,
                                                      c.armenianMeaningBox, c.englishHeadwords,
                                                      c.searchBox, c.meaningBox}) {
        if (!w)
            continue;
        QFont f = w->font();
        // Armenian letters from Noto; DejaVu Sans has them too, and the Latin ones
        f.setFamilies({QStringLiteral("Noto Sans Armenian"), QStringLiteral("DejaVu Sans")});
        w->setFont(f);
        w->update();
    }
}

} // namespace quorvane
