#include "TableResource.h"

#include "LoadDataFile.h"

#include <QFile>

namespace quorvane {

void LoadTable(int tableNumber, std::uint32_t rowCap, WordStore& store) {
    const std::string path = tableResourcePath(tableNumber);
    if (path.empty())
        throw TableError(kTableUnknown, "There is no word table number " + std::to_string(tableNumber));
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        throw TableError(kTableMissing, "The word table " + path.substr(2) +
                                            " is missing from the program");
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(kTableUnreadable, "The word table " + path.substr(2) +
                                               " cannot be read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    appendTableRows(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    store, rowCap);
}

} // namespace quorvane
