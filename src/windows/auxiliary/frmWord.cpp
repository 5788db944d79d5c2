#include "frmWord.h"

#include "ScreenCentre.h"
#include "core/design/Twips.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/DesignBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane {

frmWord::frmWord(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmWord"));
    // The caption is empty; an empty title would show the application's name
    // under X11, a blank one shows nothing.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(QStringLiteral("Word capture is on"));
    setFixedSize(twipsToPixels(6540), twipsToPixels(1965));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Image1 = new PictureImage(designPicture("notice"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    Image1->setAccessibleName(QStringLiteral("Clipboard"));
    Image1->setAccessibleDescription(QStringLiteral("Picture of word capture"));

    Label1 = new QLabel(
        QStringLiteral(
            "Now you can copy any word from any desktop application for instant translation."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(1200, 240, 5175, 1335));
    Label1->setFont(designFont(14.25));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette darkBlue = Label1->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    Label1->setPalette(darkBlue);

    Cmd_Close = new QPushButton(QStringLiteral("Close"), this);
    Cmd_Close->setObjectName(QStringLiteral("Cmd_Close"));
    Cmd_Close->setGeometry(twipsRect(4800, 1440, 1575, 375));
    Cmd_Close->setAccessibleDescription(QStringLiteral("Close this notice"));
    connect(Cmd_Close, &QPushButton::clicked, this, &QDialog::accept);
    Cmd_Close->setFocus();

    centreOnScreen(this, parent);
}

} // namespace quorvane
