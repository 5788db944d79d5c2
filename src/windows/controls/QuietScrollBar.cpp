#include "QuietScrollBar.h"

#include <QAbstractScrollArea>
#include <QStyle>
#include <QStyleOptionSlider>

namespace quorvane {

QuietScrollBar::QuietScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void QuietScrollBar::installOn(QAbstractScrollArea* area) {
    area->setVerticalScrollBar(new QuietScrollBar(Qt::Vertical, area));
}

QuietScrollBar::Look QuietScrollBar::look() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    Look l;
    l.slider =
        style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    l.atMinimum = value() == minimum();
    l.atMaximum = value() == maximum();
    l.empty = minimum() == maximum();
    return l;
}

void QuietScrollBar::sliderChange(SliderChange change) {
    if (m_hasPainted && isVisible() && look() == m_painted)
        return; // the same pixels: nothing to repaint
    QScrollBar::sliderChange(change);
}

void QuietScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    m_painted = look();
    m_hasPainted = true;
}

} // namespace quorvane
