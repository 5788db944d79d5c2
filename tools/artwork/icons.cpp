#include "icons.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

namespace quorvane::art {

IconInk normalInk() {
    return {colour::ink, QColor(0xFF, 0xFF, 0xFF), colour::sky, colour::warm, Qt::white};
}

IconInk onRedInk() {
    return {Qt::white, QColor(0xFF, 0xFF, 0xFF, 60), QColor(0xFF, 0xFF, 0xFF, 70),
            QColor(0xFF, 0xE0, 0x8A), Qt::white};
}

namespace {

QPen linePen(const IconInk& ink, qreal w) {
    QPen pen(ink.line, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QBrush bodyBrush(const IconInk& ink, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, ink.body.lighter(135));
    g.setColorAt(1, ink.body.darker(125));
    return g;
}

void window(QPainter& p, const IconInk& ink, QRectF r, qreal pen) {
    const QPainterPath frame = rounded(r, 2);
    p.fillPath(frame, ink.paper);
    p.save();
    p.setClipPath(frame);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 3.6), bodyBrush(ink, r));
    p.restore();
    p.setPen(linePen(ink, pen));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

void haloArrow(QPainter& p, const IconInk& ink, QPointF from, QPointF to, qreal shaft, qreal head) {
    // A halo in the face colour keeps the arrow readable over the lines beneath it.
    if (ink.paper.alpha() == 255)
        arrow(p, from, to, shaft + 1.6, head + 1.2, ink.paper);
    arrow(p, from, to, shaft, head, ink.accent);
}

void disc(QPainter& p, const IconInk& ink) {
    QRadialGradient g(QPointF(9, 7), 15);
    g.setColorAt(0, ink.body.lighter(150));
    g.setColorAt(1, ink.body.darker(130));
    p.setBrush(g);
    p.setPen(linePen(ink, 1.2));
    p.drawEllipse(QPointF(12, 12), 10, 10);
    // A soft gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QPointF(12, 8.2), 7.2, 4.6);
    p.fillPath(gloss, QColor(255, 255, 255, 55));
}

void glyph(QPainter& p, const IconInk& ink, const QString& text, qreal size) {
    QFont f = uiFont(10, QFont::Black);
    f.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    const qreal s = size / b.height();
    QTransform t;
    t.translate(12, 12);
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    p.fillPath(t.map(path), ink.glyph);
}

QPainterPath gear() {
    QPolygonF poly;
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * 360.0 / teeth;
        const qreal pts[4][2] = {{8.0, a - 17}, {10.6, a - 9}, {10.6, a + 9}, {8.0, a + 17}};
        for (const auto& pt : pts) {
            const qreal rad = qDegreesToRadians(pt[1]);
            poly << QPointF(12 + pt[0] * std::cos(rad), 12 + pt[0] * std::sin(rad));
        }
    }
    QPainterPath outer;
    outer.addPolygon(poly);
    outer.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3.4, 3.4);
    return outer.subtracted(hole);
}

} // namespace

void drawIcon(QPainter& p, Icon icon, const QRectF& box, const IconInk& ink) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    switch (icon) {
    case Icon::Smaller:
    case Icon::Larger: {
        window(p, ink, QRectF(2.5, 3.5, 19, 17), 1.4);
        const QRectF small(4.8, 13.2, 7.6, 5.4);
        p.setPen(linePen(ink, 1.1));
        p.setBrush(bodyBrush(ink, small));
        p.drawRoundedRect(small, 1, 1);
        if (icon == Icon::Smaller)
            haloArrow(p, ink, QPointF(19.2, 8.4), QPointF(12.6, 13.4), 2.0, 3.2);
        else
            haloArrow(p, ink, QPointF(11.6, 13.6), QPointF(19.6, 7.6), 2.0, 3.2);
        break;
    }
    case Icon::Export: {
        QPainterPath page;
        page.moveTo(3.5, 2);
        page.lineTo(12.5, 2);
        page.lineTo(17, 6.5);
        page.lineTo(17, 22);
        page.lineTo(3.5, 22);
        page.closeSubpath();
        p.fillPath(page, ink.paper);
        p.setPen(QPen(withAlpha(ink.body, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {9.5, 12.5})
            p.drawLine(QPointF(6.2, y), QPointF(14, y));
        p.drawLine(QPointF(6.2, 18.5), QPointF(10, 18.5));
        p.setPen(linePen(ink, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(page);
        p.drawPolyline(QPolygonF{QPointF(12.5, 2), QPointF(12.5, 6.5), QPointF(17, 6.5)});
        haloArrow(p, ink, QPointF(9.5, 15.5), QPointF(23.2, 15.5), 2.4, 3.6);
        break;
    }
    case Icon::Import: {
        const QRectF board(3.5, 3.5, 17, 19.5);
        p.setPen(linePen(ink, 1.3));
        p.setBrush(bodyBrush(ink, board));
        p.drawRoundedRect(board, 2.2, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.paper);
        p.drawRect(QRectF(6, 6.5, 12, 14));
        p.setPen(linePen(ink, 1.1));
        p.setBrush(QColor(0xD4, 0xDC, 0xE6));
        p.drawRoundedRect(QRectF(8, 1.6, 8, 4.2), 1.2, 1.2);
        haloArrow(p, ink, QPointF(12, 7.4), QPointF(12, 19.6), 2.4, 3.6);
        break;
    }
    case Icon::Setting: {
        const QPainterPath g = gear();
        p.setPen(linePen(ink, 1.2));
        p.setBrush(bodyBrush(ink, QRectF(1, 1, 22, 22)));
        p.drawPath(g);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
        p.drawEllipse(QPointF(12, 12), 6.0, 6.0);
        break;
    }
    case Icon::Help:
        disc(p, ink);
        glyph(p, ink, QStringLiteral("?"), 13);
        break;
    case Icon::About:
        disc(p, ink);
        glyph(p, ink, QStringLiteral("i"), 13);
        break;
    case Icon::Keyboard: {
        const QRectF body(1.2, 5.5, 21.6, 13.5);
        p.setPen(linePen(ink, 1.3));
        p.setBrush(ink.paper);
        p.drawRoundedRect(body, 2.4, 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.line);
        // Fewer, larger keys when small, so they do not run together.
        const bool small = box.width() < 20;
        const int perRow = small ? 4 : 6;
        const qreal pitch = small ? 4.4 : 3.1;
        const qreal key = small ? 2.9 : 2.1;
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < perRow; ++k)
                p.drawRoundedRect(
                    QRectF(3.4 + k * pitch + row * (small ? 1.2 : 0.9), 7.9 + row * 3.1, key, 2.0),
                    0.4, 0.4);
        p.drawRoundedRect(QRectF(6.5, 14.4, 11, 2.0), 0.5, 0.5);
        break;
    }
    }
    p.restore();
}

void drawClipboard(QPainter& p, const QRectF& box, bool detailed) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    const QRectF board(3, 2.6, 18, 21);
    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0, QColor(0x6E, 0x9E, 0xE6));
    wood.setColorAt(1, QColor(0x2C, 0x5C, 0xAE));
    p.setPen(QPen(colour::navy, detailed ? 0.5 : 0.9));
    p.setBrush(wood);
    p.drawRoundedRect(board, 2, 2);
    const QRectF sheet(5, 5.6, 14, 16.2);
    p.setPen(QPen(QColor(0xB8, 0xC8, 0xDC), detailed ? 0.35 : 0.6));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    if (detailed) {
        // A word and its translation on the sheet.
        QFont f = uiFont(10, QFont::Bold);
        QPainterPath a;
        a.addText(0, 0, f, QStringLiteral("A"));
        QPainterPath arm;
        arm.addText(0, 0, armenianFont(10, QFont::Bold), QStringLiteral("Ա"));
        auto place = [&](const QPainterPath& path, QPointF centre, qreal h, const QColor& c) {
            const QRectF b = path.boundingRect();
            QTransform t;
            t.translate(centre.x(), centre.y());
            t.scale(h / b.height(), h / b.height());
            t.translate(-b.center().x(), -b.center().y());
            p.fillPath(t.map(path), c);
        };
        place(a, QPointF(8.6, 10.2), 4.2, colour::navy);
        place(arm, QPointF(15.6, 10.2), 4.2, colour::red);
        arrow(p, QPointF(10.6, 10.2), QPointF(13.4, 10.2), 0.7, 1.3, colour::warm);
        p.setPen(QPen(QColor(0x9D, 0xB6, 0xD8), 0.7, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {14.2, 16.4, 18.6})
            p.drawLine(QPointF(7, y), QPointF(y > 18 ? 13 : 17, y));
    } else {
        p.setPen(QPen(QColor(0x7F, 0x9F, 0xCC), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {10.0, 13.2, 16.4})
            p.drawLine(QPointF(7.6, y), QPointF(y > 16 ? 13 : 16.4, y));
    }
    QLinearGradient metal(QPointF(0, 1), QPointF(0, 6.5));
    metal.setColorAt(0, QColor(0xF2, 0xF5, 0xF8));
    metal.setColorAt(1, QColor(0xA8, 0xB4, 0xC2));
    p.setPen(QPen(QColor(0x4A, 0x5A, 0x70), detailed ? 0.45 : 0.8));
    p.setBrush(metal);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(7.6, 1.0, 8.8, 5.4), 1.4, 1.4);
    p.drawPath(clip);
    p.setBrush(QColor(0x4A, 0x5A, 0x70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 2.6), 0.9, 0.9);
    p.restore();
}

void drawPage(QPainter& p, const QRectF& box, bool detailed) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    QPainterPath page;
    page.moveTo(4, 1.5);
    page.lineTo(14.5, 1.5);
    page.lineTo(20, 7);
    page.lineTo(20, 22.5);
    page.lineTo(4, 22.5);
    page.closeSubpath();
    QLinearGradient g(QPointF(0, 1.5), QPointF(0, 22.5));
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xE6, 0xEE, 0xF8));
    p.setPen(QPen(colour::ink, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 1.5);
    fold.lineTo(14.5, 7);
    fold.lineTo(20, 7);
    fold.closeSubpath();
    p.setBrush(QColor(0xC8, 0xD8, 0xEE));
    p.drawPath(fold);
    p.setPen(QPen(colour::sky, detailed ? 1.0 : 1.2, Qt::SolidLine, Qt::RoundCap));
    const qreal ys[] = {10, 13, 16, 19};
    for (qreal y : ys)
        p.drawLine(QPointF(7, y), QPointF(y > 18 ? 13 : 17, y));
    p.restore();
}

QPainterPath bookPage(bool left) {
    // Curving up from the spine.
    const qreal s = left ? -1 : 1;
    QPainterPath path;
    path.moveTo(12, 6.2);
    path.cubicTo(12 + s * 3, 4.2, 12 + s * 7, 4.0, 12 + s * 10.5, 5.0);
    path.lineTo(12 + s * 10.5, 18.0);
    path.cubicTo(12 + s * 7, 17.0, 12 + s * 3, 17.4, 12, 19.4);
    path.closeSubpath();
    return path;
}

QLinearGradient bookPageShade(bool left) {
    QLinearGradient g(QPointF(12, 0), QPointF(left ? 1.5 : 22.5, 0));
    g.setColorAt(0, QColor(0xE2, 0xEA, 0xF5));
    g.setColorAt(0.25, Qt::white);
    g.setColorAt(1, QColor(0xF7, 0xFA, 0xFE));
    return g;
}

QPainterPath bookCover() {
    // The cover's edge beneath the pages.
    QPainterPath cover;
    cover.moveTo(12, 20.6);
    cover.cubicTo(8.5, 18.6, 4.5, 18.6, 0.8, 19.4);
    cover.lineTo(0.8, 6.4);
    cover.lineTo(1.5, 6.2);
    cover.lineTo(1.5, 18.6);
    cover.cubicTo(5, 17.8, 9, 18.2, 12, 20.0);
    cover.cubicTo(15, 18.2, 19, 17.8, 22.5, 18.6);
    cover.lineTo(22.5, 6.2);
    cover.lineTo(23.2, 6.4);
    cover.lineTo(23.2, 19.4);
    cover.cubicTo(19.5, 18.6, 15.5, 18.6, 12, 20.6);
    cover.closeSubpath();
    return cover;
}

QPainterPath bookRibbon() {
    // A bookmark hanging from the spine.
    QPainterPath ribbon;
    ribbon.moveTo(11.2, 18.6);
    ribbon.lineTo(13.0, 18.6);
    ribbon.lineTo(13.0, 23.2);
    ribbon.lineTo(12.1, 22.3);
    ribbon.lineTo(11.2, 23.2);
    ribbon.closeSubpath();
    return ribbon;
}

QPainterPath bookLetter(bool armenian) {
    QPainterPath path;
    if (armenian)
        path.addText(0, 0, armenianFont(10, QFont::Bold), QStringLiteral("Ա"));
    else
        path.addText(0, 0, uiFont(10, QFont::Bold), QStringLiteral("A"));
    // 6.6 units high, centred on its page.
    const QPointF centre(armenian ? 17.4 : 6.6, 11.4);
    const qreal h = 6.6;
    const QRectF b = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(h / b.height(), h / b.height());
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

void drawBook(QPainter& p, const QRectF& box, int detail) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.fillPath(bookCover(), book::cover);
    for (bool left : {true, false})
        p.fillPath(bookPage(left), bookPageShade(left));
    p.setPen(QPen(book::spine, book::spineWidth));
    p.drawLine(book::spineTop, book::spineBottom);
    if (detail >= 1)
        p.fillPath(bookRibbon(), colour::warm);
    if (detail >= 2) {
        p.fillPath(bookLetter(false), colour::navy);
        p.fillPath(bookLetter(true), book::armenian);
    } else if (detail == 1) {
        p.setPen(QPen(QColor(0x8F, 0xAE, 0xD8), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {9.0, 12.0, 15.0}) {
            p.drawLine(QPointF(3.8, y), QPointF(9.6, y - 0.4));
            p.drawLine(QPointF(14.4, y - 0.4), QPointF(20.2, y));
        }
    }
    p.restore();
}

} // namespace quorvane::art
