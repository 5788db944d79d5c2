#include "KRunnerTypes.h"

#include <QDBusMetaType>

namespace quorvane::searchprovider {

void registerDBusTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
    qDBusRegisterMetaType<QList<QVariantMap>>(); // GNOME's result metas, aa{sv}
}

} // namespace quorvane::searchprovider
