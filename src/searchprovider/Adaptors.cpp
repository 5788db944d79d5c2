#include "Adaptors.h"

#include "SearchService.h"

namespace quorvane::searchprovider {

GnomeSearchAdaptor::GnomeSearchAdaptor(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
    return m_service.initialResults(terms);
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList& previous_results,
                                                      const QStringList& terms) {
    return m_service.subsearchResults(previous_results, terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
    return m_service.resultMetas(identifiers);
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList& terms, uint) {
    m_service.activateResult(identifier, terms);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint) {
    m_service.launchSearch(terms);
}

KRunnerAdaptor::KRunnerAdaptor(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {}

RemoteActions KRunnerAdaptor::Actions() { return {}; }

RemoteMatches KRunnerAdaptor::Match(const QString& query) { return m_service.match(query); }

void KRunnerAdaptor::Run(const QString& matchId, const QString&) { m_service.run(matchId); }

void KRunnerAdaptor::Teardown() {}

LookUpAdaptor::LookUpAdaptor(QObject* object, SearchService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {}

void LookUpAdaptor::LookUp(const QString& text) { m_service.lookUp(text); }

} // namespace quorvane::searchprovider
