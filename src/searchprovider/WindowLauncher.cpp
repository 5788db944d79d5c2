#include "WindowLauncher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>

namespace quorvane::searchprovider {

WindowLauncher::WindowLauncher(const QDBusConnection& bus, QString program, int giveUpMs,
                               QObject* parent)
    : QObject(parent), m_bus(bus), m_program(std::move(program)),
      m_watcher(QString::fromLatin1(kWindowService), bus,
                QDBusServiceWatcher::WatchForRegistration) {
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(giveUpMs);
    connect(&m_giveUp, &QTimer::timeout, this, [this] {
        m_starting = false;
        m_pending.reset();
        fail(QStringLiteral("the dictionary did not appear on the session bus in time"));
    });
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (!m_starting)
            return;
        m_starting = false;
        m_giveUp.stop();
        if (m_pending) {
            const QString text = *m_pending;
            m_pending.reset();
            send(text, false);
        }
    });
}

void WindowLauncher::lookUp(const QString& text) {
    if (m_starting) {
        m_pending = text; // the newest word wins once the window is there
        return;
    }
    ++m_busy;
    const QDBusPendingCall call = m_bus.interface()->asyncCall(QStringLiteral("NameHasOwner"),
                                                               QString::fromLatin1(kWindowService));
    auto* watch = new QDBusPendingCallWatcher(call, this);
    connect(watch, &QDBusPendingCallWatcher::finished, this, [this, watch, text] {
        watch->deleteLater();
        --m_busy;
        const QDBusPendingReply<bool> reply = *watch;
        if (reply.isError())
            return fail(reply.error().message());
        if (reply.value())
            return send(text, true);
        m_pending = text;
        start();
    });
}

void WindowLauncher::send(const QString& text, bool mayStart) {
    ++m_busy;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kWindowService), QString::fromLatin1(kWindowPath),
        QString::fromLatin1(kLookUpInterface), QStringLiteral("LookUp"));
    call << text;
    auto* watch = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watch, &QDBusPendingCallWatcher::finished, this, [this, watch, text, mayStart] {
        watch->deleteLater();
        --m_busy;
        const QDBusPendingReply<> reply = *watch;
        if (!reply.isError())
            return emit delivered(text);
        if (mayStart && reply.error().type() == QDBusError::ServiceUnknown) {
            // the window ended between the question and the call
            m_pending = text;
            return start();
        }
        fail(reply.error().message());
    });
}

void WindowLauncher::start() {
    if (m_starting)
        return;
    // Only the fixed program, without arguments: nothing of the query reaches a command line.
    if (!QProcess::startDetached(m_program, {})) {
        m_pending.reset();
        return fail(QStringLiteral("cannot start ") + m_program);
    }
    m_starting = true;
    m_giveUp.start();
}

void WindowLauncher::fail(const QString& reason) {
    qWarning("quorvane-search-provider: %s", qUtf8Printable(reason));
    emit failed(reason);
}

} // namespace quorvane::searchprovider
