#pragma once
// The search provider's view of the dictionary: a query in, up to five headwords
// with their meanings out, in the word finder's order. Every use of the core's
// lookup and table-loading types stays in WordSource.cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::searchprovider {

struct WordHit {
    // Reading: an Armenian headword the query spells in Latin letters; Near: a
    // headword one or two edits from a query that nothing begins with.
    enum class Kind { Exact, Inflected, Prefix, Reading, Near };
    Kind kind = Kind::Prefix;
    std::string id;       // "en:ROW" or "hy:ROW", what the desktop hands back
    std::string headword; // UTF-8
    std::string meanings; // UTF-8, the alternatives joined by ", "
};

class WordSource {
public:
    static constexpr std::size_t kMaxHits = 5;
    // No headword is anywhere near this long; a longer query matches nothing.
    static constexpr std::size_t kMaxQueryBytes = 1000;

    WordSource();
    ~WordSource();
    WordSource(const WordSource&) = delete;
    WordSource& operator=(const WordSource&) = delete;

    // `query` is UTF-8; blanks around it are ignored. Armenian letters pick the
    // Armenian headwords, anything else the English ones. Empty when the tables
    // cannot be read (said once on standard error).
    std::vector<WordHit> find(std::string_view query);

    // The hit an id names, if it still names a headword.
    std::optional<WordHit> byId(std::string_view id);

private:
    struct Side;
    Side* side(bool armenian);
    std::unique_ptr<Side> m_sides[2];
    bool m_failed = false;
};

} // namespace quorvane::searchprovider
