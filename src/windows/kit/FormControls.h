#pragma once
// The form dialogs' controls that Qt has no plain widget for.
#include <QPixmap>
#include <QSlider>
#include <QWidget>

class QTabBar;

namespace quorvane {

// A tab strip: its row of tabs over a framed page area. The pages are the dialog's own
// holders lying over that area; the tabs are `tabsHeight` pixels high at most, so the
// pages lie just below them.
class PageTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit PageTabStrip(int tabsHeight, QWidget* parent = nullptr);
    QTabBar* tabs() const { return m_tabs; }
    // The page area below the tabs, in the strip's coordinates.
    QRect pageArea() const;
    // The tabs across the top, as high as they need.
    void placeTabs();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTabBar* m_tabs;
};

// A colour strip in a 1-pixel border, showing the hand pointer. A press reports
// its horizontal place in twips from the picture's left edge.
class ColourStrip : public QWidget {
    Q_OBJECT
public:
    explicit ColourStrip(const QPixmap& strip, QWidget* parent = nullptr);

signals:
    void MouseDown(double twipsX);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_strip;
};

// A horizontal slider whose thumb can be measured, to line it up with what lies below.
class DesignSlider : public QSlider {
public:
    explicit DesignSlider(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent) {}
    // The thumb's centre, in the slider's coordinates, when it stands at `value`.
    double handleCentre(int value) const;
};

} // namespace quorvane
