#pragma once
// The notice shown each time clipboard capture is switched on.
#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvane {

class PictureImage;

class frmWord : public QDialog {
    Q_OBJECT
public:
    explicit frmWord(QWidget* parent = nullptr);

    PictureImage* Image1;
    QLabel* Label1;
    QPushButton* Cmd_Close;
};

} // namespace quorvane
