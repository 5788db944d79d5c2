#include "frmExport.h"

#include "ExportHost.h"
#include "core/auxiliary/Export.h"
#include "core/design/Twips.h"
#include "platform/Opener.h"
#include "platform/Services.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/ScreenCentre.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace quorvane {

namespace {

// Small title bar with a close box only; a tool window has no taskbar button.
constexpr Qt::WindowFlags kToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The design's row is one line of the old dialog font, lower than a Qt option
// button with its indicator: grow it about its middle so no letter is cut.
QRect designRow(QRect r, const QSize& hint) {
    const int grow = std::max(0, hint.height() - r.height());
    return r.adjusted(0, -grow / 2, 0, grow - grow / 2);
}

} // namespace

frmExport::frmExport(ExportHost& host, QWidget* parent)
    : QDialog(parent, kToolWindow), m_host(host) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral(" Export Word"));
    setFixedSize(twipsToPixels(2805), twipsToPixels(2205));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Image2 = new PictureImage(designPicture("export_clipboard"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(twipsRect(240, 240, 480, 480).topLeft());
    Image2->setAccessibleName(QStringLiteral("Clipboard"));
    Image2->setAccessibleDescription(QStringLiteral("Picture of the To Clipboard choice"));
    Image1 = new PictureImage(designPicture("export_file"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(twipsRect(240, 840, 480, 480).topLeft());
    Image1->setAccessibleName(QStringLiteral("Text file"));
    Image1->setAccessibleDescription(QStringLiteral("Picture of the To Notepade choice"));

    struct Choice {
        int top;
        const char* text;
        const char* description;
    };
    const Choice choices[2] = {
        {405, "To Clipboard", "Put the word and its meaning on the clipboard"},
        {1005, "To Notepade", "Write the word and its meaning to a text file and open it"}};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(choices[i].text), this);
        o->setObjectName(controlName("Option1", i));
        o->setGeometry(designRow(twipsRect(960, choices[i].top, 1575, 195), o->sizeHint()));
        o->setAccessibleName(o->text());
        o->setAccessibleDescription(QString::fromLatin1(choices[i].description));
        Option1[i] = o;
    }
    Option1[0]->setChecked(true); // the two share their parent: one group

    Cmd_Export = new QPushButton(QStringLiteral("Export"), this);
    Cmd_Export->setObjectName(QStringLiteral("Cmd_Export"));
    Cmd_Export->setGeometry(twipsRect(1440, 1680, 1215, 375));
    Cmd_Export->setAccessibleName(QStringLiteral("Export"));
    Cmd_Export->setAccessibleDescription(
        QStringLiteral("Export the word shown in the dictionary the chosen way"));
    connect(Cmd_Export, &QPushButton::clicked, this, &frmExport::Cmd_Export_Click);

    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Cmd_Export);
    Option1[0]->setFocus();
    centreOnScreen(this, parent);
}

void frmExport::Cmd_Export_Click() {
    m_host.stopCaptures();
    const bool toClipboard = Option1[0]->isChecked();
    for (const ExportEntry& e : m_host.visibleEntries()) {
        if (toClipboard) {
            services().clipboard->clear();
            services().clipboard->setText(exportClipboardText(e.headword, e.meaning));
            continue;
        }
        const QString folder = m_host.exportFolder();
        const QString path =
            folder.isEmpty() ? QStringLiteral("export.txt") : exportFilePath(folder);
        const ExportWrite written = writeExportFile(folder, e.headword, e.meaning);
        if (!written) {
            services().boxes->critical(this, QStringLiteral("Error"),
                                       QStringLiteral("Can not access to ") + path +
                                           QStringLiteral("\n") + written.reason);
            break;
        }
        if (!services().urls->openFile(path)) {
            services().boxes->critical(this, QStringLiteral("Error"), notOpenedText(path));
            break;
        }
    }
    accept();
}

QString frmExport::notOpenedText(const QString& path) {
    QString text = QStringLiteral("The word was written to ") + path +
                   QStringLiteral(", but no program could open it.");
    if (!OpenerInstalled())
        text += QStringLiteral("\nxdg-open was not found: it comes with the package xdg-utils.");
    return text;
}

} // namespace quorvane
