#include "PlatformChoice.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace quorvane {

namespace {

bool isPlatformOption(const char* arg) {
    return std::strcmp(arg, "-platform") == 0 || std::strncmp(arg, "-platform=", 10) == 0;
}

// The value of a Qt option given as "-name value" or "-name=value"; the last one wins, as in Qt.
QByteArray optionValue(int argc, char** argv, const char* name) {
    QByteArray value;
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0 && i + 1 < argc)
            value = argv[++i];
        else if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=')
            value = argv[i] + n + 1;
    }
    return value;
}

struct Probe {
    bool opened = false;
    std::string display; // named for the message
};

Probe probeX11(int argc, char** argv) {
    QByteArray name = optionValue(argc, argv, "-display");
    if (name.isEmpty())
        name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return {false, "(DISPLAY is not set)"};
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    const bool opened = !xcb_connection_has_error(c);
    xcb_disconnect(c); // also frees a connection that failed
    return {opened, name.toStdString()};
}

Probe probeWayland() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return {false, name.toStdString() + " (XDG_RUNTIME_DIR is not set)"};
        path = runtime + '/' + name;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof addr.sun_path)
        return {false, name.toStdString()};
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool opened =
        fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    if (fd >= 0)
        close(fd);
    return {opened, name.toStdString()};
}

} // namespace

bool choosePlatform(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i)
        if (isPlatformOption(argv[i]))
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

std::optional<std::string> unreachableDisplay(int argc, char** argv) {
    QByteArray chosen = optionValue(argc, argv, "-platform");
    if (chosen.isEmpty())
        chosen = qgetenv("QT_QPA_PLATFORM");
    // Qt's own choice without one: X11, or Wayland in a Wayland session
    const QList<QByteArray> platforms =
        chosen.isEmpty() ? QList<QByteArray>{"xcb", "wayland"} : chosen.split(';');
    std::optional<std::string> first;
    for (const QByteArray& platform : platforms) {
        const qsizetype colon = platform.indexOf(':'); // "xcb:opt=1"
        const QByteArray name = (colon < 0 ? platform : platform.left(colon)).trimmed();
        Probe probe;
        if (name == "xcb")
            probe = probeX11(argc, argv);
        else if (name.startsWith("wayland"))
            probe = probeWayland();
        else
            return std::nullopt;
        if (probe.opened)
            return std::nullopt;
        if (!first)
            first = probe.display;
    }
    return first;
}

void chooseOffscreen(int& argc, char** argv) {
    // the options of the platform that cannot start, which Qt would otherwise take out
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        bool drop = false;
        for (const char* option : {"-platform", "-display"}) {
            const size_t n = std::strlen(option);
            if (std::strcmp(argv[i], option) == 0 && i + 1 < argc) {
                ++i; // and its value
                drop = true;
            } else if (std::strncmp(argv[i], option, n) == 0 && argv[i][n] == '=') {
                drop = true;
            }
        }
        if (!drop)
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace quorvane
