#pragma once
// quorvane-search-provider's service: the desktop's search interfaces (GNOME
// Shell's search provider, KRunner's runner) and LookUp, on one bus name. It
// ends itself once nobody has called for a while.
#include "KRunnerTypes.h"
#include "WindowLauncher.h"
#include "WordSource.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace quorvane::searchprovider {

inline constexpr char kServiceName[] = "org.quorvane.Quorvane.SearchProvider";
inline constexpr char kSearchPath[] = "/org/quorvane/Quorvane/SearchProvider";
inline constexpr char kRunnerPath[] = "/runner";
inline constexpr char kIconName[] = "org.quorvane.Quorvane";

class SearchService : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleMs = 30000;
    // GNOME Shell asks for the metas of a screenful of results; we give out five at a time.
    static constexpr qsizetype kMaxMetas = 64;
    // "en:" or "hy:" and a row number
    static constexpr qsizetype kMaxIdLength = 16;

    SearchService(const QDBusConnection& bus, const QString& windowProgram, int idleMs = kIdleMs,
                  QObject* parent = nullptr);

    // Puts the objects on the bus and takes the bus name; false (said on
    // standard error) when either fails.
    bool publish();

    // org.gnome.Shell.SearchProvider2
    QStringList initialResults(const QStringList& terms);
    QStringList subsearchResults(const QStringList& previous, const QStringList& terms);
    QList<QVariantMap> resultMetas(const QStringList& ids);
    void activateResult(const QString& id, const QStringList& terms);
    void launchSearch(const QStringList& terms);
    // org.kde.krunner1
    RemoteMatches match(const QString& query);
    void run(const QString& id);
    // org.quorvane.Quorvane1
    void lookUp(const QString& text);

    WindowLauncher& launcher() { return m_launcher; }

signals:
    // Nobody called for the idle time (and no window start is under way).
    void idle();

private:
    void touch();
    QStringList ids(const QString& query);

    QDBusConnection m_bus;
    WordSource m_words;
    WindowLauncher m_launcher;
    QTimer m_idle;
};

} // namespace quorvane::searchprovider
