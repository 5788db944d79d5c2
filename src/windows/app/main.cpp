#include "Application.h"
#include "CommandLine.h"
#include "core/lookup/StartRows.h"
#include "platform/PlatformChoice.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace quorvane;
    const bool chosen = choosePlatform(argc, argv);
    // QApplication removes Qt's own options (-platform, -style, ...) first
    QApplication app(argc, argv);
    if (chosen)
        forgetPlatformChoice();
    if (const int code = applyCommandLine(QApplication::arguments().mid(1)); code >= 0)
        return code;
    if (chosen && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // only the arguments' fallback got us here: a dictionary nobody can see is no start
        std::fputs("quorvane: cannot connect to a display\n", stderr);
        return 1;
    }
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/images/app_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Wayland shells match the window to the menu entry by this id (packaging/*.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    Application quorvane(shippedStartRows());
    quorvane.start();
    return QApplication::exec();
}
