#include "FormControls.h"

#include "KeyboardKeys.h"
#include "core/settings/Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace quorvane {

namespace {

// Tabs no higher than the design's row.
class LowTabBar : public QTabBar {
public:
    LowTabBar(int height, QWidget* parent) : QTabBar(parent), m_height(height) {}

protected:
    QSize tabSizeHint(int index) const override {
        const QSize hint = QTabBar::tabSizeHint(index);
        return {hint.width(), std::min(hint.height(), m_height)};
    }

private:
    int m_height;
};

} // namespace

PageTabStrip::PageTabStrip(int tabsHeight, QWidget* parent)
    : QWidget(parent), m_tabs(new LowTabBar(tabsHeight, this)) {
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
}

QRect PageTabStrip::pageArea() const {
    const int top = m_tabs->sizeHint().height();
    return QRect(0, top, width(), height() - top);
}

void PageTabStrip::resizeEvent(QResizeEvent*) { placeTabs(); }

void PageTabStrip::placeTabs() {
    m_tabs->setGeometry(2, 0, width() - 4, m_tabs->sizeHint().height());
}

void PageTabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame o;
    o.initFrom(this);
    o.rect = pageArea();
    o.shape = QTabBar::RoundedNorth;
    o.tabBarSize = m_tabs->size();
    o.tabBarRect = m_tabs->geometry();
    o.selectedTabRect = m_tabs->tabRect(m_tabs->currentIndex()).translated(m_tabs->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
}

ColourStrip::ColourStrip(const QPixmap& strip, QWidget* parent) : QWidget(parent), m_strip(strip) {
    setCursor(handPointer());
}

void ColourStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawPixmap(1, 1, m_strip);
}

void ColourStrip::mousePressEvent(QMouseEvent* e) {
    e->accept();
    emit MouseDown((e->position().x() - 1) * kTwipsPerPixel);
}

double DesignSlider::handleCentre(int value) const {
    QStyleOptionSlider o;
    initStyleOption(&o);
    o.sliderPosition = o.sliderValue = value;
    return style()
        ->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this)
        .toRectF()
        .center()
        .x();
}

} // namespace quorvane
