#pragma once
// The structures of KRunner's D-Bus runner interface: a match is (sssida{sv}),
// an action (sss).
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace quorvane::searchprovider {

struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0; // 100 an exact hit, 30 a possible one
    double relevance = 0;
    QVariantMap properties; // "subtext": the line under the text
};
using RemoteMatches = QList<RemoteMatch>;

struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};
using RemoteActions = QList<RemoteAction>;

inline QDBusArgument& operator<<(QDBusArgument& a, const RemoteMatch& m) {
    a.beginStructure();
    a << m.id << m.text << m.iconName << m.type << m.relevance << m.properties;
    a.endStructure();
    return a;
}

inline const QDBusArgument& operator>>(const QDBusArgument& a, RemoteMatch& m) {
    a.beginStructure();
    a >> m.id >> m.text >> m.iconName >> m.type >> m.relevance >> m.properties;
    a.endStructure();
    return a;
}

inline QDBusArgument& operator<<(QDBusArgument& a, const RemoteAction& r) {
    a.beginStructure();
    a << r.id << r.text << r.iconName;
    a.endStructure();
    return a;
}

inline const QDBusArgument& operator>>(const QDBusArgument& a, RemoteAction& r) {
    a.beginStructure();
    a >> r.id >> r.text >> r.iconName;
    a.endStructure();
    return a;
}

// Call once before the first message that carries these types.
void registerDBusTypes();

} // namespace quorvane::searchprovider

Q_DECLARE_METATYPE(quorvane::searchprovider::RemoteMatch)
Q_DECLARE_METATYPE(quorvane::searchprovider::RemoteAction)
