#pragma once
// Which of Qt's platform plugins the program starts on, decided before the
// application object exists.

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

} // namespace quorvane
