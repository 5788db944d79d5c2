// Pictures of the two dictionary windows: backgrounds, tabs, toolbars, logo, icons, pointer.
#include "artwork.h"
#include "badge.h"
#include "canvas.h"
#include "core/design/Twips.h"
#include "core/design/WindowDesign.h"
#include "icons.h"
#include "output.h"
#include "places.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <span>

namespace quorvane::art {

namespace {

// ---- backgrounds -------------------------------------------------------------------------

void paintBackdrop(QPainter& p, QSize size, qreal visibleHeight, qreal scale) {
    QLinearGradient g(0, 0, 0, visibleHeight);
    g.setColorAt(0, QColor(0x6B, 0x99, 0xE0));
    g.setColorAt(0.45, QColor(0x59, 0x89, 0xD4));
    g.setColorAt(1, colour::windowBg);
    p.fillRect(QRect(QPoint(0, 0), size), g);

    QRadialGradient light(QPointF(visibleHeight * 0.3, -visibleHeight * 0.25), visibleHeight);
    light.setColorAt(0, QColor(255, 255, 255, 58));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), light);

    // Faint ribbons sweeping up from the lower left; they stay away from the bottom rows,
    // which meet the window's own background colour.
    p.save();
    for (int i = 0; i < 6; ++i) {
        QPainterPath ribbon;
        const qreal y0 = visibleHeight * (0.92 - i * 0.035);
        ribbon.moveTo(-20 * scale, y0);
        ribbon.cubicTo(size.width() * 0.25, y0 - visibleHeight * 0.05, size.width() * 0.45,
                       visibleHeight * (0.25 + i * 0.05), size.width() + 20 * scale,
                       visibleHeight * (0.05 + i * 0.04));
        p.setPen(QPen(QColor(255, 255, 255, 22 - i * 2), (i == 0 ? 1.6 : 1.0) * scale));
        p.drawPath(ribbon);
    }
    p.restore();
}

// A shallow, etched-in tray that holds a group of controls.
void paintTray(QPainter& p, const QRectF& r, qreal radius, qreal scale) {
    const QPainterPath path = rounded(r, radius);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(0x12, 0x2C, 0x60, 62));
    fill.setColorAt(1, QColor(0x12, 0x2C, 0x60, 38));
    p.fillPath(path, fill);

    p.save();
    p.setClipPath(path);
    QLinearGradient inner(r.topLeft(), r.topLeft() + QPointF(0, 7 * scale));
    inner.setColorAt(0, QColor(0x0C, 0x20, 0x4A, 70));
    inner.setColorAt(1, QColor(0x0C, 0x20, 0x4A, 0));
    p.fillRect(r, inner);
    p.restore();

    // Light lower lip, then the dark edge on top of it: reads as an etched groove.
    p.save();
    p.setClipRect(QRectF(r.left() - 2, r.center().y(), r.width() + 4, r.height()));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawPath(rounded(r.translated(0, 1), radius));
    p.restore();
    p.setPen(QPen(QColor(0x1A, 0x36, 0x6C, 120), 1));
    p.drawPath(path);
}

void wordmark(QPainter& p, const QRectF& box, qreal px) {
    const QFont f = uiFont(px, QFont::Bold, true);
    p.save();
    p.setFont(f);
    p.setPen(QColor(0x16, 0x33, 0x68, 110));
    p.drawText(box.translated(0, 1), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quorvane"));
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quorvane"));
    p.restore();
}

// ---- buttons -----------------------------------------------------------------------------

// A toolbar button's look; its size is the design's.
struct ButtonSize {
    qreal radius;
    qreal iconSize;
    qreal iconX;
    int fontPx;
    qreal textX;
    int shadowBlur;
};

const ButtonSize kLargeButton{8, 26, 9, 12, 41, 5};
const ButtonSize kCompactButton{5, 16, 5, 10, 24, 3};

struct Face {
    std::array<QColor, 4> stops; // top, above the gloss line, below it, bottom
    QColor border;
    QColor text;
    QColor textShadow;
};

Face faceFor(Look look, bool red) {
    if (red)
        return {{QColor(0xA8, 0x22, 0x18), QColor(0xC0, 0x2E, 0x22), QColor(0xC8, 0x36, 0x29),
                 QColor(0xE3, 0x52, 0x42)},
                QColor(0x6E, 0x10, 0x0A),
                Qt::white,
                QColor(0x5A, 0x0C, 0x06, 150)};
    switch (look) {
    case Look::Hover:
        return {{QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xFA, 0xFF), QColor(0xE6, 0xF2, 0xFF),
                 QColor(0xD6, 0xEA, 0xFF)},
                QColor(0x2A, 0x74, 0xC4),
                QColor(0x0D, 0x2F, 0x63),
                QColor(255, 255, 255, 0)};
    case Look::Pressed:
        return {{QColor(0xBC, 0xD0, 0xEC), QColor(0xCD, 0xDD, 0xF2), QColor(0xD3, 0xE2, 0xF4),
                 QColor(0xE4, 0xEE, 0xFA)},
                QColor(0x24, 0x4A, 0x86),
                QColor(0x15, 0x36, 0x68),
                QColor(255, 255, 255, 0)};
    case Look::Normal: break;
    }
    return {{QColor(0xFF, 0xFF, 0xFF), QColor(0xEE, 0xF4, 0xFC), QColor(0xE1, 0xEB, 0xF8),
             QColor(0xD0, 0xDF, 0xF3)},
            QColor(0x2B, 0x52, 0x8E),
            QColor(0x17, 0x3A, 0x6E),
            QColor(255, 255, 255, 0)};
}

// The rounded glassy body shared by toolbar buttons and keyboard buttons; returns the body.
QRectF paintButtonBody(QPainter& p, QSize size, qreal radius, int blur, Look look, bool red) {
    const bool down = red || look == Look::Pressed;
    QRectF body(1.5, 1.5, size.width() - 3, size.height() - 5);
    if (down)
        body.translate(0, 1);
    const QPainterPath path = rounded(body, radius);
    dropShadow(p, size, path, QPointF(0, down ? 0.5 : 1.5), down ? blur / 2 + 1 : blur,
               QColor(0x0C, 0x22, 0x50, down ? 90 : 120));
    if (look == Look::Hover && !red)
        dropShadow(p, size, path, QPointF(0, 0), 5, QColor(0xC8, 0xEE, 0xFF, 255));

    const Face face = faceFor(look, red);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, face.stops[0]);
    g.setColorAt(0.49, face.stops[1]);
    g.setColorAt(0.51, face.stops[2]);
    g.setColorAt(1, face.stops[3]);
    p.fillPath(path, g);

    p.save();
    p.setClipPath(path);
    if (down) {
        // Pressed in: a soft shade under the top edge.
        QLinearGradient shade(body.topLeft(), body.topLeft() + QPointF(0, 6));
        shade.setColorAt(0, QColor(0x0A, 0x1E, 0x48, red ? 90 : 60));
        shade.setColorAt(1, QColor(0x0A, 0x1E, 0x48, 0));
        p.fillRect(body, shade);
    } else {
        QLinearGradient rim(body.topLeft(), body.bottomLeft());
        rim.setColorAt(0, QColor(255, 255, 255, 230));
        rim.setColorAt(0.6, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(rim), 1));
        p.drawPath(rounded(body.adjusted(1, 1, -1, -1), radius - 1));
    }
    p.restore();

    p.setPen(QPen(face.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return body;
}

QImage toolButton(const QImage& base, const ButtonSize& m, Icon icon, const QString& label,
                  Look look, bool red = false) {
    QImage img = base;
    QPainter p(&img);
    prepare(p);
    const QRectF body = paintButtonBody(p, img.size(), m.radius, m.shadowBlur, look, red);
    const Face face = faceFor(look, red);
    const qreal cy = body.center().y();
    drawIcon(p, icon, QRectF(m.iconX, cy - m.iconSize / 2, m.iconSize, m.iconSize),
             red ? onRedInk() : normalInk());

    const QFont f = uiFont(m.fontPx, QFont::Bold);
    const QFontMetricsF fm(f);
    const QRectF textBox(m.textX, body.top(), body.right() - m.textX - 3, body.height());
    QString text = label;
    if (fm.horizontalAdvance(text) > textBox.width() && text.contains(QLatin1Char(' ')))
        text.replace(text.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    p.setFont(f);
    if (face.textShadow.alpha() > 0) {
        p.setPen(face.textShadow);
        p.drawText(textBox.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.setPen(face.text);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, text);
    return img;
}

QImage keyboardButton(const QImage& base, bool compact, Look look) {
    QImage img = base;
    QPainter p(&img);
    prepare(p);
    const QRectF body =
        paintButtonBody(p, img.size(), compact ? 4 : 6, compact ? 2 : 4, look, false);
    const qreal s = compact ? 19 : 24;
    drawIcon(p, Icon::Keyboard, QRectF(body.center().x() - s / 2, body.center().y() - s / 2, s, s),
             normalInk());
    return img;
}

// ---- direction tabs ----------------------------------------------------------------------

enum class TabLook { Normal, Hover, Selected };

QImage tab(const QImage& base, bool englishFirst, TabLook look, bool compact) {
    QImage img = base;
    QPainter p(&img);
    prepare(p);
    const qreal inset = compact ? 2.5 : 3.5;
    const QRectF body(inset, inset - 1, img.width() - 2 * inset, img.height() - 2 * inset);
    const qreal radius = body.height() / 2;
    const QPainterPath path = rounded(body, radius);

    QColor top, bottom, border, text, arrowColour;
    int rimAlpha = 0;
    switch (look) {
    case TabLook::Normal:
        top = QColor(0x47, 0x74, 0xBE);
        bottom = QColor(0x31, 0x5C, 0xA3);
        border = QColor(0x1D, 0x3C, 0x75, 220);
        text = QColor(255, 255, 255, 225);
        arrowColour = QColor(0xB9, 0xD8, 0xF6);
        rimAlpha = 80;
        break;
    case TabLook::Hover:
        top = QColor(0x8A, 0xB3, 0xEE);
        bottom = QColor(0x5B, 0x8C, 0xD8);
        border = QColor(0x24, 0x4E, 0x90);
        text = Qt::white;
        arrowColour = QColor(0xFF, 0xE0, 0xA6);
        rimAlpha = 150;
        break;
    case TabLook::Selected:
        top = Qt::white;
        bottom = QColor(0xD8, 0xE7, 0xFA);
        border = QColor(0x2A, 0x5E, 0xA8);
        text = colour::navy;
        arrowColour = colour::warm;
        rimAlpha = 255;
        break;
    }
    dropShadow(p, img.size(), path, QPointF(0, compact ? 1 : 1.5), compact ? 2 : 4,
               QColor(0x0C, 0x22, 0x50, 110));
    if (look == TabLook::Selected)
        dropShadow(p, img.size(), path, QPointF(0, 0), compact ? 2 : 4,
                   QColor(0xC8, 0xEC, 0xFF, 170));
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    p.save();
    p.setClipPath(path);
    QLinearGradient rim(body.topLeft(), body.bottomLeft());
    rim.setColorAt(0, QColor(255, 255, 255, rimAlpha));
    rim.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(rim), 1));
    p.drawPath(rounded(body.adjusted(1, 1, -1, -1), radius - 1));
    p.restore();
    p.setPen(QPen(border, 1));
    p.drawPath(path);

    // "ENG → ՀԱՅ": two words with a drawn arrow between them.
    const QString eng = QStringLiteral("ENG");
    const QString hy = QStringLiteral("ՀԱՅ");
    const QString left = englishFirst ? eng : hy;
    const QString right = englishFirst ? hy : eng;
    const QFont f = uiFont(compact ? 9 : 13, QFont::Bold);
    const QFontMetricsF fm(f);
    const qreal gap = compact ? 3 : 5;
    const qreal arrowLen = compact ? 9 : 15;
    const qreal total =
        fm.horizontalAdvance(left) + fm.horizontalAdvance(right) + 2 * gap + arrowLen;
    qreal x = body.center().x() - total / 2;
    const qreal cy = body.center().y();
    const QRectF line(0, body.top(), 0, body.height());
    p.setFont(f);
    auto word = [&](const QString& w) {
        const qreal wdt = fm.horizontalAdvance(w);
        const QRectF r(x, line.top(), wdt, line.height());
        if (look != TabLook::Selected) {
            p.setPen(QColor(0x0E, 0x26, 0x58, 120));
            p.drawText(r.translated(0, 1), Qt::AlignCenter, w);
        }
        p.setPen(text);
        p.drawText(r, Qt::AlignCenter, w);
        x += wdt;
    };
    word(left);
    x += gap;
    arrow(p, QPointF(x, cy), QPointF(x + arrowLen, cy), compact ? 1.3 : 2.0, compact ? 2.6 : 4.0,
          arrowColour);
    x += arrowLen + gap;
    word(right);
    return img;
}

// ---- logo --------------------------------------------------------------------------------

QImage logo(const QImage& base, Look look) {
    QImage img = base;
    QPainter p(&img);
    prepare(p);
    const bool down = look == Look::Pressed;
    const QPointF c(35, down ? 35 : 34);
    const qreal r = 31;
    QPainterPath circle;
    circle.addEllipse(c, r, r);
    dropShadow(p, img.size(), circle, QPointF(0, down ? 0.5 : 1.8), down ? 2 : 5,
               QColor(0x0A, 0x1E, 0x48, down ? 110 : 130));
    if (look == Look::Hover)
        dropShadow(p, img.size(), circle, QPointF(0, 0), 5, QColor(0xFF, 0xF0, 0xC8, 230));
    drawBadge(p, c, r, look);
    return img;
}

// ---- list row icons, pointer -------------------------------------------------------------

QImage rowIcon() { return canvas(8, 16, QColor(0xC4, 0xC4, 0xC4)); }

QImage foundIcon() {
    // Pixel-exact: a 5 × 10 triangle pointing right, rows 3 to 12, columns 2 to 6.
    QImage img = canvas(8, 16);
    for (int i = 0; i < 10; ++i) {
        const int width = std::min(i, 9 - i) + 1;
        for (int x = 0; x < width; ++x)
            img.setPixelColor(2 + x, 3 + i, QColor(0xFF, 0x00, 0x00));
    }
    return img;
}

QImage handCursor() {
    // Monochrome, drawn by pixel so the outline stays crisp; the fingertip is at (12, 9).
    static const char* const rows[] = {
        "...........XXX..................", //  9
        "..........XoooX.................", // 10
        "..........XoooX.................", // 11
        "..........XoooX.................", // 12
        "..........XoooX.................", // 13
        "..........XoooXXXX..............", // 14
        "..........XoooXoooXXXX..........", // 15
        "..........XoooXoooXoooXXX.......", // 16
        "..........XoooXoooXoooXooX......", // 17
        "......XXX.XoooXoooXoooXooX......", // 18
        ".....XoooXXoooXoooXoooXooX......", // 19
        ".....XoooooooooooooooooooX......", // 20
        "......XooooooooooooooooooX......", // 21
        ".......XoooooooooooooooooX......", // 22
        "........XooooooooooooooooX......", // 23
        ".........XooooooooooooooX.......", // 24
        "..........XoooooooooooooX.......", // 25
        "..........XoooooooooooooX.......", // 26
        "..........XoooooooooooooX.......", // 27
        "..........XXXXXXXXXXXXXXX.......", // 28
    };
    QImage img = canvas(32, 32);
    int y = 9;
    for (const char* row : rows) {
        for (int x = 0; x < 32 && row[x]; ++x) {
            if (row[x] == 'X')
                img.setPixelColor(x, y, Qt::black);
            else if (row[x] == 'o')
                img.setPixelColor(x, y, Qt::white);
        }
        ++y;
    }
    return img;
}

// ---- the two windows ---------------------------------------------------------------------

// A window's background: the design's picture, at the size the design shows it.
QImage background(const WindowDesign& d, const char* element) {
    const DrawnElement& e = drawnElement(d, element);
    return canvas(twipsToPixels(e.width), twipsToPixels(e.height));
}

QImage largeBackground(const WindowDesign& d) {
    QImage img = background(d, "Image2");
    QPainter p(&img);
    prepare(p);
    paintBackdrop(p, img.size(), img.height(), 1.0);
    paintTray(p, QRectF(12.5, 12.5, 149, 309), 12, 1.0);  // toolbar column
    paintTray(p, QRectF(182.5, 54.5, 341, 364), 12, 1.0); // search, list and meaning
    // A soft light seat under the logo.
    const QPointF logo = QRectF(pixelRect(toolbarButton(d, Command::HomePage))).center();
    QRadialGradient seat(logo, 48);
    seat.setColorAt(0, QColor(255, 255, 255, 60));
    seat.setColorAt(0.6, QColor(255, 255, 255, 18));
    seat.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(logo.x() - 59, logo.y() - 54, 118, 106), seat);
    wordmark(p, QRectF(420, 6, 104, 38), 19);
    return img;
}

QImage compactBackground(const WindowDesign& d) {
    QImage img = background(d, "Image_BG");
    QPainter p(&img);
    prepare(p);
    // The backdrop meets the window's colour where the keyboard panel begins.
    paintBackdrop(p, img.size(), twipsToPixels(d.clientHeight), 0.6);
    paintTray(p, QRectF(6.5, 6.5, 91, 189), 8, 0.6);
    paintTray(p, QRectF(106.5, 33.5, 209, 162), 8, 0.6);
    wordmark(p, QRectF(252, 3, 64, 24), 12);
    return img;
}

// A picture button in each look its design names, each picture once.
template <class Draw> void writeLooks(Output& out, const ControlDesign& c, Draw draw) {
    out.image(fileOf(c.picture), draw(Look::Normal));
    out.image(fileOf(c.hover), draw(Look::Hover));
    if (qstrcmp(c.down, c.hover) != 0)
        out.image(fileOf(c.down), draw(Look::Pressed));
}

// What a toolbar button shows; the design says where it stands and what its pictures are called.
struct ToolFace {
    Command command;
    Icon icon;
    const char* label;
};

constexpr ToolFace kLargeFaces[] = {
    {Command::ChangeWindow, Icon::Smaller, "Small Dictionary"},
    {Command::Export, Icon::Export, "Export Word"},
    {Command::CaptureOn, Icon::Import, "Import Word"},
    {Command::Settings, Icon::Setting, "Setting"},
    {Command::HelpPage, Icon::Help, "Help"},
    {Command::About, Icon::About, "About"},
};

constexpr ToolFace kCompactFaces[] = {
    {Command::ChangeWindow, Icon::Larger, "Large"}, {Command::Export, Icon::Export, "Export"},
    {Command::CaptureOn, Icon::Import, "Import"},   {Command::Settings, Icon::Setting, "Setting"},
    {Command::HelpPage, Icon::Help, "Help"},        {Command::About, Icon::About, "About"},
};

struct WindowArt {
    const WindowDesign& design;
    QImage background;
    const ButtonSize& button;
    std::span<const ToolFace> faces;
    bool compact;
};

void drawToolbar(Output& out, const WindowArt& w) {
    const WindowDesign& d = w.design;
    for (const ToolFace& f : w.faces) {
        const ControlDesign& c = toolbarButton(d, f.command);
        const QImage base = cut(w.background, c);
        const QString label = QString::fromUtf8(f.label);
        writeLooks(out, c,
                   [&](Look look) { return toolButton(base, w.button, f.icon, label, look); });
        // While capture is on, the red image over the button that switched it on.
        if (f.command == Command::CaptureOn) {
            const ControlDesign& on = control(d, d.captureImage);
            out.image(fileOf(on.picture), toolButton(cut(w.background, on), w.button, f.icon, label,
                                                     Look::Pressed, true));
        }
    }
}

// Direction tabs, each on the background where it stands; tab 0 is English to Armenian.
void drawTabs(Output& out, const WindowArt& w) {
    for (int i : {0, 1}) {
        const ControlDesign& c = control(w.design, "Cmd_Tab", i);
        const QImage base = cut(w.background, c);
        const bool englishFirst = i == 0;
        out.image(fileOf(c.picture), tab(base, englishFirst, TabLook::Normal, w.compact));
        out.image(fileOf(c.hover), tab(base, englishFirst, TabLook::Hover, w.compact));
        out.image(fileOf(control(w.design, "Cmd_TabSelected", i).picture),
                  tab(base, englishFirst, TabLook::Selected, w.compact));
    }
}

void drawWindow(Output& out, const WindowArt& w) {
    drawToolbar(out, w);
    drawTabs(out, w);
    const ControlDesign& keyboard = toolbarButton(w.design, Command::Keyboard);
    const QImage base = cut(w.background, keyboard);
    writeLooks(out, keyboard, [&](Look look) { return keyboardButton(base, w.compact, look); });
}

} // namespace

void drawWindows(Output& out) {
    const WindowDesign& big = largeWindowDesign();
    const WindowDesign& mini = compactWindowDesign();
    const WindowArt large{big, largeBackground(big), kLargeButton, kLargeFaces, false};
    const WindowArt compact{mini, compactBackground(mini), kCompactButton, kCompactFaces, true};
    out.image(fileOf(drawnElement(big, "Image2").picture, ".jpg"), large.background);
    out.image(fileOf(drawnElement(mini, "Image_BG").picture, ".jpg"), compact.background);
    {
        // Lies right of the client area; it only continues the background.
        QImage img = canvas(145, 420);
        QPainter p(&img);
        prepare(p);
        p.drawImage(0, 0, large.background, 555, 0, 145, 420);
        out.image(QStringLiteral("image1_large.jpg"), img);
    }
    drawWindow(out, large);
    drawWindow(out, compact);

    const ControlDesign& home = toolbarButton(big, Command::HomePage);
    const QImage logoBase = cut(large.background, home);
    writeLooks(out, home, [&](Look look) { return logo(logoBase, look); });

    for (int s : {16, 32, 48})
        out.image(QStringLiteral("app_%1.png").arg(s), appIcon(s));
    out.image(QStringLiteral("icon_row.png"), rowIcon());
    out.image(QStringLiteral("icon_found.png"), foundIcon());
    out.image(QStringLiteral("hand_cursor.png"), handCursor());
}

} // namespace quorvane::art
