// The picture and sound sets, and where they are written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace quorvane::art {

// Writes OUTDIR/images/NAME and OUTDIR/sounds/NAME and remembers what it wrote.
class Output {
public:
    explicit Output(QString dir);
    void image(const QString& name, const QImage& img);
    void sound(const QString& name, const QByteArray& wav);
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

QImage largeBackground();
QImage compactBackground();

void drawWindows(Output& out);
void drawKeyboards(Output& out);
void drawDialogs(Output& out);
void writeSounds(Output& out);

QImage colourStrip();

} // namespace quorvane::art
