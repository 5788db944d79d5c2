#include "Export.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace quorvane {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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

bool writeExportFile(const QString& folder, const QString& headword, const QString& meaning) {
    const QString path = exportFilePath(folder);
    if (path.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Not QSaveFile: it resolves a link at the path and replaces the link's target.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    const QByteArray bytes = exportFileContent(headword, meaning);
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return false; // the temporary file removes itself
    // rename(2) replaces the directory entry itself, whatever it is (file or link)
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

} // namespace quorvane
