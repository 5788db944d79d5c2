// The picture and sound sets, each written by its own file.
#pragma once

namespace quorvane::art {

class Output;

void drawWindows(Output& out);      // windows.cpp
void drawKeyboards(Output& out);    // keyboard.cpp
void drawDialogs(Output& out);      // dialogs.cpp
void writeSounds(Output& out);      // sounds.cpp
void drawDesktopIcons(Output& out); // desktop.cpp

} // namespace quorvane::art
