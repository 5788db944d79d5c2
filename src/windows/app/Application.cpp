#include "Application.h"

#include "DesktopLookUp.h"
#include "LargeWindow.h"
#include "Launcher.h"
#include "Splash.h"
#include "core/data/LoadAllTables.h"
#include "core/settings/PrivateFolder.h"
#include "platform/Services.h"
#include "windows/auxiliary/AboutBox.h"
#include "windows/auxiliary/CaptureNotice.h"
#include "windows/auxiliary/ExportDialog.h"
#include "windows/compact/CompactWindow.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/settings/PlaySound.h"
#include "windows/settings/SettingsDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace quorvane {

Application::Application(const StartRowTable& startRows) : m_dictionary(startRows) {}

Application::~Application() { releaseWindows(); }

void Application::start() {
    m_launcher = std::make_unique<Launcher>();
    m_launcher->hide();
    loadSettings();
    m_splash = std::make_unique<Splash>();
    connect(m_splash.get(), &Splash::loadRequested, this, &Application::loadTables);
    m_splash->show();
    // The dictionary windows are built while the splash waits for its step
    // timer, so the splash shows at once and the wait is not lost.
    QTimer::singleShot(0, this, &Application::createWindows);
}

void Application::createWindows() {
    if (m_large)
        return;
    m_large = std::make_unique<LargeWindow>(m_dictionary, *this);
    m_large->setSplash(m_splash.get());
    m_compact = std::make_unique<CompactWindow>(m_dictionary, *this, m_large->listOf(0),
                                                m_large->listOf(1));
    // the windows' load steps: the display font, then what the settings file says
    m_large->useArmenianFont();
    m_compact->useArmenianFont();
    if (m_loadedAppearance) {
        m_large->applyAppearance((*m_loadedAppearance)[0]);
        m_compact->applyAppearance((*m_loadedAppearance)[1]);
    }
}

void Application::loadSettings() {
    loadSettingsFile(m_settings, *this); // from the file, or the defaults after a message box
    m_loadedAppearance = loadAppearanceCalls(m_settings);
}

void Application::saveSettings() { saveSettingsFile(settingsToSave(), *this); }

Settings Application::settingsToSave() const {
    Settings s = m_settings;
    if (!m_large)
        return s;
    Settings shown;
    m_large->readAppearance(shown);
    s.Color_SearchBox = shown.Color_SearchBox;
    s.Color_WordList = shown.Color_WordList;
    s.Color_Meaning = shown.Color_Meaning;
    s.Font_Color = shown.Font_Color;
    return s;
}

void Application::showWriteError(const QString& text, const QString& title) {
    services().boxes->critical(nullptr, title, text);
}

DictionaryWindow& Application::other(const DictionaryWindow& w) const {
    if (&w == m_large.get())
        return *m_compact;
    return *m_large;
}

void Application::loadTables() {
    createWindows();
    loadAllTables(m_dictionary, *m_splash);
    m_large->storesLoaded();
    services().process->pause(1000);
    m_large->show();
    m_splash->hide();
    // not shown again: its window and buffers go now (later, as its own timer is
    // what called this)
    m_splash.release()->deleteLater();
    // only now, and without waiting: the bus costs the start nothing
    m_desktopLookUp = std::make_unique<DesktopLookUp>(*this);
    m_desktopLookUp->registerOnBus();
}

void Application::showLargeWindow() {
    if (!m_large)
        return;
    if (m_compact && m_compact->isVisible())
        m_compact->leave(false); // its capture stops, as its way back stops it
    m_large->bringForward();
}

void Application::changeWindow(DictionaryWindow& from, bool full) {
    DictionaryWindow& to = other(from);
    if (full) // nothing is carried across: the window shown starts empty
        to.clearSearchBoxes();
    to.show();
    to.raise();
    to.activateWindow();
    from.hide();
}
void Application::openExport(DictionaryWindow& from) {
    ExportDialog dialog(*this, &from);
    dialog.exec();
}

void Application::stopCaptures() {
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_large.get()),
                                static_cast<DictionaryWindow*>(m_compact.get())})
        if (w)
            w->switchCaptureOff(CaptureOff::Export);
}

QList<ExportEntry> Application::visibleEntries() {
    QList<ExportEntry> entries;
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_large.get()),
                                static_cast<DictionaryWindow*>(m_compact.get())}) {
        if (!w || !w->isVisible())
            continue;
        entries.append(w->currentEntry());
    }
    return entries;
}

QString Application::exportFolder() {
    const QString folder = cacheFolder();
    // made 0700 when missing; the write checks it again and names what is wrong
    const PrivateFolder made(folder, PrivateFolder::Mode::Create);
    return folder;
}
void Application::openSettings(DictionaryWindow& from) {
    SettingsDialog dialog(*this, &from);
    dialog.exec();
}

void Application::applyAppearance(const AppearanceCall& call) {
    if (call.window == kLargeWindow) // every apply goes to both windows: one notes it
        noteAppearance(m_settings, call);
    DictionaryWindow* w = call.window == kLargeWindow
                              ? static_cast<DictionaryWindow*>(m_large.get())
                              : m_compact.get();
    if (w)
        w->applyAppearance(call);
}

// The dialog notes the colours on screen, so its Cancel puts back what was shown.
Settings Application::currentSettings() { return settingsToSave(); }

void Application::setSoundFlags(const Settings& s) {
    for (const SettingId id : kSoundKeys)
        setSettingValue(m_settings, id, settingValue(s, id));
}
void Application::openAbout(DictionaryWindow& from) {
    AboutBox dialog(&from);
    dialog.exec();
}

void Application::showCaptureNotice(DictionaryWindow& from) {
    CaptureNotice dialog(&from);
    dialog.exec();
}

void Application::playSound(Sound sound) { playEventSound(m_settings, sound); }

void Application::windowClosed(DictionaryWindow& window) {
    if (m_closing)
        return;
    m_closing = true;
    const bool compact = &window == m_compact.get();
    saveSettings(); // before anything is released
    emit shutDown();
    if (m_endAfterSave)
        endAfterSave();
    // the window is inside its own close handler: release it once that returns
    QTimer::singleShot(0, this, [this, compact] {
        releaseWindows(compact);
        QCoreApplication::quit();
    });
}

void Application::endAfterSave() {
    // The settings are written (and any box about them answered); the windows hold
    // nothing that must outlive the process. The sound stream, the clipboard
    // reader's X connection and the bus connection end with it: their servers drop
    // them as the sockets close.
    services().process->exitNow(0);
    std::_Exit(0); // exitNow does not return; this tells the compiler so
}

void Application::releaseWindows(bool compactClosed) {
    m_splash.reset();
    m_launcher.reset();
    if (compactClosed) {
        m_large.reset();
        m_compact.reset();
    } else {
        m_compact.reset();
        m_large.reset();
    }
}

} // namespace quorvane
