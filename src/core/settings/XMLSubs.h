#pragma once
// XMLSubs: the settings file. Finds its folder, writes the defaults, loads it once at
// start-up and saves the current settings when a dictionary window closes.
#include "SettingsKeys.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace quorvane {

class XMLLib;

// What the settings file needs from the user interface.
class SettingsUi {
public:
    virtual ~SettingsUi() = default;
    // A settings write failed: a message box with `text` ("Can not access to " + path),
    // the title `title` ("Error"), the critical-stop icon and an OK button.
    virtual void showWriteError(const QString& text, const QString& title) = 0;
};

// A value in the file that the load cannot take: number 13 (type mismatch) for a
// switch that is neither a number nor True/False, 6 (overflow) for a number out of range.
struct SettingsValueError : std::runtime_error {
    SettingsValueError(int number, const std::string& message)
        : std::runtime_error(message), number(number) {}
    int number;
};

// The per-user folder $XDG_CONFIG_HOME/quorvane/ (~/.config/quorvane/ by default), its
// text ending with "/". Created with mode 0700 when missing; throws std::runtime_error
// when there is no home folder, it cannot be created, or it is refused (owned by another
// user, or group or others can write to it).
QString settingsFolder();
// settingsFolder() + "/talvex_setting.xml".
QString settingsPath();
// The per-user folder for disposable files, $XDG_CACHE_HOME/quorvane/ (~/.cache/quorvane/
// by default), ending with "/"; empty when there is no home folder. Nothing is created.
// Earlier versions kept the settings file here.
QString cacheFolder();

// The 15 lines of the file for `s`, each ending with CR LF.
std::string settingsFileText(const Settings& s);

// Writes the default file; on failure shows the message box and returns false.
bool writeDefaultSettings(SettingsUi& ui);
// Writes `s` (flags, and the appearance as the large window shows it); on failure
// shows the message box and returns false. Every write, the sync and the close are
// checked; the old file stays whole until the new one has been written in full.
bool saveSettingsFile(const Settings& s, SettingsUi& ui);

// Reads the sound flags and the six appearance values from a loaded reader (the second
// selection's text). Each flag is stored in `s` as soon as it is read; the appearance
// only when all of it was read. Throws XmlError or SettingsValueError.
void readSettings(const XMLLib& reader, Settings& s);

// The reader every load of the run shares.
XMLLib& settingsReader();

// Start-up load. First removes temporaries an interrupted save left behind and carries
// over a settings file from the cache folder of earlier versions. Then writes the
// defaults when the file is missing and reads it into `s`. A file that cannot be loaded
// is kept as talvex_setting.xml.damaged, the defaults are written in its place and read
// once more. Returns true when `s` was read from the file; false when the run goes on
// with the defaults (the folder refused, or the defaults could not be written or read
// back), after the message box. Either way `s` then holds what is to be applied.
bool loadSettingsFile(Settings& s, SettingsUi& ui);

} // namespace quorvane
