// quorvane-search-provider: the dictionary in the desktop's own search (GNOME
// Shell, KRunner), started by D-Bus when the desktop first asks and ended after
// a quiet spell. It reads only the tables built into it.
#include "SearchService.h"
#include "SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace quorvane;
    QCoreApplication app(argc, argv);
    // the bus that started it, else the session's (never one started for it)
    QString address = qEnvironmentVariable("DBUS_STARTER_ADDRESS");
    if (address.isEmpty() || address.contains(QLatin1String("autolaunch:")))
        address = sessionBusAddress();
    if (address.isEmpty()) {
        std::fputs("quorvane-search-provider: no session bus\n", stderr);
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("session"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "quorvane-search-provider: cannot connect to the session bus: %s\n",
                     qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    // The window program installed beside this one, by its fixed name.
    searchprovider::SearchService service(bus, QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/quorvane"));
    QObject::connect(&service, &searchprovider::SearchService::idle, &app, &QCoreApplication::quit);
    // with its bus gone nobody can call any more: it ends at once, not after the idle time
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &app,
                SLOT(quit()));
    if (!service.publish())
        return 1;
    return QCoreApplication::exec();
}
