#include "Values.h"

#include "core/settings/SettingsKeys.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/DictionaryWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvane {

namespace {

QColor colourOf(std::int32_t value, bool& ok) {
    const std::optional<Rgb> rgb = colourRgb(value);
    ok = rgb.has_value();
    return ok ? QColor(rgb->red, rgb->green, rgb->blue) : QColor();
}

void setRole(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// The controls of a role, in design order; `textControls` gives the ones that
// carry the appearance's text (boxes and lists).
QList<QWidget*> controlsOf(const DictionaryControls& c, Appearance role) {
    QList<QWidget*> out;
    switch (role) {
    case Appearance::SearchBox: out = {c.searchBox, c.armenianSearchBox}; break;
    case Appearance::WordList: out = {c.englishHeadwords, c.armenianHeadwords}; break;
    case Appearance::Meaning: out = {c.meaningBox, c.armenianMeaningBox}; break;
    case Appearance::None: break;
    }
    out.removeAll(nullptr);
    return out;
}

QList<QWidget*> textControls(const DictionaryControls& c) {
    QList<QWidget*> out = {c.searchBox,         c.armenianSearchBox, c.englishHeadwords,
                           c.armenianHeadwords, c.meaningBox,        c.armenianMeaningBox};
    out.removeAll(nullptr);
    return out;
}

void colourRole(const DictionaryControls& c, Appearance role, std::int32_t value) {
    if (leavesUnchanged(value))
        return;
    bool ok = false;
    const QColor colour = colourOf(value, ok);
    if (!ok) // a value that is no colour: this assignment alone is skipped
        return;
    for (QWidget* w : controlsOf(c, role))
        setRole(w, QPalette::Base, colour);
    for (const QString& frame : c.client->elementsOf(role))
        c.client->setFill(frame, colour);
}

} // namespace

void applyAppearance(DictionaryWindow& window, const AppearanceCall& call) {
    const DictionaryControls& c = window.controls();
    colourRole(c, Appearance::SearchBox, call.searchBoxColour);
    if (c.englishHeadwords) // the compact window has no headword list
        colourRole(c, Appearance::WordList, call.wordListColour);
    colourRole(c, Appearance::Meaning, call.meaningColour);
    const QList<QWidget*> text = textControls(c);
    if (!leavesUnchanged(call.fontColour)) {
        bool ok = false;
        const QColor colour = colourOf(call.fontColour, ok);
        if (ok)
            for (QWidget* w : text)
                setRole(w, QPalette::Text, colour);
    }
    const FontStyle style = styleFlags(call.styleCode);
    for (QWidget* w : text) {
        QFont f = w->font();
        if (call.fontSize > 0)
            f.setPointSize(call.fontSize);
        f.setBold(style.bold);
        f.setItalic(style.italic);
        w->setFont(f);
    }
}

void readAppearance(const DictionaryWindow& big, Settings& s) {
    const DictionaryControls& c = big.controls();
    auto value = [](const QColor& q) { return colourValue({q.red(), q.green(), q.blue()}); };
    s.Color_SearchBox = value(c.searchBox->palette().color(QPalette::Base));
    if (c.englishHeadwords)
        s.Color_WordList = value(c.englishHeadwords->palette().color(QPalette::Base));
    s.Color_Meaning = value(c.meaningBox->palette().color(QPalette::Base));
    s.Font_Color = value(c.searchBox->palette().color(QPalette::Text));
    s.Font_Size = c.searchBox->font().pointSizeF();
    s.Font_Style = static_cast<std::int16_t>(
        styleCode({c.searchBox->font().bold(), c.searchBox->font().italic()}));
}

} // namespace quorvane
