#include "WebSite.h"

#include "Services.h"

namespace quorvane {

QString webPageAddress(int page) {
    switch (page) {
    case 1: return QStringLiteral(QUORVANE_HOME_PAGE);
    case 3: return QStringLiteral(QUORVANE_DONATE_PAGE);
    case 4: return QStringLiteral(QUORVANE_PRODUCT_PAGE);
    default: return {};
    }
}

void OpenWebPage(int page) {
    const QString address = webPageAddress(page);
    if (!address.isEmpty())
        services().urls->openUrl(address);
}

} // namespace quorvane
