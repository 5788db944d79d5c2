// Pictures of the dialogs: splash, about box, capture notice, settings and export icons,
// and the colour strip of the settings dialog.
#include "artwork.h"
#include "badge.h"
#include "canvas.h"
#include "icons.h"
#include "output.h"

#include "core/settings/Palette.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace quorvane::art {

namespace {

void ribbonWave(QPainter& p, qreal w, qreal y0, qreal y1, qreal y2, qreal y3) {
    QPainterPath path;
    path.moveTo(-2, y0);
    path.cubicTo(w * 0.3, y1, w * 0.62, y2, w + 2, y3);
    p.drawPath(path);
}

void titleText(QPainter& p, qreal x, qreal baseline, const QString& text, const QFont& f,
               const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPointF(x, baseline), text);
}

QImage splash() {
    QImage img = canvas(578, 390);
    QPainter p(&img);
    prepare(p);
    const qreal w = img.width();

    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, Qt::white);
    sky.setColorAt(1, QColor(0xDF, 0xEA, 0xF8));
    p.fillRect(img.rect(), sky);

    // Quiet rings in the upper right corner.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(0x66, 0xB3, 0xDD, 46 - i * 7), 10 - i * 1.5));
        p.drawEllipse(QPointF(600, -50), 110.0 + i * 26, 110.0 + i * 26);
    }
    // Layered waves along the bottom; the lower left stays dark for the loading caption.
    QPainterPath back;
    back.moveTo(0, 300);
    back.cubicTo(w * 0.3, 276, w * 0.62, 322, w, 268);
    back.lineTo(w, 390);
    back.lineTo(0, 390);
    back.closeSubpath();
    QLinearGradient backG(0, 268, 0, 390);
    backG.setColorAt(0, QColor(0x8C, 0xBC, 0xEA));
    backG.setColorAt(1, colour::windowBg);
    p.fillPath(back, backG);

    QPainterPath front;
    front.moveTo(0, 318);
    front.cubicTo(w * 0.28, 296, w * 0.6, 344, w, 292);
    front.lineTo(w, 390);
    front.lineTo(0, 390);
    front.closeSubpath();
    QLinearGradient frontG(0, 292, 0, 390);
    frontG.setColorAt(0, QColor(0x2F, 0x5E, 0xAA));
    frontG.setColorAt(1, QColor(0x16, 0x33, 0x68));
    p.fillPath(front, frontG);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    ribbonWave(p, w, 318, 296, 344, 292);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    ribbonWave(p, w, 334, 318, 352, 310);

    // Badge, name and subtitles.
    QPainterPath disc;
    disc.addEllipse(QPointF(104, 120), 64, 64);
    dropShadow(p, img.size(), disc, QPointF(0, 3), 10, QColor(0x0C, 0x22, 0x50, 110));
    drawBadge(p, QPointF(104, 120), 64, Look::Normal);

    titleText(p, 192, 118, QStringLiteral("Quorvane"), uiFont(50, QFont::Bold), colour::navy);
    titleText(p, 195, 148, QStringLiteral("English ⇄ Armenian Dictionary"),
              uiFont(19, QFont::DemiBold), QColor(0x2E, 0x5E, 0xAC));
    titleText(p, 195, 172, QStringLiteral("Անգլերեն ⇄ Հայերեն բառարան"),
              armenianFont(15, QFont::Normal), QColor(0x5F, 0x82, 0xB8));
    return img;
}

QImage about() {
    QImage img = canvas(450, 300);
    QPainter p(&img);
    prepare(p);
    const qreal w = img.width();

    QLinearGradient body(0, 88, 0, 300);
    body.setColorAt(0, Qt::white);
    body.setColorAt(1, QColor(0xE8, 0xF0, 0xFB));
    p.fillRect(img.rect(), body);

    const QRectF header(0, 0, w, 88);
    QLinearGradient head(header.topLeft(), header.bottomLeft());
    head.setColorAt(0, QColor(0x6B, 0x99, 0xE0));
    head.setColorAt(1, colour::windowBg);
    p.fillRect(header, head);
    p.save();
    p.setClipRect(header);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 26 - i * 4), 1));
        ribbonWave(p, w, 86 - i * 6, 60 - i * 4, 30 + i * 8, 10 + i * 6);
    }
    p.restore();
    p.fillRect(QRectF(0, 88, w, 1), QColor(0x2A, 0x55, 0x97));
    p.fillRect(QRectF(0, 89, w, 1), QColor(0xC8, 0xDC, 0xF4));

    QPainterPath disc;
    disc.addEllipse(QPointF(46, 44), 31, 31);
    dropShadow(p, img.size(), disc, QPointF(0, 1.5), 5, QColor(0x0C, 0x22, 0x50, 120));
    drawBadge(p, QPointF(46, 44), 31, Look::Normal);
    p.setPen(QColor(0x16, 0x33, 0x68, 110));
    p.setFont(uiFont(28, QFont::Bold));
    p.drawText(QPointF(92, 47), QStringLiteral("Quorvane"));
    titleText(p, 92, 46, QStringLiteral("Quorvane"), uiFont(28, QFont::Bold), Qt::white);
    titleText(p, 93, 68, QStringLiteral("English ⇄ Armenian Dictionary"),
              uiFont(13, QFont::DemiBold), QColor(255, 255, 255, 225));

    // Rings in the header's right corner, as on the splash; an accent bar beside the
    // version lines.
    p.save();
    p.setClipRect(header);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 40 - i * 8), 7 - i * 1.2));
        p.drawEllipse(QPointF(470, -30), 70.0 + i * 20, 70.0 + i * 20);
    }
    p.restore();
    p.fillRect(QRectF(56, 104, 3, 66), colour::frame);
    return img;
}

QImage notice() {
    QImage img = canvas(70, 70);
    QPainter p(&img);
    prepare(p);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(12, 10, 46, 56), 5, 5);
    dropShadow(p, img.size(), foot, QPointF(1.5, 2), 5, QColor(0x0C, 0x22, 0x50, 80));
    drawClipboard(p, QRectF(2, 1, 66, 66), true);
    return img;
}

QImage speaker() {
    QImage img = canvas(142, 129);
    QPainter p(&img);
    prepare(p);
    QRadialGradient floor(QPointF(66, 116), 52);
    floor.setColorAt(0, QColor(0x0C, 0x22, 0x50, 60));
    floor.setColorAt(1, QColor(0x0C, 0x22, 0x50, 0));
    p.save();
    p.translate(66, 116);
    p.scale(1, 0.16);
    p.translate(-66, -116);
    p.fillRect(QRectF(10, 60, 112, 112), floor);
    p.restore();

    const QColor line(0x14, 0x30, 0x62);
    // Magnet box.
    const QRectF box(18, 44, 30, 42);
    QLinearGradient boxG(box.topLeft(), box.bottomLeft());
    boxG.setColorAt(0, QColor(0x6C, 0xA0, 0xE8));
    boxG.setColorAt(1, QColor(0x23, 0x4C, 0x8F));
    p.setPen(QPen(line, 1.2));
    p.setBrush(boxG);
    p.drawRoundedRect(box, 5, 5);
    // Cone.
    QPainterPath cone;
    cone.moveTo(46, 46);
    cone.lineTo(82, 16);
    cone.lineTo(82, 114);
    cone.lineTo(46, 84);
    cone.closeSubpath();
    QLinearGradient coneG(QPointF(46, 0), QPointF(82, 0));
    coneG.setColorAt(0, QColor(0x3A, 0x6E, 0xBF));
    coneG.setColorAt(1, QColor(0x8C, 0xBC, 0xF0));
    p.setBrush(coneG);
    p.drawPath(cone);
    QLinearGradient rimG(QPointF(0, 16), QPointF(0, 114));
    rimG.setColorAt(0, QColor(0xF4, 0xF8, 0xFE));
    rimG.setColorAt(1, QColor(0xA8, 0xC6, 0xEC));
    p.setBrush(rimG);
    p.drawEllipse(QPointF(82, 65), 7, 49);
    // Gloss on the box.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(21, 47, 24, 14), 4, 4);

    // Sound waves.
    for (int i = 0; i < 3; ++i) {
        const qreal r = 20 + i * 14;
        QPen pen(QColor(0x3D, 0x8E, 0xDB, 255 - i * 60), 5.5 - i, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(84 - r, 65 - r, 2 * r, 2 * r), -42 * 16, 84 * 16);
    }
    return img;
}

QImage exportIcon(bool clipboard) {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    prepare(p);
    if (clipboard)
        drawClipboard(p, QRectF(0, 0, 32, 32), false);
    else
        drawPage(p, QRectF(0, 0, 32, 32), false);
    return img;
}

QImage colourStrip() {
    // The strip's colours are the settings dialog's own: the slider reads them from there.
    QImage img(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int x = 0; x < kPaletteWidth; ++x) {
        const Rgb c = paletteColumnRgb(x);
        for (int y = 0; y < kPaletteHeight; ++y)
            img.setPixel(x, y, qRgb(c.red, c.green, c.blue));
    }
    return img;
}

} // namespace

void drawDialogs(Output& out) {
    out.image(QStringLiteral("splash.jpg"), splash());
    out.image(QStringLiteral("about.jpg"), about());
    out.image(QStringLiteral("notice.png"), notice());
    out.image(QStringLiteral("settings_sounds.png"), speaker());
    out.image(QStringLiteral("export_clipboard.png"), exportIcon(true));
    out.image(QStringLiteral("export_file.png"), exportIcon(false));
    out.image(QStringLiteral("colour_strip.png"), colourStrip());
}

} // namespace quorvane::art
