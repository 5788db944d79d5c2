#pragma once
// The client area of a dictionary window: paints the design's drawn elements
// (background pictures, frame shapes, the keyboard picture, the line) beneath
// the controls, and lets the program change their fills, widths and visibility.
#include "core/design/WindowDesign.h"

#include <QPixmap>
#include <QWidget>

#include <span>
#include <vector>

namespace quorvane {

class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    // `elements` top first, as a design lists its stacking order.
    DesignCanvas(std::span<const DrawnElement> elements, QWidget* parent = nullptr);

    bool hasElement(const QString& name) const;
    void setFill(const QString& name, const QColor& fill);
    QColor fill(const QString& name) const;
    void setWidthTwips(const QString& name, int width);
    int widthTwips(const QString& name) const;
    QRect elementRect(const QString& name) const; // pixels
    // The frames that take an appearance colour, top first.
    QStringList elementsOf(Appearance appearance) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void paintElements(QPainter& p, const QRect& area);
    void redraw(const QRect& area);
    struct Element {
        DrawnElement design;
        QColor fill;
        int width;
        QPixmap picture;
    };
    Element* find(const QString& name);
    const Element* find(const QString& name) const;
    std::vector<Element> m_elements; // bottom first
    QPixmap m_cache;                 // the elements as last drawn; the controls above repaint often
};

} // namespace quorvane
