#include "Export.h"

#include "core/settings/PrivateFolder.h"

#include <QByteArray>
#include <QDir>

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QByteArray kExportName = QByteArrayLiteral("export.txt");

// A meaning box may hand over LF, CR LF, CR or Unicode line and paragraph
// separators; each is one line break.
QString withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += kCrLf;
        } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString exportClipboardText(const QString& headword, const QString& meaning) {
    return headword + kCrLf + QLatin1String(kExportSeparator) + kCrLf + withCrLf(meaning);
}

QByteArray exportFileContent(const QString& headword, const QString& meaning) {
    return (exportClipboardText(headword, meaning) + kCrLf).toUtf8();
}

QString exportFilePath(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(folder + QStringLiteral("/export.txt"));
}

ExportWrite writeExportFile(const QString& folder, const QString& headword,
                            const QString& meaning) {
    PrivateFolder f(folder, PrivateFolder::Mode::Open);
    if (!f.isOpen())
        return {false, f.errorString()};
    f.removeStaleTemporaries(kExportName);
    if (!f.write(kExportName, exportFileContent(headword, meaning)))
        return {false, f.errorString()};
    return {true, {}};
}

} // namespace quorvane
