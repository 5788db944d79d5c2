// Toolbar and dialog icons, drawn as paths on a 24-unit grid and scaled to any box.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace quorvane::art {

enum class Icon { Smaller, Larger, Export, Import, Setting, Help, About, Keyboard };

struct IconInk {
    QColor line;   // outlines
    QColor paper;  // page and window faces
    QColor body;   // coloured solids (discs, gear, clipboard)
    QColor accent; // arrows
    QColor glyph;  // letters on coloured solids
};

IconInk normalInk();
IconInk onRedInk(); // the red capture look

void drawIcon(QPainter& p, Icon icon, const QRectF& box, const IconInk& ink);

// Clipboard with a bilingual sheet; shared by the notice and the export icon.
void drawClipboard(QPainter& p, const QRectF& box, bool detailed);
// A text page with a folded corner.
void drawPage(QPainter& p, const QRectF& box, bool detailed);
// Open book; detail 2 puts "A" and "Ա" on the pages, 1 draws text lines, 0 plain pages.
void drawBook(QPainter& p, const QRectF& box, int detail);

// The book's parts on its 24-unit grid, for drawBook and the SVG icon alike.
namespace book {
inline const QColor cover{0xDD, 0xE8, 0xF6};
inline const QColor spine{0x9F, 0xB8, 0xDA};
inline const QColor armenian{0xC8, 0x33, 0x2A}; // "A" is colour::navy
constexpr qreal spineWidth = 0.35;
inline const QPointF spineTop{12, 6.2};
inline const QPointF spineBottom{12, 19.4};
} // namespace book
QPainterPath bookCover();
QPainterPath bookPage(bool left);
QLinearGradient bookPageShade(bool left);
QPainterPath bookRibbon();
QPainterPath bookLetter(bool armenian); // "A" or "Ա" on its page

} // namespace quorvane::art
