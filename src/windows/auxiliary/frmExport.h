#pragma once
// The export dialog: the entry shown in the dictionary goes to the clipboard or
// into a text file opened in the desktop's editor.
#include "windows/kit/FormDialog.h"

class QPushButton;
class QRadioButton;

namespace quorvane {

class ExportHost;
class PictureImage;

class frmExport : public FormDialog {
    Q_OBJECT
public:
    explicit frmExport(ExportHost& host, QWidget* parent = nullptr);

    PictureImage* Image2; // beside "To Clipboard"
    PictureImage* Image1; // beside "To Notepade"
    QRadioButton* Option1[2];
    QPushButton* Cmd_Export;

    // Captures off, then every visible window's entry exported the chosen way. A file
    // that cannot be written or opened ends the export with a message box naming the
    // file and the reason. The dialog closes either way.
    void Cmd_Export_Click();

    // The message when the file was written but no program opened it.
    static QString notOpenedText(const QString& path);

private:
    ExportHost& m_host;
};

} // namespace quorvane
