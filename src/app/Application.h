#pragma once
// Owns the program's windows from start-up to shutdown.
#include <QObject>

#include <memory>

namespace quorvane {

class frmLauncher;
class frmSplash;
class frmBigSize;
struct StartRowTable;

class Application : public QObject {
    Q_OBJECT
public:
    explicit Application(const StartRowTable& startRows);
    ~Application() override;

    // The normal start: launcher, then the splash, whose timer loads the tables.
    void start();

    frmLauncher* launcher() const { return m_launcher.get(); }
    frmSplash* splash() const { return m_splash.get(); }
    frmBigSize* bigSize() const { return m_big.get(); }

    // Releases every window in shutdown order.
    void releaseWindows();

signals:
    void shutDown();

private:
    void onBigSizeClosed();
    void createBigSize();

    const StartRowTable& m_startRows;
    std::unique_ptr<frmLauncher> m_launcher;
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<frmBigSize> m_big;
};

} // namespace quorvane
