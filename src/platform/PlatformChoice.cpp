#include "PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace quorvane {

bool choosePlatform(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return false;
    QByteArray platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms = "xcb";
    if (argc > 1)
        platforms += platforms.isEmpty() ? "offscreen" : ";offscreen";
    if (platforms.isEmpty())
        return false;
    qputenv("QT_QPA_PLATFORM", platforms);
    return true;
}

void forgetPlatformChoice() { qunsetenv("QT_QPA_PLATFORM"); }

} // namespace quorvane
