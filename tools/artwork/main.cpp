// Draws every picture of the program and writes its four event sounds.
//
//   quorvane-artwork OUTDIR
//
// Writes OUTDIR/images/*.png and *.jpg, OUTDIR/sounds/*.wav, OUTDIR/icons/* and OUTDIR/assets.qrc
// (the images only: the sounds are installed beside the program, the icons for the desktop).
// Everything is regenerated on each run.
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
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

int main(int argc, char** argv) {
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvane-artwork OUTDIR\n");
        return 2;
    }
    quorvane::art::Output out(args.at(1));
    if (!out.ok())
        return 1;
    quorvane::art::drawWindows(out);
    quorvane::art::drawKeyboards(out);
    quorvane::art::drawDialogs(out);
    quorvane::art::writeSounds(out);
    quorvane::art::drawDesktopIcons(out);
    out.writeResourceList();
    if (!out.ok())
        return 1;
    std::printf("%lld images, 4 sounds and the desktop icons written to %s\n",
                static_cast<long long>(out.images().size()), qPrintable(args.at(1)));
    return 0;
}
