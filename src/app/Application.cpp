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
    // settings are loaded here; applying them creates the dictionary windows
    m_big = std::make_unique<frmBigSize>(m_startRows);
    connect(m_big.get(), &frmBigSize::closed, this, &Application::onBigSizeClosed);
    m_splash = std::make_unique<frmSplash>();
    m_big->setSplash(m_splash.get());
    connect(m_splash.get(), &frmSplash::loadRequested, this,
            [this] { LoadAllTables(*m_splash, *m_big); });
    m_splash->show();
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
