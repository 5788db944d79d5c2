#pragma once
// Opens the dictionary window at a word: LookUp on the running window, or the
// installed window program started first and LookUp sent once it is on the
// bus. Nothing here waits: the provider answers searches meanwhile.
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace quorvane::searchprovider {

inline constexpr char kWindowService[] = "org.quorvane.Quorvane";
inline constexpr char kWindowPath[] = "/org/quorvane/Quorvane";
inline constexpr char kLookUpInterface[] = "org.quorvane.Quorvane1";

class WindowLauncher : public QObject {
    Q_OBJECT
public:
    // `program` is the window program's fixed path; it is started without arguments.
    WindowLauncher(const QDBusConnection& bus, QString program, int giveUpMs = 5000,
                   QObject* parent = nullptr);

    void lookUp(const QString& text);

    // A start is under way, or a LookUp not yet answered.
    bool busy() const { return m_busy > 0 || m_starting; }

signals:
    void delivered(const QString& text);
    void failed(const QString& reason);

private:
    void send(const QString& text, bool mayStart);
    void start();
    void fail(const QString& reason);

    QDBusConnection m_bus;
    QString m_program;
    QDBusServiceWatcher m_watcher;
    QTimer m_giveUp;
    bool m_starting = false;
    int m_busy = 0;
    std::optional<QString> m_pending; // the latest text asked for while starting
};

} // namespace quorvane::searchprovider
