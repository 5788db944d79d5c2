#pragma once
// The entry shown in a dictionary window, handed to the user as clipboard text
// or as a small text file: headword, separator line, meaning, with CR LF breaks.
#include <QString>

namespace quorvane {

inline constexpr char kExportSeparator[] = "---------------";

// headword CR LF separator CR LF meaning, with nothing after the meaning; the
// meaning's own line breaks become CR LF.
QString exportClipboardText(const QString& headword, const QString& meaning);

// The bytes of the export file: UTF-8, each of the three parts ended by CR LF.
QByteArray exportFileContent(const QString& headword, const QString& meaning);

// <folder>/export.txt; empty when there is no folder.
QString exportFilePath(const QString& folder);

struct ExportWrite {
    bool written = false;
    QString reason; // why not, in words
    explicit operator bool() const { return written; }
};

// Writes the export file into the existing `folder`, replacing any earlier one in a
// single step: a new file is written beside it, every write, the sync and the close
// checked, and renamed over it, so a link planted at that name is replaced rather than
// followed, and a failed write leaves the old file (or none) and no partly written one.
// Temporaries an interrupted export left are removed first. A folder owned by another
// user or writable by others is refused.
ExportWrite writeExportFile(const QString& folder, const QString& headword, const QString& meaning);

} // namespace quorvane
