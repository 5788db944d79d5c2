#include "canvas.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace quorvane::art {

QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont uiFont(qreal px, int weight, bool italic) {
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Armenian"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(qRound(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont armenianFont(qreal px, int weight) {
    QFont f = uiFont(px, weight);
    f.setFamilies({QStringLiteral("Noto Sans Armenian"), QStringLiteral("DejaVu Sans")});
    return f;
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

namespace {

// One box-blur pass along rows (horizontal) or columns, on premultiplied pixels.
void boxPass(QImage& img, int radius, bool horizontal) {
    const int w = img.width();
    const int h = img.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    std::vector<int> acc(4);
    std::vector<QRgb> line(static_cast<std::size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
        };
        for (int i = 0; i < len; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        const int span = 2 * radius + 1;
        int a = 0, r = 0, g = 0, b = 0;
        auto take = [&](int i, int sign) {
            if (i < 0 || i >= len)
                return;
            const QRgb c = line[static_cast<std::size_t>(i)];
            a += sign * qAlpha(c);
            r += sign * qRed(c);
            g += sign * qGreen(c);
            b += sign * qBlue(c);
        };
        for (int i = -radius; i <= radius; ++i)
            take(i, 1);
        for (int i = 0; i < len; ++i) {
            at(i) = qRgba(r / span, g / span, b / span, a / span);
            take(i - radius, -1);
            take(i + radius + 1, 1);
        }
    }
}

} // namespace

QImage shadowLayer(QSize size, const QPainterPath& path, int blur, const QColor& c) {
    QImage img = canvas(size.width(), size.height());
    {
        QPainter p(&img);
        prepare(p);
        p.fillPath(path, c);
    }
    // Three box passes come close to a Gaussian.
    const int r = std::max(1, blur / 3);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, r, true);
        boxPass(img, r, false);
    }
    return img;
}

void dropShadow(QPainter& p, QSize size, const QPainterPath& path, QPointF offset, int blur,
                const QColor& c) {
    p.drawImage(offset, shadowLayer(size, path, blur, c));
}

QPainterPath rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& c, const QColor& shadow) {
    p.save();
    p.setFont(font);
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(box.translated(0, 1), Qt::AlignCenter, text);
    }
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, qreal shaft, qreal head, const QColor& c) {
    const QLineF line(from, to);
    const qreal len = line.length();
    if (len <= 0)
        return;
    const QPointF dir = (to - from) / len;
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = to - dir * (head * 1.05);
    QPainterPath path;
    path.moveTo(from + normal * shaft / 2);
    path.lineTo(base + normal * shaft / 2);
    path.lineTo(base + normal * head * 0.75);
    path.lineTo(to);
    path.lineTo(base - normal * head * 0.75);
    path.lineTo(base - normal * shaft / 2);
    path.lineTo(from - normal * shaft / 2);
    path.closeSubpath();
    p.fillPath(path, c);
}

QImage crop(const QImage& src, int x, int y, int w, int h) {
    return src.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace quorvane::art
