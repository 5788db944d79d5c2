// The on-screen Armenian keyboard pictures: one key cap exactly under each key label.
#include "artwork.h"
#include "canvas.h"
#include "core/armenian/ArmenianKeyboard.h"
#include "core/design/Twips.h"
#include "core/design/WindowDesign.h"
#include "output.h"
#include "places.h"

#include <QLinearGradient>

#include <span>

namespace quorvane::art {

namespace {

// The capital shown on a key cap: the key enters the lower-case letter.
QString capLabel(int index) {
    const unsigned char code = static_cast<unsigned char>(keyText(index).at(0));
    if (code == 0xA2)
        return QString(QChar(0x0587)); // the ligature ech-yiwn has no capital
    return QString(QChar(0x0531 + (code - 0xB3) / 2));
}

struct Layout {
    QSize size;
    int pictureTop; // twips
    qreal radius;
    int letterPx;
    std::span<const KeyRect> keys;
};

// The keyboard picture's size and the key rectangles come from the window's design.
Layout layoutOf(const WindowDesign& d, qreal radius, int letterPx) {
    const DrawnElement& e = drawnElement(d, "Img_ArmKey");
    const QSize size(twipsToPixels(e.width), twipsToPixels(e.height));
    return {size, d.keyboardTop, radius, letterPx, d.keys};
}

void paintKey(QPainter& p, const QRectF& r, const Layout& l, int index) {
    const bool compact = l.size.width() < 400;
    const bool special = index >= 39;
    const qreal rr = l.radius;

    // The cap's side, seen below its face.
    QLinearGradient side(r.topLeft(), r.bottomLeft());
    side.setColorAt(0, QColor(0xA9, 0xBF, 0xE0));
    side.setColorAt(1, QColor(0x7D, 0x98, 0xC4));
    p.setPen(QPen(QColor(0x10, 0x27, 0x52, 210), 1));
    p.setBrush(side);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rr, rr);

    const QRectF face = compact ? r.adjusted(1.5, 1.2, -1.5, -2.6) : r.adjusted(2, 1.5, -2, -4);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (special) {
        g.setColorAt(0, QColor(0xF1, 0xF7, 0xFF));
        g.setColorAt(1, QColor(0xCA, 0xDC, 0xF4));
    } else {
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xE0, 0xEA, 0xF7));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, rr - 1, rr - 1);

    const QPointF c = face.center();
    if (index < 39) {
        centredText(p, face.translated(0, compact ? 0 : 0.5), capLabel(index),
                    armenianFont(l.letterPx, QFont::DemiBold), colour::navy);
    } else if (index == 39) {
        // The space bar carries the open-box blank sign.
        const qreal hw = compact ? 11 : 20;
        const qreal hh = compact ? 2.5 : 4;
        QPainterPath sign;
        sign.moveTo(c.x() - hw, c.y() - hh / 2);
        sign.lineTo(c.x() - hw, c.y() + hh / 2);
        sign.lineTo(c.x() + hw, c.y() + hh / 2);
        sign.lineTo(c.x() + hw, c.y() - hh / 2);
        p.setPen(
            QPen(colour::navy, compact ? 1.2 : 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sign);
    } else {
        const qreal half = compact ? 9 : 15;
        arrow(p, QPointF(c.x() + half, c.y()), QPointF(c.x() - half, c.y()), compact ? 1.6 : 2.6,
              compact ? 3.8 : 6, colour::navy);
    }
}

QImage keyboard(const Layout& l) {
    QImage img = canvas(l.size.width(), l.size.height());
    QPainter p(&img);
    prepare(p);
    // Horizontally even panel, so the gaps between keys all read the same.
    QLinearGradient panel(0, 0, 0, l.size.height());
    panel.setColorAt(0, QColor(0x30, 0x57, 0x99));
    panel.setColorAt(1, QColor(0x1E, 0x3C, 0x74));
    p.fillRect(img.rect(), panel);
    p.fillRect(QRect(0, 0, l.size.width(), 1), QColor(0x7E, 0xA6, 0xE2));
    p.fillRect(QRect(0, 1, l.size.width(), 1), QColor(0x3E, 0x67, 0xAC));

    for (const KeyRect& k : l.keys) {
        const QRectF r(k.left / 15.0, (k.top - l.pictureTop) / 15.0, k.width / 15.0,
                       k.height / 15.0);
        paintKey(p, r, l, k.index);
    }
    return img;
}

} // namespace

void drawKeyboards(Output& out) {
    out.image(QStringLiteral("keyboard_large.png"),
              keyboard(layoutOf(largeWindowDesign(), 4.5, 18)));
    out.image(QStringLiteral("keyboard_compact.png"),
              keyboard(layoutOf(compactWindowDesign(), 3, 12)));
}

} // namespace quorvane::art
