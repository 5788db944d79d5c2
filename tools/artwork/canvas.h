// Shared palette and drawing helpers, so every picture has the same look.
#pragma once

#include "core/design/WindowColours.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace quorvane::art {

namespace colour {
inline const QColor windowBg = QColor::fromRgba(windowcolours::kBackground);
inline const QColor frame = QColor::fromRgba(windowcolours::kFrame);
inline const QColor meaning = QColor::fromRgba(windowcolours::kMeaningFill);
inline const QColor navy{0x1B, 0x3A, 0x6B};
inline const QColor deep{0x24, 0x46, 0x7F};
inline const QColor ink{0x1F, 0x4A, 0x8A};
inline const QColor sky{0x3D, 0x8E, 0xDB};
inline const QColor warm{0xF2, 0x9F, 0x38};
inline const QColor red{0xD9, 0x3A, 0x2F};
} // namespace colour

// Transparent ARGB canvas (or filled, when a colour is given).
QImage canvas(int w, int h, const QColor& fill = Qt::transparent);

// Antialiased painter with smooth scaling.
void prepare(QPainter& p);

// Latin text with Armenian fallback; sizes in pixels.
QFont uiFont(qreal px, int weight = QFont::Bold, bool italic = false);
QFont armenianFont(qreal px, int weight = QFont::Bold);

QColor withAlpha(QColor c, int alpha);
QColor mix(const QColor& a, const QColor& b, qreal t);

// A blurred copy of the filled path in one colour, the size of the target.
QImage shadowLayer(QSize size, const QPainterPath& path, int blur, const QColor& c);
void dropShadow(QPainter& p, QSize size, const QPainterPath& path, QPointF offset, int blur,
                const QColor& c);

QPainterPath rounded(const QRectF& r, qreal radius);

// Text centred in a box, with an optional 1-px shadow below it.
void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& c, const QColor& shadow = Qt::transparent);

// A filled arrow: a shaft from `from` to `to` with the head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal shaft, qreal head, const QColor& c);

// Crop of a bigger picture, used so buttons sit seamlessly on their background.
QImage crop(const QImage& src, int x, int y, int w, int h);

} // namespace quorvane::art
