// The picture and sound sets, and where they are written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

namespace quorvane::art {

// Writes OUTDIR/images/NAME, OUTDIR/sounds/NAME and OUTDIR/icons/NAME and remembers the images.
class Output {
public:
    explicit Output(QString dir);
    void image(const QString& name, const QImage& img);
    void sound(const QString& name, const QByteArray& wav);
    // The desktop's icons: installed with the program, not built into it.
    void icon(const QString& name, const QImage& img);
    void icon(const QString& name, const QByteArray& svg);
    bool writeResourceList();
    bool ok() const { return ok_; }
    const QStringList& images() const { return images_; }

private:
    QString dir_;
    QStringList images_;
    bool ok_ = true;
};

enum class Look { Normal, Hover, Pressed };

// The round product badge (open book with "A" and "Ա"), used by the logo, icons and dialogs.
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

QImage largeBackground();
QImage compactBackground();

void drawWindows(Output& out);
void drawKeyboards(Output& out);
void drawDialogs(Output& out);
void writeSounds(Output& out);
void drawDesktopIcons(Output& out);

QImage colourStrip();

} // namespace quorvane::art
