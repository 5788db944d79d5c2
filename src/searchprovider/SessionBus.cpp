#include "SessionBus.h"

#include <QByteArray>
#include <QList>

#include <sys/stat.h>

namespace quorvane {
namespace {

// A value in a D-Bus address: bytes outside [-0-9A-Za-z_/.\*] become %XX.
QString escaped(const QByteArray& value) {
    QString out;
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
            c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*')
            out.append(QLatin1Char(c));
        else
            out.append(QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')));
    }
    return out;
}

} // namespace

QString sessionBusAddress() {
    const QByteArray env = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!env.isEmpty()) {
        QList<QByteArray> kept;
        for (const QByteArray& entry : env.split(';'))
            if (!entry.isEmpty() && !entry.startsWith("autolaunch:"))
                kept.append(entry);
        return QString::fromUtf8(kept.join(';'));
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QByteArray path = runtime + "/bus";
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
        return {};
    return QStringLiteral("unix:path=") + escaped(path);
}

} // namespace quorvane
