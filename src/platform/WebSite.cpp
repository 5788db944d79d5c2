#include "WebSite.h"

#include "Services.h"

namespace quorvane {

QString webPageAddress(WebPage page) {
    switch (page) {
    case WebPage::Home: return QStringLiteral(QUORVANE_HOME_PAGE);
    case WebPage::Donate: return QStringLiteral(QUORVANE_DONATE_PAGE);
    case WebPage::Product: return QStringLiteral(QUORVANE_PRODUCT_PAGE);
    }
    return {};
}

void openWebPage(WebPage page) {
    const QString address = webPageAddress(page);
    if (!address.isEmpty())
        services().urls->openUrl(address);
}

} // namespace quorvane
