/*
 * No arguments start normally, exactly the one word "homepage" selects HomePage, and anything else
 * is refused.
 */
#include "CommandLine.h"

namespace quorvane {

StartMode commandLineRule(const QStringList& arguments) {
    if (arguments.isEmpty())
        return StartMode::Normal;
    if (arguments.size() == 1 && arguments.first() == QLatin1String("homepage"))
        return StartMode::HomePage;
    return StartMode::Refuse;
}

} // namespace quorvane
