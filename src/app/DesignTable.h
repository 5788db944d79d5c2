#pragma once
// A window design as data: each row places one named control (with its array
// index, or -1) in twips and says whether it is visible when the window loads.
#include <QString>
#include <QWidget>

#include <span>

namespace quorvane {

struct ControlPlace {
    const char* name;
    int index; // -1 for a control that is not part of an array
    int left, top, width, height; // twips
    bool visible;
};

// Qt object name of a control: "Cmd_Toolbar(3)" for array members.
QString controlName(const char* name, int index);

// Finds each row's control among `root`'s children by object name, places it
// and sets its visibility. Returns the names of rows that found no control.
QStringList applyDesign(QWidget* root, std::span<const ControlPlace> design);

} // namespace quorvane
