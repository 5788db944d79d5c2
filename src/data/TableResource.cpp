#include "TableResource.h"

#include "LoadDataFile.h"

#include <QFile>
#include <QResource>

namespace quorvane {

void LoadTable(int tableNumber, std::uint32_t rowCap, WordStore& store) {
    const std::string path = tableResourcePath(tableNumber);
    if (path.empty())
        throw TableError(kTableUnknown, "There is no word table number " + std::to_string(tableNumber));
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        throw TableError(kTableMissing, "The word table " + path.substr(2) +
                                            " is missing from the program");
    // An uncompressed resource is read in place, without a copy.
    const QResource resource(QString::fromStdString(path));
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data()) {
        appendTableRows(std::string_view(reinterpret_cast<const char*>(resource.data()),
                                         static_cast<std::size_t>(resource.size())),
                        store, rowCap);
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(kTableUnreadable, "The word table " + path.substr(2) +
                                               " cannot be read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    appendTableRows(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    store, rowCap);
}

} // namespace quorvane
