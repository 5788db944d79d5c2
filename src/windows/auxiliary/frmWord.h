#pragma once
// The notice shown each time clipboard capture is switched on.
#include "windows/kit/FormDialog.h"

class QLabel;
class QPushButton;

namespace quorvane {

class PictureImage;

class frmWord : public FormDialog {
    Q_OBJECT
public:
    explicit frmWord(QWidget* parent = nullptr);

    PictureImage* Image1;
    QLabel* Label1;
    QPushButton* Cmd_Close;
};

} // namespace quorvane
