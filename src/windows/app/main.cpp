#include "Application.h"
#include "CommandLine.h"
#include "core/lookup/StartRows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // QApplication removes Qt's own options (-platform, -style, ...) first
    QApplication app(argc, argv);
    using namespace quorvane;
    if (const int code = applyCommandLine(QApplication::arguments().mid(1)); code >= 0)
        return code;
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/images/app_%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    Application quorvane(shippedStartRows());
    quorvane.start();
    return QApplication::exec();
}
