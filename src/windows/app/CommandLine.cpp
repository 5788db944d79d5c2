#include "CommandLine.h"

#include "platform/WebSite.h"

namespace quorvane {

StartMode commandLineRule(const QStringList& arguments) {
    if (arguments.isEmpty())
        return StartMode::Normal;
    if (arguments.size() == 1 && arguments.first() == QLatin1String("homepage"))
        return StartMode::HomePage;
    return StartMode::Refuse;
}

int applyCommandLine(const QStringList& arguments) {
    switch (commandLineRule(arguments)) {
    case StartMode::HomePage:
        openWebPage(WebPage::Home); // a failure to open it does not change the exit
        return kCommandLineExitCode;
    case StartMode::Refuse: return kCommandLineExitCode;
    case StartMode::Normal: break;
    }
    return -1;
}

} // namespace quorvane
