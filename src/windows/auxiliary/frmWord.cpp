#include "frmWord.h"

#include "windows/controls/PictureImage.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane {

frmWord::frmWord(QWidget* parent)
    : FormDialog(wordDesign(), parent), Image1(control<PictureImage>("Image1")),
      Label1(control<QLabel>("Label1")), Cmd_Close(control<QPushButton>("Cmd_Close")) {
    connect(Cmd_Close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quorvane
