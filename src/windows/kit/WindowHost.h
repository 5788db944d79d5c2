#pragma once
// What a dictionary window asks of the application: the change to the other
// window, the dialogs, and the shutdown. Windows never reach each other.
#include "core/sound/EventSound.h"

namespace quorvane {

class DictionaryWindow;

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Show the other dictionary window and hide `from`. The full change empties
    // the other window's search boxes first; the short one only swaps them.
    virtual void changeWindow(DictionaryWindow& from, bool full) = 0;
    virtual void openExport(DictionaryWindow& from) = 0;
    virtual void openSettings(DictionaryWindow& from) = 0;
    virtual void openAbout(DictionaryWindow& from) = 0;
    virtual void showCaptureNotice(DictionaryWindow& from) = 0;
    // An event sound, if the user's settings let it play.
    virtual void playSound(Sound sound) = 0;
    // The window has accepted its close request: the program shuts down.
    virtual void windowClosed(DictionaryWindow& window) = 0;
};

} // namespace quorvane
