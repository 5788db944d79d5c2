#pragma once
// The running dictionary on the session bus: org.quorvane.Quorvane with
// org.quorvane.Quorvane1.LookUp, which opens the large window at a word (the
// desktop's search and a key bound to the selection use it).
#include <QDBusConnection>
#include <QObject>
#include <QString>

class QThread;

namespace quorvane {

class Application;

class DesktopLookUp : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.Quorvane1")
public:
    explicit DesktopLookUp(Application& app, QObject* parent = nullptr);
    ~DesktopLookUp() override;

    // Connects to the session bus on a thread of its own, if a bus runs (never
    // starting one), and registers once connected; returns at once.
    void registerOnBus();
    // Puts the object on `bus` and asks for the name without waiting for the answer.
    void registerOn(const QDBusConnection& bus);

public slots:
    // Shows the large window, changes direction as the tab does when the text is
    // in the other direction's script, and puts the text into the search box.
    Q_SCRIPTABLE void LookUp(const QString& text);

signals:
    // The bus's answer to the name request.
    void registered(bool owner);

private:
    Application& m_app;
    QThread* m_connecting = nullptr;
    bool m_closing = false; // the dictionary is shutting down: no window comes back
};

} // namespace quorvane
