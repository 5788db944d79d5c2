#pragma once
// What the export dialog asks of the application.
#include "windows/kit/DictionaryWindow.h"

#include <QList>
#include <QString>

namespace quorvane {

// The headword and meaning a dictionary window shows in its current direction.
using ExportEntry = DictionaryEntry;

class ExportHost {
public:
    virtual ~ExportHost() = default;
    // Clipboard capture off in both windows (and "Import Word..." unchecked),
    // so the exported text is never taken back into a search box.
    virtual void stopCaptures() = 0;
    // The entry of each visible dictionary window, the large window first, read
    // from the boxes of that window's current direction.
    virtual QList<ExportEntry> visibleEntries() = 0;
    // The per-user folder the export file is written into.
    virtual QString exportFolder() = 0;
};

} // namespace quorvane
