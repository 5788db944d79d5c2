#pragma once
// Turns a window design into widgets: the controls of a dictionary window are
// created, placed and named from its design table.
#include "core/design/WindowDesign.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QPalette;
class QWidget;

namespace quorvane {

class Dictionary;
struct DictionaryControls;

// Qt object name of a control: "Cmd_Toolbar(3)" for array members.
QString controlName(const char* name, int index);

// The picture :/images/<name>.png or .jpg; a null pixmap when there is none.
QPixmap designPicture(const char* name);

// The design's Arial, or the nearest sans-serif face with Armenian letters.
QFont designFont(qreal points, bool bold = false);

QColor designColour(const DesignColour& c, const QPalette& palette);

// Creates every control of `design` on `client` and fills `out` with them.
// Headword lists show the dictionary's headword stores.
void buildControls(const WindowDesign& design, QWidget* client, const Dictionary& dictionary,
                   DictionaryControls& out);

} // namespace quorvane
