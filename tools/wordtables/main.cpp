// Builds the four word tables and their start-row source from the word base.
//
//   quorvane-wordtables --en-hy DIR --hy-en DIR --ranks FILE --out DIR --start-rows FILE
//
// Source lines are UTF-8 "headword<TAB>meaning,meaning". Any bad line fails the
// build with file:line and what to fix; nothing is dropped silently.
#include "armenian/ArmOrder.h"
#include "armenian/ArmScii.h"
#include "armenian/Arm_Case.h"
#include "lookup/StartRows.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using namespace quorvane;

namespace {

constexpr int kRowCap = 18000;
constexpr std::size_t kMaxDerivedMeanings = 8;
// Armenian headwords kept at most, under the loader's cap of 18000 rows.
constexpr std::size_t kArmenianTarget = 17500;

struct Entry {
    std::string head;                  // ArmSCII-8 (ASCII for English)
    std::vector<std::string> meanings; // ArmSCII-8
    std::string where;                 // file:line
};

std::vector<std::string> g_errors;

void error(const std::string& where, const std::string& what) {
    g_errors.push_back(where + ": " + what);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (const char ch : s) {
        if (ch == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    out.push_back(cur);
    return out;
}

bool isCyrillicOrLatinUtf8(std::string_view s, std::size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (isAsciiLetter(c))
        return true;
    if ((c == 0xD0 || c == 0xD1 || c == 0xD2 || c == 0xD3) && at + 1 < s.size())
        return true; // U+0400..U+04FF
    return false;
}

// A word that mixes Armenian letters with Latin or Cyrillic ones (look-alikes).
bool mixesScripts(std::string_view utf8, std::string& word) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t j = i;
        bool arm = false, other = false;
        while (j < utf8.size()) {
            const auto c = static_cast<unsigned char>(utf8[j]);
            const bool armLead = (c == 0xD4 || c == 0xD5 || c == 0xD6);
            if (armLead) {
                arm = true;
                j += 2;
            } else if (isCyrillicOrLatinUtf8(utf8, j)) {
                other = true;
                j += c < 0x80 ? 1 : 2;
            } else {
                break;
            }
        }
        if (arm && other) {
            word = std::string(utf8.substr(i, j - i));
            return true;
        }
        i = (j == i) ? i + 1 : j;
    }
    return false;
}

// Converts one UTF-8 field to ArmSCII-8, reporting what cannot be held.
bool toArm(const std::string& utf8, const std::string& where, const char* what,
           std::string& out) {
    std::size_t bad = 0;
    ArmText t = utf8ToArm(utf8, &bad);
    if (!t.exact) {
        std::size_t len = 1;
        while (bad + len < utf8.size() && (static_cast<unsigned char>(utf8[bad + len]) & 0xC0) == 0x80)
            ++len;
        error(where, std::string(what) + " holds \"" + utf8.substr(bad, len) +
                         "\", which the tables cannot hold (ArmSCII-8): replace it");
        return false;
    }
    for (const char ch : t.bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b <= 0x9F)) {
            error(where, std::string(what) + " holds a control character: remove it");
            return false;
        }
    }
    out = std::move(t.bytes);
    return true;
}

std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads every *.tsv of a folder. `headArmenian` tells which side is Armenian.
std::vector<Entry> readSource(const fs::path& dir, bool headArmenian) {
    std::vector<Entry> out;
    if (!fs::is_directory(dir)) {
        error(dir.string(), "folder not found");
        return out;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".tsv")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            const std::string where = file.string() + ":" + std::to_string(n);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            const auto fields = split(line, '\t');
            if (fields.size() != 2) {
                error(where, fields.size() < 2
                                 ? "no TAB between headword and meanings: write headword<TAB>meaning,meaning"
                                 : "more than one TAB: use exactly one TAB after the headword");
                continue;
            }
            Entry e;
            e.where = where;
            const std::string head = fields[0];
            if (trimBlanks(head).empty()) {
                error(where, "empty headword: write the headword before the TAB");
                continue;
            }
            if (trimBlanks(head) != head) {
                error(where, "blank at the start or end of the headword: remove it");
                continue;
            }
            std::string word;
            const std::string armSide = headArmenian ? head : fields[1];
            if (mixesScripts(armSide, word)) {
                error(where, "the Armenian word \"" + word +
                                 "\" contains Latin or Cyrillic letters: retype them as Armenian letters");
                continue;
            }
            if (!toArm(head, where, "the headword", e.head))
                continue;
            if (!headArmenian) {
                for (const char ch : e.head)
                    if (static_cast<unsigned char>(ch) >= 0x80) {
                        error(where, "the English headword holds a non-ASCII character: write it in ASCII");
                        goto next;
                    }
            }
            {
                const auto parts = split(fields[1], ',');
                bool ok = true;
                for (const auto& p : parts) {
                    if (trimBlanks(p).empty()) {
                        error(where, "empty meaning (a comma at the start or end, or two commas in a row): remove the extra comma or write the meaning");
                        ok = false;
                        break;
                    }
                    if (p.front() == ' ') {
                        error(where, "blank after a comma: write alternatives as meaning,meaning with no blank");
                        ok = false;
                        break;
                    }
                    std::string m;
                    if (!toArm(p, where, "a meaning", m)) {
                        ok = false;
                        break;
                    }
                    if (headArmenian) {
                        for (const char ch : m)
                            if (static_cast<unsigned char>(ch) >= 0x80) {
                                error(where, "the English meaning \"" + p + "\" holds a non-ASCII character: write it in ASCII");
                                ok = false;
                                break;
                            }
                    }
                    e.meanings.push_back(std::move(m));
                }
                if (ok)
                    out.push_back(std::move(e));
            }
        next:;
        }
    }
    return out;
}

std::string join(const std::vector<std::string>& v, char sep) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i)
            out.push_back(sep);
        out += v[i];
    }
    return out;
}

void checkDuplicates(const std::vector<Entry>& entries) {
    std::unordered_map<std::string, std::string> seen;
    for (const auto& e : entries) {
        auto [it, fresh] = seen.emplace(e.head, e.where);
        if (!fresh)
            error(e.where, "duplicate headword \"" + armToUtf8(e.head) + "\" (first at " +
                               it->second + "): merge the two lines");
    }
}

// Armenian headword from one Armenian meaning: context in parentheses dropped;
// only single words or phrases of up to three words of Armenian letters.
std::string derivedHead(const std::string& meaning) {
    std::string s;
    int depth = 0;
    for (const char ch : meaning) {
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            s.push_back(ch);
    }
    std::string out;
    int words = 0;
    bool inWord = false;
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == ' ') {
            inWord = false;
            if (!out.empty() && out.back() != ' ')
                out.push_back(' ');
            continue;
        }
        if (!isArmLetter(b) && ch != '-')
            return {};
        if (!inWord) {
            ++words;
            inWord = true;
        }
        out.push_back(ch);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (words == 0 || words > 3)
        return {};
    return out;
}

bool writeFile(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out)
            return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    return !ec;
}

std::string tableText(const std::vector<std::string>& rows) {
    std::string out;
    for (const auto& r : rows) {
        out += r;
        out += "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    for (const char* need : {"--en-hy", "--hy-en", "--out", "--start-rows"})
        if (!args.count(need)) {
            std::cerr << "usage: quorvane-wordtables --en-hy DIR --hy-en DIR [--ranks FILE] --out DIR --start-rows FILE\n";
            return 2;
        }

    std::vector<Entry> ea = readSource(args["--en-hy"], false);
    std::vector<Entry> hand = readSource(args["--hy-en"], true);
    checkDuplicates(ea);
    checkDuplicates(hand);

    std::unordered_map<std::string, int> rank;
    if (args.count("--ranks")) {
        std::ifstream in(args["--ranks"]);
        std::string w;
        int r = 0;
        while (std::getline(in, w))
            rank.emplace(w, ++r);
    }
    auto rankOf = [&](const std::string& w) {
        auto it = rank.find(w);
        return it == rank.end() ? 1 << 30 : it->second;
    };

    if (ea.size() > static_cast<std::size_t>(kRowCap))
        error(args["--en-hy"], "more than " + std::to_string(kRowCap) +
                                   " English headwords: the program loads at most that many");

    // English -> Armenian, alphabetical.
    std::sort(ea.begin(), ea.end(), [](const Entry& a, const Entry& b) { return a.head < b.head; });

    // Armenian -> English: derived from the meanings, hand-written entries win.
    struct Source { int rank; int alt; std::string english; };
    std::map<std::string, std::vector<Source>> derived;
    for (const auto& e : ea)
        for (std::size_t i = 0; i < e.meanings.size(); ++i) {
            const std::string h = derivedHead(e.meanings[i]);
            if (!h.empty())
                derived[h].push_back({rankOf(e.head), static_cast<int>(i), e.head});
        }
    std::vector<Entry> ae;
    std::set<std::string> handHeads;
    for (const auto& e : hand)
        handHeads.insert(e.head);
    ae = hand;
    // Too many derived headwords for the loader's cap: keep those that come
    // from the most frequent English words, single words before phrases.
    std::vector<std::pair<long, std::string>> byWeight;
    for (const auto& [head, sources] : derived) {
        if (handHeads.count(head))
            continue;
        long best = 1L << 40;
        for (const auto& src : sources)
            best = std::min<long>(best, src.rank);
        const bool phrase = head.find(' ') != std::string::npos;
        byWeight.emplace_back(phrase ? best * 3 : best, head);
    }
    std::sort(byWeight.begin(), byWeight.end());
    const std::size_t room = kArmenianTarget > hand.size() ? kArmenianTarget - hand.size() : 0;
    std::set<std::string> kept;
    for (std::size_t i = 0; i < byWeight.size() && i < room; ++i)
        kept.insert(byWeight[i].second);
    for (auto& [head, sources] : derived) {
        if (!kept.count(head))
            continue;
        std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.alt < b.alt;
        });
        Entry e;
        e.head = head;
        for (const auto& s : sources) {
            if (std::find(e.meanings.begin(), e.meanings.end(), s.english) == e.meanings.end())
                e.meanings.push_back(s.english);
            if (e.meanings.size() == kMaxDerivedMeanings)
                break;
        }
        ae.push_back(std::move(e));
    }
    std::sort(ae.begin(), ae.end(), [](const Entry& a, const Entry& b) { return armLess(a.head, b.head); });
    if (ae.size() > static_cast<std::size_t>(kRowCap))
        error(args["--hy-en"], "more than " + std::to_string(kRowCap) +
                                   " Armenian headwords: the program loads at most that many");

    if (!g_errors.empty()) {
        const std::size_t shown = std::min<std::size_t>(g_errors.size(), 200);
        for (std::size_t i = 0; i < shown; ++i)
            std::cerr << g_errors[i] << "\n";
        if (shown < g_errors.size())
            std::cerr << "... and " << g_errors.size() - shown << " more\n";
        std::cerr << "word base: " << g_errors.size() << " error(s); no tables written\n";
        return 1;
    }

    std::vector<std::string> rows[4];
    for (const auto& e : ea) {
        rows[0].push_back(e.head);
        rows[1].push_back(join(e.meanings, ','));
    }
    for (const auto& e : ae) {
        rows[2].push_back(e.head);
        rows[3].push_back(join(e.meanings, ','));
    }

    // Start rows for exactly these tables.
    const std::string source = startRowsSource(computeStartRows(rows[0], rows[2]));

    const fs::path out = args["--out"];
    const char* names[4] = {"EA/101", "EA/102", "AE/101", "AE/102"};
    for (int i = 0; i < 4; ++i)
        if (!writeFile(out / names[i], tableText(rows[i]))) {
            std::cerr << "cannot write " << (out / names[i]).string() << "\n";
            return 1;
        }
    // Rewrite the source only when it changed, so the build does not recompile needlessly.
    const fs::path startRows = args["--start-rows"];
    std::string old;
    {
        std::ifstream in(startRows, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        old = ss.str();
    }
    if (old != source && !writeFile(startRows, source)) {
        std::cerr << "cannot write " << startRows.string() << "\n";
        return 1;
    }
    std::cout << "word tables: " << rows[0].size() << " English and " << rows[2].size()
              << " Armenian headwords (" << hand.size() << " hand-written)\n";
    return 0;
}
