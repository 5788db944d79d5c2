#include "Application.h"
#include "CommandLine.h"
#include "core/lookup/StartRows.h"
#include "platform/PlatformChoice.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>
#include <string>

namespace {

int cannotOpen(const std::string& display) {
    std::fprintf(stderr, "quorvane: cannot open display %s\n", display.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace quorvane;
    // Asked before Qt tries: Qt aborts when its platform cannot start.
    const std::optional<std::string> noDisplay = unreachableDisplay(argc, argv);
    if (noDisplay && argc <= 1)
        return cannotOpen(*noDisplay);
    bool chosen = true;
    if (noDisplay)
        chooseOffscreen(argc, argv); // the command-line rule still comes first
    else
        chosen = choosePlatform(argc, argv);
    // QApplication removes Qt's own options (-platform, -style, ...) first
    QApplication app(argc, argv);
    if (chosen)
        forgetPlatformChoice();
    if (const int code = applyCommandLine(QApplication::arguments().mid(1)); code >= 0)
        return code;
    if (noDisplay)
        return cannotOpen(*noDisplay);
    if (chosen && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // only the arguments' fallback got us here: a dictionary nobody can see is no start
        return cannotOpen(qEnvironmentVariable("DISPLAY").toStdString());
    }
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/images/app_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Wayland shells match the window to the menu entry by this id (packaging/*.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    Application quorvane(shippedStartRows());
    quorvane.setEndAfterSave(true); // nothing to tear down after the save
    quorvane.start();
    return QApplication::exec();
}
