#pragma once
// A window design as data. Controls are placed by name; drawn elements
// (pictures, frame shapes, lines) are painted beneath them in stacking order.
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <span>

namespace quorvane {

struct ControlPlace {
    const char* name;
    int index; // -1 for a control that is not part of an array
    int left, top, width, height; // twips
    bool visible;
};

// Pictures of a picture button or an image, by base name under :/images/.
struct ControlArt {
    const char* name;
    int index;
    const char* picture;
    const char* hover;   // null for images
    const char* down;    // null for images
    const char* accessibleName;
    const char* accessibleDescription;
};

enum class DrawnKind { Picture, Rectangle, Rounded, Line };

struct DrawnElement {
    const char* name;
    DrawnKind kind;
    int left, top, width, height; // twips; a line runs from (left, top) to (width, height)
    const char* picture;          // Picture only
    std::optional<QRgb> border;   // none: no border
    QRgb fill;                    // Rectangle and Rounded
};

// Qt object name of a control: "Cmd_Toolbar(3)" for array members.
QString controlName(const char* name, int index);

// Finds each row's control among `root`'s children by object name, places it
// and sets its visibility. Returns the names of rows that found no control.
QStringList applyDesign(QWidget* root, std::span<const ControlPlace> design);

// The picture :/images/<name>.png or .jpg; a null pixmap when there is none.
QPixmap designPicture(const char* name);

} // namespace quorvane
