#pragma once
// The about box: the program's name and version and a link to the home page.
#include "windows/kit/FormDialog.h"

class QLabel;
class QPushButton;

namespace quorvane {

class SiteLink;

class AboutBox : public FormDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* versionLabel;
    QLabel* noticeLabel;
    SiteLink* siteLink;
    QPushButton* okButton;

    // Opens the home page; the box stays open.
    void openHomePage();
};

} // namespace quorvane
