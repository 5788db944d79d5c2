/*
 * Paints a window design's drawn elements into a cached pixmap and copies it to the screen. The
 * constructor stores the elements bottom first, each with its starting fill and width. setFill and
 * setWidthTwips change one element and redraw only its rectangle into the cache and onto the
 * widget. The cache is built on the first paint after construction or a resize, so the controls
 * above can repaint from it without the elements being drawn again.
 */
#include "DesignCanvas.h"

#include "DesignBuilder.h"
#include "core/design/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

namespace {
constexpr qreal kCornerRadius = 7; // pixels: the rounded frames of the panels
}

DesignCanvas::DesignCanvas(std::span<const DrawnElement> elements, QWidget* parent)
    : QWidget(parent) {
    // Reversed because the design lists top first, while painting in vector order has to draw the
    // bottom element first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        m_elements.push_back({*it, designColour(it->fill, palette()), it->width, QPixmap()});
}

DesignCanvas::Element* DesignCanvas::find(const QString& name) {
    // A linear search by name; with duplicate names the bottom-most match is found.
    for (auto& e : m_elements)
        if (name == QLatin1String(e.design.name))
            return &e;
    return nullptr;
}

const DesignCanvas::Element* DesignCanvas::find(const QString& name) const {
    // Shares the non-const search; nothing is changed through the result.
    return const_cast<DesignCanvas*>(this)->find(name);
}

bool DesignCanvas::hasElement(const QString& name) const { return find(name) != nullptr; }

void DesignCanvas::setFill(const QString& name, const QColor& fill) {
    if (Element* e = find(name)) {
        if (e->fill == fill)
            return;
        e->fill = fill;
        redraw(elementRect(name));
    }
}

void DesignCanvas::redraw(const QRect& area) {
    // only this part of the drawing changed: the rest of the cache and the
    // controls elsewhere need no repaint
    const QRect r = area.adjusted(-1, -1, 1, 1) & rect();
    // Without a cache nothing is drawn here; the next paintEvent builds the whole cache with the
    // new values.
    if (!m_cache.isNull()) {
        QPainter c(&m_cache);
        c.setClipRect(r);
        paintElements(c, r);
    }
    update(r);
}

QColor DesignCanvas::fill(const QString& name) const {
    const Element* e = find(name);
    return e ? e->fill : QColor();
}

void DesignCanvas::setWidthTwips(const QString& name, int width) {
    if (Element* e = find(name)) {
        if (e->width == width)
            return;
        const QRect before = elementRect(name);
        e->width = width;
        // The union repaints both the old and the new extent, so a shrinking element leaves no
        // stale pixels.
        redraw(before | elementRect(name));
    }
}

int DesignCanvas::widthTwips(const QString& name) const {
    const Element* e = find(name);
    return e ? e->width : 0;
}

QStringList DesignCanvas::elementsOf(Appearance appearance) const {
    QStringList names;
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        if (it->design.appearance == appearance && appearance != Appearance::None)
            names << QLatin1String(it->design.name);
    return names;
}

QRect DesignCanvas::elementRect(const QString& name) const {
    const Element* e = find(name);
    return e ? twipsRect(e->design.left, e->design.top, e->width, e->design.height) : QRect();
}

// A null cache makes the next paint rebuild it at the new size.
void DesignCanvas::resizeEvent(QResizeEvent*) { m_cache = QPixmap(); }

void DesignCanvas::paintEvent(QPaintEvent* event) {
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull()) {
        // The pixmap is made in device pixels and marked with the ratio; e.g. a 400×300 widget at
        // ratio 2 gets an 800×600 pixmap.
        m_cache = QPixmap(size() * dpr);
        m_cache.setDevicePixelRatio(dpr);
        QPainter c(&m_cache);
        paintElements(c, rect());
    }
    QPainter p(this);
    // Only the event's rectangle is copied, with the source rectangle scaled by the ratio to
    // address the cache's device pixels.
    p.drawPixmap(
        event->rect(), m_cache,
        QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
}

void DesignCanvas::paintElements(QPainter& p, const QRect& area) {
    // The background is filled over the whole area first, then the elements are drawn on it bottom
    // first.
    p.fillRect(area, palette().color(QPalette::Window));
    for (Element& e : m_elements) {
        const DrawnElement& d = e.design;
        const QRect r = twipsRect(d.left, d.top, e.width, d.height);
        // An element more than a pixel away from the area is skipped.
        if (!r.adjusted(-1, -1, 1, 1).intersects(area))
            continue;
        switch (d.kind) {
        case DrawnKind::Picture:
            // loaded when first seen: the keyboard waits for its panel, and a
            // picture beyond the client area is never loaded
            if (e.picture.isNull())
                e.picture = designPicture(d.picture);
            p.drawPixmap(r.topLeft(), e.picture);
            break;
        case DrawnKind::Line:
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QColor::fromRgba(d.border));
            // For a line, the design's width and height fields serve as the end point coordinates,
            // not as a size.
            p.drawLine(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
                       twipsToPixels(d.height));
            break;
        case DrawnKind::Rectangle:
        case DrawnKind::Rounded: {
            // The half-pixel inset puts a 1-pixel pen on pixel centres, so the border falls inside
            // the rect.
            const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setRenderHint(QPainter::Antialiasing, d.kind == DrawnKind::Rounded);
            if (d.bordered)
                p.setPen(QPen(QColor::fromRgba(d.border), 1));
            else
                p.setPen(Qt::NoPen);
            p.setBrush(e.fill);
            if (d.kind == DrawnKind::Rounded)
                p.drawRoundedRect(box, kCornerRadius, kCornerRadius);
            else
                p.drawRect(d.bordered ? box : QRectF(r));
            break;
        }
        }
    }
}

} // namespace quorvane
