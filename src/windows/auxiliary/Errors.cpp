#include "Errors.h"

#include "platform/Services.h"

namespace quorvane {

void showError(int kind, const QString& text) {
    services().boxes->critical(nullptr, QStringLiteral("Error"),
                               QStringLiteral("Error Code: ") + text);
    if (kind == kFatalError)
        services().process->exitNow(kFatalExitCode);
}

} // namespace quorvane
