// Toolbar and dialog icons, drawn as paths on a 24-unit grid and scaled to any box.
#pragma once

#include <QColor>
#include <QPainter>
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

} // namespace quorvane::art
