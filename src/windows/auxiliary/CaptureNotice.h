#pragma once
// The notice shown each time clipboard capture is switched on.
#include "windows/kit/FormDialog.h"

class QLabel;
class QPushButton;

namespace quorvane {

class PictureImage;

class CaptureNotice : public FormDialog {
    Q_OBJECT
public:
    explicit CaptureNotice(QWidget* parent = nullptr);

    PictureImage* picture;
    QLabel* noticeText;
    QPushButton* closeButton;
};

} // namespace quorvane
