#include "Application.h"

#include "frmBigSize.h"
#include "frmLauncher.h"
#include "frmSplash.h"
#include "data/LoadAllTables.h"

#include <QCoreApplication>
#include <QTimer>

namespace quorvane {

Application::Application(const StartRowTable& startRows) : m_startRows(startRows) {}

Application::~Application() { releaseWindows(); }

void Application::start() {
    m_launcher = std::make_unique<frmLauncher>();
    m_launcher->hide();
    m_splash = std::make_unique<frmSplash>();
    connect(m_splash.get(), &frmSplash::loadRequested, this, [this] {
        createBigSize();
        LoadAllTables(*m_splash, *m_big);
    });
    m_splash->show();
    // The large window is built while the splash waits for its step timer, so
    // the splash shows at once and the wait is not lost.
    QTimer::singleShot(0, this, &Application::createBigSize);
}

void Application::createBigSize() {
    if (m_big)
        return;
    m_big = std::make_unique<frmBigSize>(m_startRows);
    connect(m_big.get(), &frmBigSize::closed, this, &Application::onBigSizeClosed);
    m_big->setSplash(m_splash.get());
}

void Application::onBigSizeClosed() {
    // settings are saved here, before anything is released
    emit shutDown();
    // the window is inside its own close handler: release it once that returns
    QTimer::singleShot(0, this, [this] {
        releaseWindows();
        QCoreApplication::quit();
    });
}

void Application::releaseWindows() {
    m_splash.reset();
    m_launcher.reset();
    m_big.reset();
}

} // namespace quorvane
