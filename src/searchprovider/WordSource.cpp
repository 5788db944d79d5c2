#include "WordSource.h"

#include "cli/CliText.h"
#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/StartRows.h"
#include "core/lookup/WordFinder.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace quorvane::searchprovider {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// "a,b , c" -> "a, b, c", in UTF-8.
std::string joinedMeanings(std::string_view arm) {
    std::string out;
    while (!arm.empty()) {
        const std::size_t comma = arm.find(',');
        const std::string_view part = trimmed(arm.substr(0, comma));
        if (!part.empty()) {
            if (!out.empty())
                out.append(", ");
            out.append(armToUtf8(part));
        }
        if (comma == std::string_view::npos)
            break;
        arm.remove_prefix(comma + 1);
    }
    return out;
}

// Once a table is copied into its store, the program's pages that held it are
// given back: they are clean file pages, read again from the program file if
// ever touched. A long-running provider keeps less memory so.
void releaseTablePages(int tableNumber) {
    const std::string_view bytes = embeddedTable(tableNumber);
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(bytes.size())) & ~(page - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

std::string foldLatin(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c | 0x20);
    return out;
}

} // namespace

struct WordSource::Side {
    Side(Direction dir) : dir(dir), finder(dir, heads, means, shippedStartRows()) {
        const bool english = dir == Direction::EnglishToArmenian;
        const int headTable = english ? kEnglishHeadwords : kArmenianHeadwords;
        const int meanTable = english ? kArmenianMeanings : kEnglishMeanings;
        loadTable(headTable, heads);
        loadTable(meanTable, means);
        releaseTablePages(headTable);
        releaseTablePages(meanTable);
    }

    WordHit hit(WordHit::Kind kind, int row) const {
        WordHit h;
        h.kind = kind;
        h.id = (dir == Direction::EnglishToArmenian ? "en:" : "hy:") + std::to_string(row);
        h.headword = armToUtf8(heads.row(row));
        h.meanings = joinedMeanings(means.row(row));
        return h;
    }

    Direction dir;
    WordStore heads, means;
    WordFinder finder;
};

WordSource::WordSource() = default;
WordSource::~WordSource() = default;

WordSource::Side* WordSource::side(bool armenian) {
    auto& s = m_sides[armenian ? 1 : 0];
    if (!s && !m_failed) {
        try {
            s = std::make_unique<Side>(armenian ? Direction::ArmenianToEnglish
                                                : Direction::EnglishToArmenian);
        } catch (const TableError& e) {
            m_failed = true; // the same tables would fail again: no more tries
            std::fprintf(stderr, "quorvane-search-provider: Error Code: %d   %s\n", e.number,
                         e.what());
        }
    }
    return s.get();
}

std::vector<WordHit> WordSource::find(std::string_view query) {
    query = trimmed(query);
    if (query.empty() || query.size() > kMaxQueryBytes)
        return {};
    const bool armenian = cli::directionOf(query) == Direction::ArmenianToEnglish;
    Side* s = side(armenian);
    if (!s)
        return {};
    const ArmText text = utf8ToArm(query);
    const WordAnswer answer = s->finder.find(text);
    if (answer.match == WordMatch::None)
        return {};
    std::vector<WordHit> hits;
    const auto kind = answer.match == WordMatch::Exact       ? WordHit::Kind::Exact
                      : answer.match == WordMatch::Inflected ? WordHit::Kind::Inflected
                                                             : WordHit::Kind::Prefix;
    hits.push_back(s->hit(kind, answer.row));

    // Then further headwords that begin with the query, each text once.
    std::vector<std::string> seen{foldLatin(s->heads.row(answer.row))};
    const std::string prefix = armenian ? armLowerCase(text.bytes) : text.bytes;
    const StartRowTable& rows = shippedStartRows();
    int row = armenian ? armenianStartRow(rows, prefix) : englishStartRow(rows, prefix);
    while (hits.size() < kMaxHits && (row = s->heads.findPrefix(row, prefix)) > 0) {
        std::string folded = foldLatin(s->heads.row(row));
        bool known = false;
        for (const std::string& k : seen)
            known = known || k == folded;
        if (!known) {
            hits.push_back(s->hit(WordHit::Kind::Prefix, row));
            seen.push_back(std::move(folded));
        }
        ++row;
    }
    return hits;
}

std::optional<WordHit> WordSource::byId(std::string_view id) {
    const bool english = id.starts_with("en:");
    if (!english && !id.starts_with("hy:"))
        return std::nullopt;
    id.remove_prefix(3);
    int row = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), row);
    if (ec != std::errc() || end != id.data() + id.size() || row < 1)
        return std::nullopt;
    Side* s = side(!english);
    if (!s || s->heads.row(row).empty())
        return std::nullopt;
    return s->hit(WordHit::Kind::Exact, row);
}

} // namespace quorvane::searchprovider
