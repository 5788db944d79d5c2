// Where the pictures, sounds and icons are written.
#pragma once

#include <QByteArray>
#include <QImage>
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

} // namespace quorvane::art
