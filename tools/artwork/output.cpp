#include "output.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace quorvane::art {

Output::Output(QString dir) : dir_(std::move(dir)) {
    for (const char* sub : {"images", "sounds", "icons"}) {
        if (!QDir().mkpath(dir_ + QLatin1Char('/') + QLatin1String(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(dir_), sub);
            ok_ = false;
        }
    }
}

void Output::image(const QString& name, const QImage& img) {
    const QString path = dir_ + QStringLiteral("/images/") + name;
    // The large opaque backgrounds are JPEG: they decode several times faster at start-up.
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    if (!(jpeg ? img.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 92)
               : img.save(path, "PNG"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
    images_.append(name);
}

void Output::sound(const QString& name, const QByteArray& wav) {
    const QString path = dir_ + QStringLiteral("/sounds/") + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(wav) != wav.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
}

void Output::icon(const QString& name, const QImage& img) {
    const QString path = dir_ + QStringLiteral("/icons/") + name;
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
}

void Output::icon(const QString& name, const QByteArray& svg) {
    const QString path = dir_ + QStringLiteral("/icons/") + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(svg) != svg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok_ = false;
    }
}

bool Output::writeResourceList() {
    QStringList names = images_;
    names.sort();
    QFile f(dir_ + QStringLiteral("/assets.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return ok_ = false;
    }
    QTextStream s(&f);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    for (const QString& n : names)
        s << "    <file alias=\"" << n << "\">images/" << n << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    return true;
}

} // namespace quorvane::art
