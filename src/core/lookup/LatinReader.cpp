#include "LatinReader.h"

#include "core/armenian/ArmOrder.h"
#include "core/armenian/ArmScii.h"
#include "core/data/WordRanks.h"
#include "core/data/WordStore.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace quorvane {
namespace {

// The Latin word folded to one byte a letter: a-z, and for the marked letters
// S š, C č, Z ž, J ǰ, L ł, G ġ, R ṙ, E ē (é), O ō, @ ë ə (and the chat's @);
// ' for every mark of aspiration; blanks and hyphens as they are.
// No headword is anywhere near this long in Latin letters.
constexpr std::size_t kLongestWord = 200;

std::optional<std::string> foldLatinWord(std::string_view s) {
    if (s.size() > 2 * kLongestWord)
        return std::nullopt;
    std::string out;
    bool letter = false;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        if (extra > 0)
            cp = c & (extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07);
        ++i;
        for (; extra > 0; --extra, ++i) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) {
            out.push_back(static_cast<char>(cp | 0x20));
            letter = true;
            continue;
        }
        // A combining mark changes the letter before it.
        auto combine = [&](std::string_view from, std::string_view to) {
            const std::size_t at = out.empty() ? std::string_view::npos : from.find(out.back());
            if (at == std::string_view::npos)
                return false;
            out.back() = to[at];
            return true;
        };
        char folded = 0;
        switch (cp) {
        case '\'':
        case '`':
        case 0x2018:
        case 0x2019:
        case 0x02BB:
        case 0x02BC:
        case 0x02BD:
        case 0x02BF:
        case 0x00B4: folded = '\''; break;
        case ' ': folded = ' '; break;
        case '-': folded = '-'; break;
        case '@':
        case 0x00EB:
        case 0x00CB:
        case 0x0259:
        case 0x018F:
        case 0x01DD:
        case 0x018E: folded = '@'; break;
        case 0x0161:
        case 0x0160: folded = 'S'; break; // š
        case 0x010D:
        case 0x010C: folded = 'C'; break; // č
        case 0x017E:
        case 0x017D: folded = 'Z'; break; // ž
        case 0x01F0:
        case 0x0135:
        case 0x0134: folded = 'J'; break; // ǰ ĵ
        case 0x0142:
        case 0x0141: folded = 'L'; break; // ł
        case 0x0121:
        case 0x0120: folded = 'G'; break; // ġ
        case 0x1E59:
        case 0x1E58: folded = 'R'; break; // ṙ
        case 0x0113:
        case 0x0112:
        case 0x00E9:
        case 0x00C9:
        case 0x00E8:
        case 0x00C8:
            folded = 'E'; // ē é è
            break;
        case 0x014D:
        case 0x014C: folded = 'O'; break; // ō
        case 0x030C:                      // caron
            if (!combine("sczj", "SCZJ"))
                return std::nullopt;
            continue;
        case 0x0307: // dot above
            if (!combine("rg", "RG"))
                return std::nullopt;
            continue;
        case 0x0304:
        case 0x0301:
        case 0x0300: // macron, acute, grave
            if (!combine("eo", "EO"))
                return std::nullopt;
            continue;
        case 0x0308: // diaeresis
            if (!combine("e", "@"))
                return std::nullopt;
            continue;
        default: return std::nullopt;
        }
        if (folded != ' ' && folded != '-' && folded != '\'')
            letter = true;
        out.push_back(folded);
    }
    if (!letter)
        return std::nullopt;
    return out;
}

enum Where : unsigned char { kAnywhere, kWordStart, kInside };

struct Spelling {
    const char* latin; // folded as above
    const char* armenian;
    unsigned char cost; // 0 the usual reading, more for a rarer one
    Where where = kAnywhere;
};

// How each letter or group of letters is written in Latin, by one or another
// of the usual ways; the headwords decide among the readings.
// clang-format off
constexpr Spelling kSpellings[] = {
    {"a", "ա", 0}, {"b", "բ", 0}, {"g", "գ", 0}, {"d", "դ", 0},
    // ե is "ye" at the start of a word, է is "e"; chat writes "e" for both
    {"e", "ե", 0, kWordStart}, {"e", "է", 0, kWordStart}, {"e", "ը", 1, kWordStart},
    {"e", "ե", 0, kInside}, {"e", "է", 2, kInside}, {"e", "ը", 2, kInside},
    {"ye", "ե", 0, kWordStart}, {"ye", "ե", 1, kInside}, {"E", "է", 0},
    {"z", "զ", 0}, {"@", "ը", 0}, {"y", "ը", 1},
    {"t", "տ", 0}, {"t", "թ", 1}, {"t'", "թ", 0}, {"th", "թ", 1},
    {"zh", "ժ", 0}, {"Z", "ժ", 0}, {"j", "ժ", 1},
    {"i", "ի", 0}, {"l", "լ", 0}, {"L", "ղ", 0},
    {"x", "խ", 0}, {"kh", "խ", 0}, {"kh", "ք", 2},
    {"c", "ց", 0}, {"c", "ծ", 0}, {"c'", "ց", 0},
    {"ts", "ց", 0}, {"ts", "ծ", 0}, {"ts'", "ց", 0}, {"tz", "ծ", 1},
    {"k", "կ", 0}, {"k", "ք", 1}, {"k'", "ք", 0}, {"q", "ք", 0},
    {"h", "հ", 0},
    {"dz", "ձ", 0}, {"dz", "ծ", 2}, {"j", "ձ", 2},
    {"gh", "ղ", 0}, {"G", "ղ", 0},
    {"ch", "չ", 0}, {"ch", "ճ", 0}, {"ch'", "չ", 0}, {"tch", "ճ", 1},
    {"C", "ճ", 0}, {"C'", "չ", 0},
    {"m", "մ", 0}, {"y", "յ", 0}, {"n", "ն", 0},
    {"sh", "շ", 0}, {"S", "շ", 0},
    // ո begins a word as "vo" (ով aside), օ as "o"
    {"o", "ո", 3, kWordStart}, {"o", "ո", 0, kInside}, {"o", "օ", 0, kWordStart},
    {"o", "օ", 1, kInside}, {"vo", "ո", 0, kWordStart},
    {"O", "օ", 0},
    {"p", "պ", 0}, {"p", "փ", 1}, {"p'", "փ", 0}, {"ph", "փ", 1},
    {"j", "ջ", 0}, {"J", "ջ", 0},
    {"r", "ր", 0}, {"r", "ռ", 1}, {"rr", "ռ", 0}, {"R", "ռ", 0},
    {"s", "ս", 0}, {"v", "վ", 0}, {"w", "վ", 1},
    {"u", "ու", 0}, {"ou", "ու", 0},
    {"f", "ֆ", 0},
    {"ev", "և", 0}, {"ew", "և", 0}, {"yev", "և", 0, kWordStart},
    {"'", "", 1}, // a mark where none belongs
    {" ", " ", 0}, {"-", "-", 0},
};
// clang-format on

// Two letters that usually make one sound: read apart, they cost one more.
bool pairedLetters(char a, char b) {
    static constexpr std::string_view pairs[] = {"sh", "ch", "zh", "kh", "gh",
                                                 "dz", "ts", "th", "ph", "rr"};
    for (const std::string_view p : pairs)
        if (p[0] == a && p[1] == b)
            return true;
    return false;
}

struct ArmSpelling {
    std::string_view latin;
    std::string armenian; // ArmSCII-8
    std::string key;      // its Armenian sort key
    int cost;
    Where where;
};

const std::vector<ArmSpelling>& spellings() {
    static const std::vector<ArmSpelling> all = [] {
        std::vector<ArmSpelling> v;
        for (const Spelling& s : kSpellings) {
            const std::string arm = utf8ToArm(s.armenian).bytes;
            v.push_back({s.latin, arm, armSortKey(arm), s.cost, s.where});
        }
        return v;
    }();
    return all;
}

// A reading that strays by one step weighs as much as a word this many rank
// bytes rarer (sixteen to a doubling of the place in the frequency list).
constexpr int kStepWeight = 24;
// Readings that stray further are not tried.
constexpr int kMostCost = 4;
// Partial readings looked at, at most, for one word: the bound on its time.
constexpr std::size_t kMostStates = 6000;

} // namespace

LatinReader::LatinReader(const WordStore& heads, std::string_view ranks)
    : m_heads(heads), m_ranks(ranks) {}

bool LatinReader::readable(std::string_view utf8) { return foldLatinWord(utf8).has_value(); }

LatinReader::Range LatinReader::narrow(Range within, std::string_view key) const {
    // <0: the row's key sorts before every key beginning with `key`; 0: it
    // begins with it; >0: after.
    auto side = [&](int row) {
        const std::string k = armSortKey(m_heads.row(row));
        return k.compare(0, key.size(), key);
    };
    int lo = within.lo, hi = within.hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (side(mid) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int first = lo;
    hi = within.hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (side(mid) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo};
}

std::vector<LatinReading> LatinReader::find(std::string_view latin, std::size_t count) const {
    const std::optional<std::string> word = foldLatinWord(latin);
    if (!word || count == 0 || word->size() > kLongestWord)
        return {};
    const std::string& w = *word;
    const int rows = m_heads.rowCount();
    const std::string_view ranks =
        m_ranks.size() == static_cast<std::size_t>(rows) ? m_ranks : std::string_view();

    // Partial readings: `at` letters of the word read as `key` (the sort key of
    // the Armenian so far), which some headwords in `range` begin with.
    struct State {
        std::size_t at;
        std::string key;
        Range range;
        int cost;
    };
    std::vector<State> states;
    std::vector<std::vector<std::size_t>> byCost(kMostCost + 1);
    std::unordered_map<std::string, int> seen; // at + key -> least cost
    states.push_back({0, {}, {1, rows + 1}, 0});
    byCost[0].push_back(0);

    struct Found {
        int row, cost, weight;
    };
    std::vector<Found> found;
    const auto& all = spellings();
    for (int cost = 0; cost <= kMostCost; ++cost) {
        while (!byCost[static_cast<std::size_t>(cost)].empty()) {
            const std::size_t index = byCost[static_cast<std::size_t>(cost)].back();
            byCost[static_cast<std::size_t>(cost)].pop_back();
            const State s = states[index];
            if (s.at == w.size()) {
                const int row = s.range.lo;
                if (row < s.range.hi && armSortKey(m_heads.row(row)).size() == s.key.size()) {
                    const int rank =
                        ranks.empty() ? kUnrankedWord : static_cast<unsigned char>(ranks[row - 1]);
                    found.push_back({row, s.cost, s.cost * kStepWeight + rank});
                }
                continue;
            }
            const bool start = s.at == 0 || w[s.at - 1] == ' ' || w[s.at - 1] == '-';
            for (const ArmSpelling& sp : all) {
                if (w.compare(s.at, sp.latin.size(), sp.latin) != 0)
                    continue;
                if ((sp.where == kWordStart && !start) || (sp.where == kInside && start))
                    continue;
                int next = s.cost + sp.cost;
                if (sp.latin.size() == 1 && s.at + 1 < w.size() &&
                    pairedLetters(w[s.at], w[s.at + 1]))
                    ++next;
                if (next > kMostCost || states.size() >= kMostStates)
                    continue;
                std::string key = s.key + sp.key;
                const std::size_t at = s.at + sp.latin.size();
                std::string seenKey = key;
                seenKey.push_back(static_cast<char>(at & 0xFF));
                seenKey.push_back(static_cast<char>(at >> 8));
                const auto [it, fresh] = seen.try_emplace(std::move(seenKey), next);
                if (!fresh) {
                    if (it->second <= next)
                        continue;
                    it->second = next;
                }
                const Range range = sp.key.empty() ? s.range : narrow(s.range, key);
                if (range.lo >= range.hi)
                    continue;
                states.push_back({at, std::move(key), range, next});
                byCost[static_cast<std::size_t>(next)].push_back(states.size() - 1);
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.weight != b.weight)
            return a.weight < b.weight;
        return a.cost != b.cost ? a.cost < b.cost : a.row < b.row;
    });
    std::vector<LatinReading> out;
    for (const Found& f : found) {
        if (out.size() == count)
            break;
        if (std::none_of(out.begin(), out.end(),
                         [&](const LatinReading& r) { return r.row == f.row; }))
            out.push_back({f.row, f.cost});
    }
    return out;
}

} // namespace quorvane
