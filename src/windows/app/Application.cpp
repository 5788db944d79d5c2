#include "Application.h"

#include "core/data/LoadAllTables.h"
#include "frmBigSize.h"
#include "frmLauncher.h"
#include "frmSplash.h"
#include "platform/Services.h"
#include "windows/compact/frmMiniSize.h"
#include "windows/kit/ClipboardCapture.h"
#include "windows/settings/PlaySound.h"

#include <QCoreApplication>
#include <QTimer>

namespace quorvane {

Application::Application(const StartRowTable& startRows) : m_dictionary(startRows) {}

Application::~Application() { releaseWindows(); }

void Application::start() {
    m_launcher = std::make_unique<frmLauncher>();
    m_launcher->hide();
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
void Application::openExport(DictionaryWindow&) {}
void Application::openSettings(DictionaryWindow&) {}
void Application::openAbout(DictionaryWindow&) {}
void Application::showCaptureNotice(DictionaryWindow&) {}

void Application::playSound(int number) { PlayEventSound(static_cast<unsigned char>(number)); }

void Application::windowClosed(DictionaryWindow& window) {
    if (m_closing)
        return;
    m_closing = true;
    const bool compact = &window == m_mini.get();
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
