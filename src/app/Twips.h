#pragma once
// Window designs are written in twips; 15 twips make one logical pixel.
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QtMath>

namespace quorvane {

constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// The design's Arial, or the nearest sans-serif face with Armenian letters.
inline QFont designFont(qreal points, bool bold = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Armenian")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace quorvane
