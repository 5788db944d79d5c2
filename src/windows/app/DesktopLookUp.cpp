#include "DesktopLookUp.h"

#include "Application.h"
#include "LargeWindow.h"
#include "SessionBus.h"
#include "windows/compact/CompactWindow.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLineEdit>
#include <QThread>

namespace quorvane {
namespace {

constexpr char kService[] = "org.quorvane.Quorvane";
constexpr char kPath[] = "/org/quorvane/Quorvane";
constexpr char kConnection[] = "quorvane-desktop-lookup";
constexpr uint kDoNotQueue = 4; // a second dictionary leaves the name to the first

// Armenian when the first letter is Armenian, as quorvane-lookup decides.
Direction directionOf(const QString& text) {
    for (const char32_t cp : text.toUcs4()) {
        if (!QChar::isLetter(cp))
            continue;
        return cp >= 0x531 && cp <= 0x587 ? Direction::ArmenianToEnglish
                                          : Direction::EnglishToArmenian;
    }
    return Direction::EnglishToArmenian;
}

} // namespace

DesktopLookUp::DesktopLookUp(Application& app, QObject* parent) : QObject(parent), m_app(app) {
    connect(&app, &Application::shutDown, this, [this] { m_closing = true; });
}

// A connection still under way is left to end on its own: its thread holds
// nothing of this object, and its end is no longer connected to it.
DesktopLookUp::~DesktopLookUp() = default;

void DesktopLookUp::registerOnBus() {
    const QString address = sessionBusAddress();
    if (address.isEmpty() || m_connecting)
        return;
    m_connecting = QThread::create(
        [address] { QDBusConnection::connectToBus(address, QString::fromLatin1(kConnection)); });
    connect(m_connecting, &QThread::finished, this, [this] {
        m_connecting->deleteLater();
        m_connecting = nullptr;
        const QDBusConnection bus(QString::fromLatin1(kConnection));
        if (bus.isConnected())
            registerOn(bus);
    });
    m_connecting->start();
}

void DesktopLookUp::registerOn(const QDBusConnection& bus) {
    QDBusConnection c = bus;
    if (!c.registerObject(QString::fromLatin1(kPath), this, QDBusConnection::ExportScriptableSlots))
        return;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QString::fromLatin1(kService) << kDoNotQueue;
    auto* watch = new QDBusPendingCallWatcher(c.asyncCall(request), this);
    connect(watch, &QDBusPendingCallWatcher::finished, this, [this, watch] {
        watch->deleteLater();
        const QDBusPendingReply<uint> reply = *watch;
        emit registered(!reply.isError() && reply.value() == 1); // 1: the primary owner
    });
}

void DesktopLookUp::LookUp(const QString& text) {
    LargeWindow* big = m_app.largeWindow();
    if (!big || m_closing)
        return;
    if (CompactWindow* mini = m_app.compactWindow(); mini && mini->isVisible())
        m_app.changeWindow(*mini, false);
    big->setWindowState((big->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    big->show();
    big->raise();
    big->activateWindow();
    const QString word = text.trimmed();
    if (word.isEmpty())
        return;
    const Direction dir = directionOf(word);
    if (dir != big->direction())
        big->chooseDirection(dir);
    const DictionaryControls& c = big->controls();
    (dir == Direction::EnglishToArmenian ? c.searchBox : c.armenianSearchBox)->setText(word);
}

} // namespace quorvane
