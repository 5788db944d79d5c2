#include "frmExport.h"

#include "ExportHost.h"
#include "core/auxiliary/Export.h"
#include "platform/Opener.h"
#include "platform/Services.h"
#include "windows/controls/PictureImage.h"

#include <QPushButton>
#include <QRadioButton>

namespace quorvane {

frmExport::frmExport(ExportHost& host, QWidget* parent)
    : FormDialog(exportDesign(), parent), Image2(control<PictureImage>("Image2")),
      Image1(control<PictureImage>("Image1")), Option1{control<QRadioButton>("Option1", 0),
                                                       control<QRadioButton>("Option1", 1)},
      Cmd_Export(control<QPushButton>("Cmd_Export")), m_host(host) {
    Option1[0]->setChecked(true); // the two share their parent: one group
    connect(Cmd_Export, &QPushButton::clicked, this, &frmExport::Cmd_Export_Click);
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
