#pragma once
// The about box: the program's name and version and a link to the home page.
#include "windows/kit/FormDialog.h"

class QLabel;
class QPushButton;

namespace quorvane {

class SiteLink;

class frmAbout : public FormDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion;
    QLabel* lblNotice;
    SiteLink* Lbl_SiteAddress;
    QPushButton* Cmd_OK;

    // Opens the home page; the box stays open.
    void Lbl_SiteAddress_Click();
};

} // namespace quorvane
