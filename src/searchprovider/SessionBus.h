#pragma once
// The desktop session's bus, only when one already runs: libdbus's autolaunch
// would start a bus daemon that outlives the program.
#include <QString>

namespace quorvane {

// DBUS_SESSION_BUS_ADDRESS without its autolaunch entries, else
// unix:path=$XDG_RUNTIME_DIR/bus when that is a socket; empty when neither is.
QString sessionBusAddress();

} // namespace quorvane
