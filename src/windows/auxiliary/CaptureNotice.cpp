#include "CaptureNotice.h"

#include "windows/controls/PictureImage.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane {

CaptureNotice::CaptureNotice(QWidget* parent)
    : FormDialog(captureNoticeDesign(), parent), picture(control<PictureImage>("Image1")),
      noticeText(control<QLabel>("Label1")), closeButton(control<QPushButton>("Cmd_Close")) {
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quorvane
