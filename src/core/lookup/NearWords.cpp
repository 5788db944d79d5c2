#include "NearWords.h"

#include "core/armenian/Arm_Case.h"
#include "core/armenian/ArmenianKeyboard.h"
#include "core/data/WordRanks.h"
#include "core/data/WordStore.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr int kFar = NearWords::kMaxDistance + 1;
// No headword is anywhere near this long; a longer word has no near ones.
constexpr std::size_t kLongestWord = 200;
// Rows of one length share an index bucket up to here; longer ones the last.
constexpr std::size_t kLengthBuckets = kLongestWord + NearWords::kMaxDistance + 1;

struct FoldTable {
    std::array<unsigned char, 256> latin{}, both{};
    // The bit of a folded byte in a set of letters: a-z its low six bits, the
    // 38 Armenian letters 0-37 in alphabetical order (ւ standing for ու).
    std::array<unsigned char, 256> bit{};
    constexpr FoldTable() {
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<unsigned char>(b);
            latin[b] = (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c | 0x20) : c;
            both[b] = armLowerByte(latin[b]);
            bit[b] = (b >= 0xB3 && b <= 0xFD && (b & 1))
                         ? static_cast<unsigned char>((b - 0xB3) / 2)
                         : static_cast<unsigned char>(b & 63);
        }
    }
};
constexpr FoldTable kFold;

std::uint64_t letterSet(std::string_view s, const std::array<unsigned char, 256>& fold) {
    std::uint64_t set = 0;
    for (const char c : s)
        set |= std::uint64_t{1} << kFold.bit[fold[static_cast<unsigned char>(c)]];
    return set;
}

// The set in 32 bits for the index, two bits in one: a-z stay apart, six
// Armenian letters share a bit, and the test stays true of every near word.
std::uint32_t halfSet(std::uint64_t set) { return static_cast<std::uint32_t>(set | set >> 32); }

// Edits from `a` (folded) to `b` (folded through `fold`), letters swapped
// next to each other counting as one edit; kFar once it is past kMaxDistance.
// Only the cells within kMaxDistance of the diagonal can stay under it.
int boundedDistance(std::string_view a, std::string_view b,
                    const std::array<unsigned char, 256>& fold) {
    constexpr int k = NearWords::kMaxDistance;
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > k)
        return kFar;
    if (m >= 255)
        return kFar; // no headword is anywhere near this long
    std::array<int, 258> rows[3];
    int* before = rows[0].data(); // row i - 2
    int* prev = rows[1].data();
    int* cur = rows[2].data();
    for (int j = 0; j <= m; ++j)
        prev[j] = j;
    prev[m + 1] = kFar;
    auto at = [&](int j) { return fold[static_cast<unsigned char>(b[j])]; };
    for (int i = 1; i <= n; ++i) {
        const int lo = std::max(1, i - k), hi = std::min(m, i + k);
        cur[lo - 1] = lo == 1 ? i : kFar;
        int best = cur[lo - 1];
        const auto ai = static_cast<unsigned char>(a[i - 1]);
        for (int j = lo; j <= hi; ++j) {
            const unsigned char bj = at(j - 1);
            int v = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (ai != bj ? 1 : 0)});
            if (i > 1 && j > 1 && ai == at(j - 2) && static_cast<unsigned char>(a[i - 2]) == bj)
                v = std::min(v, before[j - 2] + 1);
            cur[j] = v;
            best = std::min(best, v);
        }
        if (hi < m)
            cur[hi + 1] = kFar;
        if (best > k)
            return kFar;
        int* const done = before;
        before = prev;
        prev = cur;
        cur = done;
    }
    return std::min(prev[m], kFar);
}

// Where a letter sits on the keyboard, in tenths of a key width; rows are
// staggered. Whole numbers: the program needs no maths library for it.
struct KeyPlace {
    int x = 0, y = 0;
    bool known = false;
};

struct KeyPlaces {
    std::array<KeyPlace, 256> at{};
    KeyPlaces() {
        // The English typewriter rows.
        const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        const int shift[] = {0, 3, 8};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; rows[r][c]; ++c)
                at[static_cast<unsigned char>(rows[r][c])] = {shift[r] + 10 * c, 10 * r, true};
        // The program's own Armenian keyboard: keys 0-5 and 29-35 make its first
        // row, 6-17 the second, 18-28 the third, 36-38 the fourth.
        auto put = [&](int index, int row, int col) {
            const std::string text = keyText(index);
            if (!text.empty())
                at[static_cast<unsigned char>(text[0])] = {5 * row + 10 * col, 10 * row, true};
        };
        for (int i = 0; i <= 5; ++i)
            put(i, 0, i);
        for (int i = 29; i <= 35; ++i)
            put(i, 0, i - 23);
        for (int i = 6; i <= 17; ++i)
            put(i, 1, i - 6);
        for (int i = 18; i <= 28; ++i)
            put(i, 2, i - 18);
        for (int i = 36; i <= 38; ++i)
            put(i, 3, i - 36);
    }
    // Tenths of a key width between two letters, at most 99; 60 for a letter
    // off the keyboard.
    int apart(unsigned char a, unsigned char b) const {
        const KeyPlace &p = at[a], &q = at[b];
        if (!p.known || !q.known)
            return 60;
        const int square = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
        int root = 0;
        while (root < 99 && (root + 1) * (root + 1) <= square)
            ++root;
        return root;
    }
};

// How far the keys of the edits lie apart: a letter changed for its neighbour
// on the keyboard, a key pressed twice or one next to its neighbour, are the
// slips of a typing hand. Smaller is likelier; only edits of the least count.
int keyboardCost(std::string_view a, std::string_view b,
                 const std::array<unsigned char, 256>& fold) {
    static const KeyPlaces keys;
    constexpr int kEdit = 1000; // any edit outweighs every key distance of two edits
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    auto A = [&](int i) { return static_cast<unsigned char>(a[i]); };
    auto B = [&](int j) { return fold[static_cast<unsigned char>(b[j])]; };
    // A letter typed in or left out, beside `left` and `right` (0: none).
    auto extra = [&](unsigned char c, int left, int right) {
        int cost = 99;
        for (const int side : {left, right})
            if (side > 0)
                cost =
                    std::min(cost, side == c ? 0 : keys.apart(c, static_cast<unsigned char>(side)));
        return std::min(cost, 99);
    };
    std::vector<int> d(static_cast<std::size_t>((n + 1) * (m + 1)));
    auto D = [&](int i, int j) -> int& { return d[static_cast<std::size_t>(i * (m + 1) + j)]; };
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j) {
            if (i == 0 && j == 0) {
                D(i, j) = 0;
                continue;
            }
            int v = 1 << 28;
            if (i > 0) // a letter of `a` typed too many
                v = std::min(v, D(i - 1, j) + kEdit +
                                    extra(A(i - 1), i > 1 ? A(i - 2) : 0, i < n ? A(i) : 0));
            if (j > 0) // a letter of `b` left out
                v = std::min(v, D(i, j - 1) + kEdit +
                                    extra(B(j - 1), j > 1 ? B(j - 2) : 0, j < m ? B(j) : 0));
            if (i > 0 && j > 0)
                v = std::min(v, D(i - 1, j - 1) +
                                    (A(i - 1) == B(j - 1)
                                         ? 0
                                         : kEdit + std::min(99, keys.apart(A(i - 1), B(j - 1)))));
            if (i > 1 && j > 1 && A(i - 1) == B(j - 2) && A(i - 2) == B(j - 1))
                v = std::min(v, D(i - 2, j - 2) + kEdit + 10);
            D(i, j) = v;
        }
    return D(n, m);
}

// Armenian as the edits count it: ու one letter (ւ stands only in it), և the
// ե and վ it is typed as, the whole in lower case.
void armenianForm(std::string_view word, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < word.size(); ++i) {
        const unsigned char c = kFold.both[static_cast<unsigned char>(word[i])];
        if (c == 0xE1 && i + 1 < word.size() &&
            kFold.both[static_cast<unsigned char>(word[i + 1])] == 0xF5) {
            out.push_back(static_cast<char>(0xF5)); // ու
            ++i;
        } else if (c == 0xA2) {
            out.append("\xBB\xED"); // և
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

std::string armenianForm(std::string_view word) {
    std::string out;
    armenianForm(word, out);
    return out;
}

} // namespace

std::string foldForLookup(Direction dir, std::string_view word) {
    const auto& fold = dir == Direction::ArmenianToEnglish ? kFold.both : kFold.latin;
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
    return out;
}

NearWords::NearWords(Direction dir, const WordStore& heads, std::string_view ranks)
    : m_dir(dir), m_heads(heads), m_ranks(ranks) {}

std::vector<NearWord> NearWords::find(std::string_view word, std::size_t count) {
    if (count == 0 || word.empty() || word.size() > kLongestWord)
        return {};
    const bool armenian = m_dir == Direction::ArmenianToEnglish;
    const auto& fold = armenian ? kFold.both : kFold.latin;
    const std::string query = armenian ? armenianForm(word) : foldForLookup(m_dir, word);
    const std::uint64_t letters = letterSet(query, fold);
    const std::string typed = foldForLookup(m_dir, word);
    const int rows = m_heads.rowCount();
    const std::string_view ranks =
        m_ranks.size() == static_cast<std::size_t>(rows) ? m_ranks : std::string_view();

    struct Found {
        int row, distance, rank, keys;
        std::string text;
    };
    std::vector<Found> found;
    const std::size_t len = query.size();
    // The first query of a run reads every row as it is; the second makes the
    // rows' lengths and letters an index, which a run of many pays back, and
    // keeps the Armenian forms (ու is two bytes and one letter, և one byte and
    // two) that the first works out as it goes.
    const bool makeIndex = m_queries < 2 && ++m_queries == 2; // counts no further
    if (armenian && makeIndex) {
        m_forms.clear();
        m_formEnds.assign(1, 0);
        std::string form;
        for (int row = 1; row <= rows; ++row) {
            armenianForm(m_heads.row(row), form);
            m_forms += form;
            m_formEnds.push_back(static_cast<std::uint32_t>(m_forms.size()));
        }
    }
    auto form = [&](int row) {
        if (!armenian)
            return m_heads.row(row);
        const auto b = m_formEnds[static_cast<std::size_t>(row - 1)];
        return std::string_view(m_forms).substr(b, m_formEnds[static_cast<std::size_t>(row)] - b);
    };
    // The cheap tests first: the length, then the letters a row has and lacks
    // (at most two each way, tested without a bit count the processor may lack).
    static_assert(kMaxDistance == 2);
    auto atMostTwo = [](std::uint64_t bits) {
        bits &= bits - 1;
        bits &= bits - 1;
        return bits == 0;
    };
    auto near = [&](std::uint64_t set) {
        return atMostTwo(letters & ~set) && atMostTwo(set & ~letters);
    };
    const std::uint32_t half = halfSet(letters);
    auto nearHalf = [&](std::uint32_t set) {
        return atMostTwo(half & ~set) && atMostTwo(set & ~half);
    };
    auto consider = [&](int row, std::string_view head) {
        const int d = boundedDistance(query, head, fold);
        if (d > kMaxDistance || (d == 0 && foldForLookup(m_dir, m_heads.row(row)) == typed))
            return;
        const int rank = ranks.empty()
                             ? 0
                             : static_cast<unsigned char>(ranks[static_cast<std::size_t>(row - 1)]);
        found.push_back({row, d, rank, 0, foldForLookup(m_dir, head)});
    };
    if (makeIndex) {
        m_byLength.assign(kLengthBuckets, {});
        std::vector<std::size_t> sizes(kLengthBuckets);
        for (int row = 1; row <= rows; ++row)
            ++sizes[std::min(form(row).size(), kLengthBuckets - 1)];
        for (std::size_t l = 0; l < kLengthBuckets; ++l)
            m_byLength[l].reserve(sizes[l]);
        for (int row = 1; row <= rows; ++row) {
            const std::string_view head = form(row);
            m_byLength[std::min(head.size(), kLengthBuckets - 1)].push_back(
                {halfSet(letterSet(head, fold)), row});
        }
        m_indexedRows = rows;
    }
    if (m_queries >= 2 && m_indexedRows == rows) {
        for (std::size_t l = len > kMaxDistance ? len - kMaxDistance : 0;
             l <= len + kMaxDistance && l < kLengthBuckets; ++l)
            for (const auto& [set, row] : m_byLength[l])
                if (nearHalf(set))
                    consider(row, form(row));
    } else {
        std::string buffer;
        for (int row = 1; row <= rows; ++row) {
            std::string_view head = m_heads.row(row);
            if (armenian) {
                if (2 * (head.size() + kMaxDistance) < len ||
                    head.size() > 2 * (len + kMaxDistance))
                    continue; // no form is half its bytes, nor twice
                armenianForm(head, buffer);
                head = buffer;
            }
            if (head.size() + kMaxDistance >= len && head.size() <= len + kMaxDistance &&
                near(letterSet(head, fold)))
                consider(row, head);
        }
    }
    // Fewer edits, then the more common word; the keyboard only parts words
    // equal in both, so its cost is worked out for those groups alone.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.rank != b.rank ? a.rank < b.rank : a.row < b.row;
    });
    std::vector<NearWord> out;
    std::vector<const std::string*> texts;
    for (auto group = found.begin(); group != found.end() && out.size() < count;) {
        const auto end = std::find_if(group, found.end(), [&](const Found& f) {
            return f.distance != group->distance || f.rank != group->rank;
        });
        if (end - group > 1) {
            for (auto f = group; f != end; ++f)
                f->keys = keyboardCost(query, f->text, kFold.latin);
            std::stable_sort(group, end,
                             [](const Found& a, const Found& b) { return a.keys < b.keys; });
        }
        for (auto f = group; f != end && out.size() < count; ++f) {
            if (std::any_of(texts.begin(), texts.end(),
                            [&](const std::string* t) { return *t == f->text; }))
                continue;
            texts.push_back(&f->text);
            out.push_back({f->row, f->distance});
        }
        group = end;
    }
    return out;
}

int unambiguousNearest(const std::vector<NearWord>& near) {
    if (near.empty())
        return 0;
    if (near.size() > 1 && near[1].distance == near[0].distance)
        return 0;
    return near[0].row;
}

} // namespace quorvane
