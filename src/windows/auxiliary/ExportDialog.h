#pragma once
// The export dialog: the entry shown in the dictionary goes to the clipboard or
// into a text file opened in the desktop's editor.
#include "windows/kit/FormDialog.h"

class QPushButton;
class QRadioButton;

namespace quorvane {

class ExportHost;
class PictureImage;

class ExportDialog : public FormDialog {
    Q_OBJECT
public:
    explicit ExportDialog(ExportHost& host, QWidget* parent = nullptr);

    PictureImage* clipboardPicture; // beside "To Clipboard"
    PictureImage* filePicture;      // beside "To Notepade"
    QRadioButton* toClipboardOption;
    QRadioButton* toFileOption; // "To Notepade"
    QPushButton* exportButton;

    // Captures off, then every visible window's entry exported the chosen way. A file
    // that cannot be written or opened ends the export with a message box naming the
    // file and the reason. The dialog closes either way.
    void exportEntries();

    // The message when the file was written but no program opened it.
    static QString notOpenedText(const QString& path);

private:
    ExportHost& m_host;
};

} // namespace quorvane
