#include "AboutBox.h"

#include "core/design/Version.h"
#include "platform/WebSite.h"
#include "windows/kit/SiteLink.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane {

AboutBox::AboutBox(QWidget* parent)
    : FormDialog(aboutBoxDesign(), parent), versionLabel(control<QLabel>("lblVersion")),
      noticeLabel(control<QLabel>("lblNotice")), siteLink(control<SiteLink>("Lbl_SiteAddress")),
      okButton(control<QPushButton>("Cmd_OK")) {
    connect(siteLink, &SiteLink::Click, this, &AboutBox::openHomePage);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // load step: the version is the program's own
    versionLabel->setText(QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));
}

void AboutBox::openHomePage() { openWebPage(WebPage::Home); }

} // namespace quorvane
