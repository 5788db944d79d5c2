#include "badge.h"

#include "canvas.h"
#include "icons.h"

#include <algorithm>

namespace quorvane::art {

BadgeParts badgeParts(QPointF c, qreal r, Look look) {
    BadgeParts b;
    b.centre = c;
    b.rimRadius = r - 0.5;
    b.rim = QLinearGradient(c - QPointF(0, r), c + QPointF(0, r));
    switch (look) {
    case Look::Hover:
        b.rim.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        b.rim.setColorAt(1, QColor(0xFF, 0xD6, 0x96));
        break;
    case Look::Pressed:
        b.rim.setColorAt(0, QColor(0xB4, 0xCC, 0xEA));
        b.rim.setColorAt(1, QColor(0xF4, 0xF8, 0xFE));
        break;
    case Look::Normal:
        b.rim.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        b.rim.setColorAt(1, QColor(0xB6, 0xD0, 0xF0));
        break;
    }
    b.rimPen = QPen(QColor(0x14, 0x30, 0x62, 190), r > 12 ? 1.0 : 0.8);

    const qreal ring = std::max(1.0, r * 0.1);
    const qreal ir = r - ring - 0.5;
    b.discRadius = ir;
    b.disc = QRadialGradient(c + QPointF(-ir * 0.35, -ir * 0.45), ir * 1.5);
    const int lift = look == Look::Hover ? 112 : look == Look::Pressed ? 88 : 100;
    b.disc.setColorAt(0, QColor(0x6C, 0xA0, 0xE8).lighter(lift));
    b.disc.setColorAt(0.55, QColor(0x2F, 0x62, 0xB0).lighter(lift));
    b.disc.setColorAt(1, QColor(0x17, 0x38, 0x72).lighter(lift));
    b.discPen = QPen(QColor(0x14, 0x30, 0x62, 150), r > 12 ? 1.0 : 0.6);

    const qreal bs = ir * 1.5;
    b.book = QRectF(c.x() - bs / 2, c.y() - bs / 2 + ir * 0.08, bs, bs);
    b.bookDetail = r >= 20 ? 2 : (r >= 12 ? 1 : 0);

    // A gloss over the upper half of the disc, from r 12 up.
    b.gloss = r >= 12;
    b.glossShape.addEllipse(QPointF(c.x(), c.y() - ir * 0.62), ir * 0.86, ir * 0.5);
    b.glossShade = QLinearGradient(c - QPointF(0, ir), c);
    b.glossShade.setColorAt(0, QColor(255, 255, 255, 80));
    b.glossShade.setColorAt(1, QColor(255, 255, 255, 0));
    return b;
}

void drawBadge(QPainter& p, QPointF c, qreal r, Look look) {
    const BadgeParts b = badgeParts(c, r, look);
    p.save();
    p.setPen(b.rimPen);
    p.setBrush(b.rim);
    p.drawEllipse(c, b.rimRadius, b.rimRadius);
    p.setPen(b.discPen);
    p.setBrush(b.disc);
    p.drawEllipse(c, b.discRadius, b.discRadius);
    drawBook(p, b.book, b.bookDetail);
    if (b.gloss) {
        QPainterPath clip;
        clip.addEllipse(c, b.discRadius, b.discRadius);
        p.setClipPath(clip);
        p.fillPath(b.glossShape, b.glossShade);
    }
    p.restore();
}

QImage appIcon(int s) {
    QImage img = canvas(s, s);
    QPainter p(&img);
    prepare(p);
    drawBadge(p, QPointF(s / 2.0, s / 2.0), s / 2.0 - 0.5, Look::Normal);
    return img;
}

} // namespace quorvane::art
