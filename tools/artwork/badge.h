// The round product badge (open book with "A" and "Ա"): the logo, the icons and the dialogs.
#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace quorvane::art {

enum class Look { Normal, Hover, Pressed };

void drawBadge(QPainter& p, QPointF centre, qreal radius, Look look);

// What drawBadge paints, for the SVG icon to paint the same.
struct BadgeParts {
    QPointF centre;
    qreal rimRadius = 0;
    QLinearGradient rim;
    QPen rimPen;
    qreal discRadius = 0;
    QRadialGradient disc;
    QPen discPen;
    QRectF book; // drawBook's box
    int bookDetail = 0;
    bool gloss = false; // clipped to the disc
    QPainterPath glossShape;
    QLinearGradient glossShade;
};
BadgeParts badgeParts(QPointF centre, qreal radius, Look look);

// The program's icon, s × s pixels.
QImage appIcon(int s);

} // namespace quorvane::art
