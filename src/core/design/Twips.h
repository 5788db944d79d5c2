#pragma once
// Window designs are written in twips; 15 twips make one logical pixel.
#include <QRect>

namespace quorvane {

constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace quorvane
