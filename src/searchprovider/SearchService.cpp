#include "SearchService.h"

#include "Adaptors.h"

#include <QDBusError>

#include <cstdio>
#include <malloc.h>

namespace quorvane::searchprovider {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// The terms joined by blanks, without the blanks around them, as the search reads them;
// empty when that is longer than a query can be. Never more than that is built, however
// many terms come.
QString query(const QStringList& terms) {
    // UTF-8 takes at least one byte for each UTF-16 unit: more units than the cap's bytes
    // cannot be a query
    const auto cap = qsizetype(WordSource::kMaxQueryBytes);
    qsizetype firstTerm = -1, firstAt = 0, lastTerm = -1, lastAt = 0;
    qsizetype length = 0; // from the first character that is not blank
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const QString& t = terms[i];
        if (firstTerm >= 0)
            ++length; // the blank between terms
        for (qsizetype k = 0; k < t.size(); ++k) {
            if (firstTerm >= 0)
                ++length;
            if (isBlank(t[k]))
                continue;
            if (firstTerm < 0) {
                firstTerm = i;
                firstAt = k;
                length = 1;
            }
            lastTerm = i;
            lastAt = k;
            if (length > cap)
                return {};
        }
    }
    QString out;
    for (qsizetype i = firstTerm; i >= 0 && i <= lastTerm; ++i) {
        if (i > firstTerm)
            out += QLatin1Char(' ');
        const qsizetype from = i == firstTerm ? firstAt : 0;
        const qsizetype to = i == lastTerm ? lastAt + 1 : terms[i].size();
        out += QStringView(terms[i]).mid(from, to - from);
    }
    return out;
}

QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A call far past the caps still arrived whole (the bus library reads every message in
// full): once it is gone, its memory goes back to the system rather than staying with a
// process that may run on for a while.
void giveBackMemoryLater() {
    QTimer::singleShot(100, [] { ::malloc_trim(0); });
}

} // namespace

SearchService::SearchService(const QDBusConnection& bus, const QString& windowProgram, int idleMs,
                             QObject* parent)
    : QObject(parent), m_bus(bus), m_launcher(bus, windowProgram) {
    registerDBusTypes();
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_launcher.busy())
            return m_idle.start(); // a window on its way still wants its word
        emit idle();
    });
    m_idle.start();
}

bool SearchService::publish() {
    auto* search = new QObject(this);
    new GnomeSearchAdaptor(search, *this);
    new LookUpAdaptor(search, *this);
    auto* runner = new QObject(this);
    new KRunnerAdaptor(runner, *this);
    if (!m_bus.registerObject(QString::fromLatin1(kSearchPath), search) ||
        !m_bus.registerObject(QString::fromLatin1(kRunnerPath), runner)) {
        std::fputs("quorvane-search-provider: cannot put its objects on the session bus\n", stderr);
        return false;
    }
    if (!m_bus.registerService(QString::fromLatin1(kServiceName))) {
        std::fprintf(stderr, "quorvane-search-provider: cannot take the name %s: %s\n",
                     kServiceName, qUtf8Printable(m_bus.lastError().message()));
        return false;
    }
    return true;
}

void SearchService::touch() { m_idle.start(); }

QStringList SearchService::ids(const QString& q) {
    QStringList out;
    for (const WordHit& h : m_words.find(q.toStdString()))
        out.append(utf8(h.id));
    return out;
}

QStringList SearchService::initialResults(const QStringList& terms) {
    touch();
    if (terms.size() > qsizetype(WordSource::kMaxQueryBytes))
        giveBackMemoryLater();
    return ids(query(terms));
}

QStringList SearchService::subsearchResults(const QStringList& previous, const QStringList& terms) {
    // the longer query can find a headword the shorter one did not (an exact
    // or inflected hit), so it is looked up afresh
    touch();
    if (terms.size() > qsizetype(WordSource::kMaxQueryBytes) || previous.size() > kMaxMetas)
        giveBackMemoryLater();
    return ids(query(terms));
}

QList<QVariantMap> SearchService::resultMetas(const QStringList& ids) {
    touch();
    QList<QVariantMap> metas;
    if (ids.size() > kMaxMetas)
        giveBackMemoryLater();
    // the desktop asks for the results it shows; ids past those go unanswered, and the
    // reply stays far below the bus's message limit
    for (const QString& id : ids.mid(0, kMaxMetas)) {
        if (id.size() > kMaxIdLength)
            continue;
        const std::optional<WordHit> h = m_words.byId(id.toStdString());
        if (!h)
            continue;
        metas.append({{QStringLiteral("id"), id},
                      {QStringLiteral("name"), utf8(h->headword)},
                      {QStringLiteral("description"), utf8(h->meanings)},
                      {QStringLiteral("gicon"), QString::fromLatin1(kIconName)}});
    }
    return metas;
}

void SearchService::activateResult(const QString& id, const QStringList& terms) {
    touch();
    if (const std::optional<WordHit> h = m_words.byId(id.toStdString()))
        return m_launcher.lookUp(utf8(h->headword));
    lookUp(query(terms)); // an id from an older run: the query itself
}

void SearchService::launchSearch(const QStringList& terms) { lookUp(query(terms)); }

RemoteMatches SearchService::match(const QString& q) {
    touch();
    RemoteMatches matches;
    if (q.size() > qsizetype(WordSource::kMaxQueryBytes))
        giveBackMemoryLater();
    const std::vector<WordHit> hits = m_words.find(query({q}).toStdString());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const WordHit& h = hits[i];
        RemoteMatch m;
        m.id = utf8(h.id);
        m.text = utf8(h.headword);
        m.iconName = QString::fromLatin1(kIconName);
        const bool exact = h.kind != WordHit::Kind::Prefix && h.kind != WordHit::Kind::Near;
        m.type = exact ? 100 : 30;
        // in the word finder's order
        m.relevance = (exact ? 1.0 : 0.8) - 0.01 * double(i);
        m.properties.insert(QStringLiteral("subtext"), utf8(h.meanings));
        matches.append(m);
    }
    return matches;
}

void SearchService::run(const QString& id) {
    touch();
    if (const std::optional<WordHit> h = m_words.byId(id.toStdString()))
        m_launcher.lookUp(utf8(h->headword));
}

void SearchService::lookUp(const QString& text) {
    touch();
    const QString word = text.trimmed();
    if (!word.isEmpty())
        m_launcher.lookUp(word);
}

} // namespace quorvane::searchprovider
