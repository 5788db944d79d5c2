#pragma once
// Which of Qt's platform plugins the program starts on, decided before the
// application object exists, and whether that platform's display can be
// opened at all.

#include <optional>
#include <string>

namespace quorvane {

// Unless the user chose a platform (QT_QPA_PLATFORM or -platform): with an X
// display, xcb, also inside a Wayland session, since a Wayland client hears of
// clipboard changes only while it has the focus; and when there are
// arguments, offscreen as the fallback, so the command-line rule ends the
// program with its exit code even without a display. Returns true when the
// choice was made here.
bool choosePlatform(int argc, char** argv);

// Takes the choice out of the environment again, so programs started from
// here (the browser, the text editor) choose their own.
void forgetPlatformChoice();

// The display that cannot be opened, named for a message ("DISPLAY is not
// set", ":9999"), when no platform Qt would try can start: the one chosen by
// -platform or QT_QPA_PLATFORM (each of a ';' list), else X11 or Wayland. Qt
// itself aborts in that case. Platforms without a display of their own
// (offscreen) and ones it does not know count as openable.
std::optional<std::string> unreachableDisplay(int argc, char** argv);

// For a start without a display: takes -platform out of the arguments and
// starts Qt offscreen, so that the command-line rule still decides the exit.
void chooseOffscreen(int& argc, char** argv);

} // namespace quorvane
