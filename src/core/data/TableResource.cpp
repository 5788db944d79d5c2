#include "TableResource.h"

#include "LoadDataFile.h"

#include <QResource>

namespace quorvane {

void LoadTable(int tableNumber, std::uint32_t rowCap, WordStore& store) {
    const std::string path = tableResourcePath(tableNumber);
    if (path.empty())
        throw TableError(kTableUnknown,
                         "There is no word table number " + std::to_string(tableNumber));
    const QResource resource(QString::fromStdString(path));
    if (!resource.isValid())
        throw TableError(kTableMissing,
                         "The word table " + path.substr(2) + " is missing from the program");
    // An uncompressed resource is read in place, without a copy.
    if (resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        appendTableRows(std::string_view(reinterpret_cast<const char*>(resource.data()),
                                         static_cast<std::size_t>(resource.size())),
                        store, rowCap);
        return;
    }
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.isEmpty() && resource.uncompressedSize() > 0)
        throw TableError(kTableUnreadable, "The word table " + path.substr(2) + " cannot be read");
    appendTableRows(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    store, rowCap);
}

} // namespace quorvane
