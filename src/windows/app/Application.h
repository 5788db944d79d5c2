#pragma once
// Owns the dictionary and the program's windows from start-up to shutdown;
// every change between the windows and the shutdown go through it.
#include "core/lookup/Dictionary.h"
#include "core/settings/Appearance.h"
#include "core/settings/XMLSubs.h"
#include "windows/auxiliary/ExportHost.h"
#include "windows/kit/WindowHost.h"
#include "windows/settings/SettingsHost.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

namespace quorvane {

class Launcher;
class Splash;
class LargeWindow;
class CompactWindow;
class DesktopLookUp;
struct StartRowTable;

class Application : public QObject,
                    public WindowHost,
                    public ExportHost,
                    public SettingsHost,
                    public SettingsUi {
    Q_OBJECT
public:
    explicit Application(const StartRowTable& startRows);
    ~Application() override;

    // The normal start: launcher, then the splash, whose timer loads the tables.
    void start();

    Dictionary& dictionary() { return m_dictionary; }
    // The run's settings: read at start-up, changed by the settings dialog, saved at
    // the end; the sounds and the appearance take them from here.
    Settings& settings() { return m_settings; }
    Launcher* launcher() const { return m_launcher.get(); }
    Splash* splash() const { return m_splash.get(); }
    LargeWindow* largeWindow() const { return m_large.get(); }
    CompactWindow* compactWindow() const { return m_compact.get(); }

    // Builds both dictionary windows, hidden (at the latest when the tables load).
    void createWindows();

    // Releases every window in shutdown order; the closed dictionary window last.
    void releaseWindows(bool compactClosed = false);

    // WindowHost
    void changeWindow(DictionaryWindow& from, bool full) override;
    void openExport(DictionaryWindow& from) override;
    void openSettings(DictionaryWindow& from) override;
    void openAbout(DictionaryWindow& from) override;
    void showCaptureNotice(DictionaryWindow& from) override;
    void windowClosed(DictionaryWindow& window) override;
    void playSound(Sound sound) override;

    // ExportHost
    void stopCaptures() override;
    QList<ExportEntry> visibleEntries() override;
    QString exportFolder() override;

    // SettingsHost: the dialog edits the run's settings
    void applyAppearance(const AppearanceCall& call) override;
    Settings currentSettings() override;
    void setSoundFlags(const Settings& s) override;

    // SettingsUi: a settings write failed
    void showWriteError(const QString& text, const QString& title) override;

    // Reads the settings file into the run's settings; the windows take its
    // appearance when they are built.
    void loadSettings();
    // Writes the run's settings.
    void saveSettings();

signals:
    // A dictionary window was closed: the settings are saved now, before
    // anything is released.
    void shutDown();

private:
    void loadTables();
    DictionaryWindow& other(const DictionaryWindow& w) const;

    // Declared first, so it outlives every window and list model that reads it.
    Dictionary m_dictionary;
    Settings m_settings; // every switch off until the settings are loaded
    std::unique_ptr<Launcher> m_launcher;
    std::unique_ptr<Splash> m_splash;
    std::unique_ptr<LargeWindow> m_large;
    std::unique_ptr<CompactWindow> m_compact;
    bool m_closing = false;
    std::optional<std::array<AppearanceCall, 2>> m_loadedAppearance;
    std::unique_ptr<DesktopLookUp> m_desktopLookUp; // on the session bus once the window shows
};

} // namespace quorvane
