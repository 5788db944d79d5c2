#include "frmAbout.h"

#include "core/design/Version.h"
#include "platform/WebSite.h"
#include "windows/kit/SiteLink.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane {

frmAbout::frmAbout(QWidget* parent)
    : FormDialog(aboutDesign(), parent), lblVersion(control<QLabel>("lblVersion")),
      lblNotice(control<QLabel>("lblNotice")),
      Lbl_SiteAddress(control<SiteLink>("Lbl_SiteAddress")),
      Cmd_OK(control<QPushButton>("Cmd_OK")) {
    connect(Lbl_SiteAddress, &SiteLink::Click, this, &frmAbout::Lbl_SiteAddress_Click);
    connect(Cmd_OK, &QPushButton::clicked, this, &QDialog::accept);
    // load step: the version is the program's own
    lblVersion->setText(QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));
}

void frmAbout::Lbl_SiteAddress_Click() { OpenWebPage(1); }

} // namespace quorvane
