// Draws every picture of the program and writes its four event sounds.
//
//   quorvane-artwork OUTDIR
//
// Writes OUTDIR/images/*.png and *.jpg, OUTDIR/sounds/*.wav, OUTDIR/icons/* and OUTDIR/assets.qrc
// (the images only: the sounds are installed beside the program, the icons for the desktop).
// Everything is regenerated on each run.
#include "artwork.h"
#include "output.h"

#include <QGuiApplication>

#include <cstdio>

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
