#include "Application.h"

#include "DesktopLookUp.h"
#include "core/data/LoadAllTables.h"
#include "core/settings/PrivateFolder.h"
#include "frmBigSize.h"
#include "frmLauncher.h"
#include "frmSplash.h"
#include "platform/Services.h"
#include "windows/auxiliary/frmAbout.h"
#include "windows/auxiliary/frmExport.h"
#include "windows/auxiliary/frmWord.h"
#include "windows/compact/frmMiniSize.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/settings/PlaySound.h"
#include "windows/settings/UseFont.h"
#include "windows/settings/Values.h"
#include "windows/settings/frmSetting.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <QCoreApplication>
#include <QTimer>

namespace quorvane {

Application::Application(const StartRowTable& startRows) : m_dictionary(startRows) {}

Application::~Application() { releaseWindows(); }

void Application::start() {
    m_launcher = std::make_unique<frmLauncher>();
    m_launcher->hide();
    loadSettings();
    m_splash = std::make_unique<frmSplash>();
    connect(m_splash.get(), &frmSplash::loadRequested, this, &Application::loadTables);
    m_splash->show();
    // The dictionary windows are built while the splash waits for its step
    // timer, so the splash shows at once and the wait is not lost.
    QTimer::singleShot(0, this, &Application::createWindows);
}

void Application::createWindows() {
    if (m_big)
        return;
    m_big = std::make_unique<frmBigSize>(m_dictionary, *this);
    m_big->setSplash(m_splash.get());
    m_mini = std::make_unique<frmMiniSize>(m_dictionary, *this, m_big->listOf(0), m_big->listOf(1));
    // the windows' load steps: the display font, then what the settings file says
    ApplyArmenianFont(*m_big);
    ApplyArmenianFont(*m_mini);
    if (m_loadedAppearance) {
        ApplyAppearance(*m_big, (*m_loadedAppearance)[0]);
        ApplyAppearance(*m_mini, (*m_loadedAppearance)[1]);
    }
}

void Application::loadSettings() {
    LoadSettings(m_settings, *this); // from the file, or the defaults after a message box
    m_loadedAppearance = loadAppearanceCalls(m_settings);
}

void Application::saveSettings() { SaveSettings(m_settings, *this); }

void Application::showWriteError(const QString& text, const QString& title) {
    services().boxes->critical(nullptr, title, text);
}

DictionaryWindow& Application::other(const DictionaryWindow& w) const {
    if (&w == m_big.get())
        return *m_mini;
    return *m_big;
}

void Application::loadTables() {
    createWindows();
    LoadAllTables(m_dictionary, *m_splash);
    m_big->storesLoaded();
    services().process->pause(1000);
    m_big->show();
    m_splash->hide();
    // only now, and without waiting: the bus costs the start nothing
    m_desktopLookUp = std::make_unique<DesktopLookUp>(*this);
    m_desktopLookUp->registerOnBus();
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
    frmExport dialog(*this, &from);
    dialog.exec();
}

void Application::stopCaptures() {
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_big.get()),
                                static_cast<DictionaryWindow*>(m_mini.get())})
        if (w)
            w->switchCaptureOff(CaptureOff::Export);
}

QList<ExportEntry> Application::visibleEntries() {
    QList<ExportEntry> entries;
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_big.get()),
                                static_cast<DictionaryWindow*>(m_mini.get())}) {
        if (!w || !w->isVisible())
            continue;
        const DictionaryControls& c = w->controls();
        const bool english = w->englishToArmenian();
        entries.append({(english ? c.Txt_WordData : c.Txt_WordData_Arm)->text(),
                        (english ? c.Txt_Means : c.Txt_Means_Arm)->toPlainText()});
    }
    return entries;
}

QString Application::exportFolder() {
    const QString folder = CacheFolder();
    // made 0700 when missing; the write checks it again and names what is wrong
    const PrivateFolder made(folder, PrivateFolder::Mode::Create);
    return folder;
}
void Application::openSettings(DictionaryWindow& from) {
    frmSetting dialog(*this, &from);
    dialog.exec();
}

void Application::applyAppearance(const AppearanceCall& call) {
    if (call.window == kLargeWindow) // every apply goes to both windows: one notes it
        noteAppearance(m_settings, call);
    DictionaryWindow* w =
        call.window == kLargeWindow ? static_cast<DictionaryWindow*>(m_big.get()) : m_mini.get();
    if (w)
        ApplyAppearance(*w, call);
}

Settings Application::currentSettings() { return m_settings; }

void Application::setSoundFlags(const Settings& s) {
    for (const SettingId id : kSoundKeys)
        setSettingValue(m_settings, id, settingValue(s, id));
}
void Application::openAbout(DictionaryWindow& from) {
    frmAbout dialog(&from);
    dialog.exec();
}

void Application::showCaptureNotice(DictionaryWindow& from) {
    frmWord dialog(&from);
    dialog.exec();
}

void Application::playSound(int number) {
    PlayEventSound(m_settings, static_cast<unsigned char>(number));
}

void Application::windowClosed(DictionaryWindow& window) {
    if (m_closing)
        return;
    m_closing = true;
    const bool compact = &window == m_mini.get();
    saveSettings(); // before anything is released
    emit shutDown();
    // the window is inside its own close handler: release it once that returns
    QTimer::singleShot(0, this, [this, compact] {
        releaseWindows(compact);
        QCoreApplication::quit();
    });
}

void Application::releaseWindows(bool compactClosed) {
    m_splash.reset();
    m_launcher.reset();
    if (compactClosed) {
        m_big.reset();
        m_mini.reset();
    } else {
        m_mini.reset();
        m_big.reset();
    }
}

} // namespace quorvane
