#include "ExportDialog.h"

#include "ExportHost.h"
#include "core/auxiliary/Export.h"
#include "platform/Opener.h"
#include "platform/Services.h"
#include "windows/controls/PictureImage.h"

#include <QPushButton>
#include <QRadioButton>

namespace quorvane {

ExportDialog::ExportDialog(ExportHost& host, QWidget* parent)
    : FormDialog(exportDialogDesign(), parent), clipboardPicture(control<PictureImage>("Image2")),
      filePicture(control<PictureImage>("Image1")),
      toClipboardOption(control<QRadioButton>("Option1", 0)),
      toFileOption(control<QRadioButton>("Option1", 1)),
      exportButton(control<QPushButton>("Cmd_Export")), m_host(host) {
    toClipboardOption->setChecked(true); // the two share their parent: one group
    connect(exportButton, &QPushButton::clicked, this, &ExportDialog::exportEntries);
}

void ExportDialog::exportEntries() {
    m_host.stopCaptures();
    const bool toClipboard = toClipboardOption->isChecked();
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

QString ExportDialog::notOpenedText(const QString& path) {
    QString text = QStringLiteral("The word was written to ") + path +
                   QStringLiteral(", but no program could open it.");
    if (!openerInstalled())
        text += QStringLiteral("\nxdg-open was not found: it comes with the package xdg-utils.");
    return text;
}

} // namespace quorvane
