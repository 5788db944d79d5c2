/*
 * Starts the dictionary: a start argument either opens the web page or is refused, both exiting at
 * once; with none, the application runs.
 */
#include "Application.h"
#include "CommandLine.h"
#include "auxiliary/WebSite.h"
#include "lookup/StartRows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // QApplication removes Qt's own options (-platform, -style, ...) first
    QApplication app(argc, argv);
    using namespace quorvane;
    // mid(1) drops the program path, so only the user's own arguments reach the rule.
    switch (commandLineRule(QApplication::arguments().mid(1))) {
    case StartMode::HomePage:
        OpenWebPage(1);
        return kCommandLineExitCode;
    case StartMode::Refuse:
        return kCommandLineExitCode;
    case StartMode::Normal:
        break;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app_48.png")));
    Application quorvane(shippedStartRows());
    quorvane.start();
    return QApplication::exec();
}
