// Builds the four word tables and their start-row source from the word base.
//
//   quorvane-wordtables --en-hy DIR --hy-en DIR --ranks FILE [--hy-drop FILE] [--names FILE]
//                       [--rank-overrides FILE] --out DIR --start-rows FILE
//
// Source lines are UTF-8 "headword<TAB>meaning,meaning". Any bad line fails the
// build with file:line and what to fix; nothing is dropped silently.
#include "WordSource.h"
#include "core/armenian/ArmOrder.h"
#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"
#include "core/data/WordTables.h"
#include "core/lookup/StartRows.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using namespace quorvane;
using namespace quorvane::wordbase;

namespace {

constexpr std::size_t kMaxDerivedMeanings = 8;
// How much rarer a source counts that gives the word in place 1, 2, 3... of its entry, in
// tenths: the second place weighs little, so that a word that gives it second still leads a
// much rarer one that gives it first (pinch before nip), while a far-down sense stays back.
constexpr long kPlaceTenths[] = {10, 14, 20, 30, 40};
constexpr int kRare = 1 << 30;
// Armenian headwords kept at most, under the loader's headword cap.
constexpr std::size_t kArmenianTarget = 17500;

std::vector<std::string> g_errors;

void error(const std::string& where, const std::string& what) {
    g_errors.push_back(where + ": " + what);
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

// Armenian headword from one Armenian meaning: context in parentheses dropped;
// only single words or two-word phrases of Armenian letters.
std::string derivedHead(const std::string& meaning) {
    const std::string s = bareMeaning(meaning);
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
    // Longer meanings are explanations nobody types; fixed phrases of three words
    // and more are written by hand.
    if (words == 0 || words > 2)
        return {};
    // An infinitive with the article (գնալը) is a form of the infinitive (գնալ).
    static const std::string withArticle[] = {utf8ToArm("\u0565\u056C\u0568").bytes,
                                              utf8ToArm("\u0561\u056C\u0568").bytes};
    for (const auto& end : withArticle)
        if (out.size() > end.size() && out.compare(out.size() - end.size(), end.size(), end) == 0)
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

// A meaning with a style label (colloquial, slang, vulgar, archaic, poetic, figurative,
// British...) is not how the word is said every day: its source counts as rare there. The
// label stands alone in parentheses or last after a gloss (աղբ (անպետք բան; գռեհ.)).
bool styleLabelled(const std::string& meaningUtf8) {
    static const char* const labels[] = {"խոսակց.", "ժարգ.",     "գռեհ.", "հնց.",  "բանաստ.",
                                         "մանկ.",   "արհամարհ.", "բրիտ.", "փոխաբ."};
    for (const char* l : labels)
        for (const char* before : {"(", "; "})
            if (meaningUtf8.find(before + std::string(l) + ")") != std::string::npos)
                return true;
    return false;
}

// Reviewed ranks that replace the spoken count of a word whose count comes from a name or
// a stock phrase (Marge, "enhance"): "word<TAB>rank", or "word<TAB>-" for rare.
void readRankOverrides(const fs::path& file, std::unordered_map<std::string, int>& rank) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error(file.string(), "file not found");
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = split(line, '\t');
        const std::string where = file.string() + ":" + std::to_string(number);
        int r = 0;
        if (fields.size() == 2 && fields[1] == "-") {
            r = kRare;
        } else if (fields.size() == 2 && !fields[1].empty() &&
                   fields[1].find_first_not_of("0123456789") == std::string::npos &&
                   fields[1].size() < 9) {
            r = std::stoi(fields[1]);
        }
        if (r <= 0 || fields[0].empty()) {
            error(where, "write a word, a TAB and the rank it counts at (or - for rare)");
            continue;
        }
        rank[fields[0]] = r;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    for (const char* need : {"--en-hy", "--hy-en", "--out", "--start-rows"})
        if (!args.count(need)) {
            std::cerr << "usage: quorvane-wordtables --en-hy DIR --hy-en DIR [--ranks FILE] "
                         "[--hy-drop FILE] [--names FILE] [--rank-overrides FILE] --out DIR "
                         "--start-rows FILE\n";
            return 2;
        }

    std::vector<Entry> ea = readSource(args["--en-hy"], false, g_errors);
    std::vector<Entry> hand = readSource(args["--hy-en"], true, g_errors);
    checkDuplicates(ea, g_errors);
    checkDuplicates(hand, g_errors);

    std::unordered_map<std::string, int> rank;
    if (args.count("--ranks")) {
        std::ifstream in(args["--ranks"]);
        std::string w;
        int r = 0;
        while (std::getline(in, w))
            rank.emplace(w, ++r);
    }
    if (args.count("--rank-overrides"))
        readRankOverrides(args["--rank-overrides"], rank);
    auto rankOf = [&](const std::string& w) {
        auto it = rank.find(w);
        return it == rank.end() ? kRare : it->second;
    };

    if (ea.size() > static_cast<std::size_t>(kHeadwordRowCap))
        error(args["--en-hy"], "more than " + std::to_string(kHeadwordRowCap) +
                                   " English headwords: the program loads at most that many");

    // English -> Armenian, alphabetical.
    std::sort(ea.begin(), ea.end(), [](const Entry& a, const Entry& b) { return a.head < b.head; });

    // Armenian -> English: derived from the meanings, hand-written entries win.
    struct Source {
        int rank;
        int alt;
        std::string english;
        bool labelled; // its meaning carries a style label
    };
    DisplayNames display;
    if (args.count("--names"))
        display.read(args["--names"], g_errors);
    std::map<std::string, std::vector<Source>> derived;
    for (const auto& e : ea)
        for (std::size_t i = 0; i < e.meanings.size(); ++i) {
            // A name is a meaning with a capital; its headword is typed in lower case.
            const std::string h = armLowerCase(derivedHead(e.meanings[i]));
            if (!h.empty())
                derived[h].push_back({styleLabelled(e.meaningsUtf8[i]) ? kRare : rankOf(e.head),
                                      static_cast<int>(i), display.display(e.head, e.meanings[i]),
                                      styleLabelled(e.meaningsUtf8[i])});
        }
    std::vector<Entry> ae;
    std::set<std::string> handHeads;
    for (const auto& e : hand)
        handHeads.insert(e.head);
    // Meanings that are no words of their own (letter names, suffixes) are not headwords.
    if (args.count("--hy-drop")) {
        std::ifstream in(args["--hy-drop"], std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::string arm;
            if (!line.empty() && line[0] != '#' &&
                toArm(line, args["--hy-drop"], "a dropped headword", arm, g_errors))
                derived.erase(arm);
        }
    }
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
        // The English words it translates first lead, so that a word that is only
        // some entry's second choice does not show that secondary sense first; an
        // everyday word still goes before a rare one (farm before grange).
        auto weight = [](const Source& s) {
            constexpr int places = std::size(kPlaceTenths);
            return static_cast<long>(s.rank) * kPlaceTenths[std::min(s.alt, places - 1)];
        };
        std::stable_sort(sources.begin(), sources.end(), [&](const Source& a, const Source& b) {
            if (weight(a) != weight(b))
                return weight(a) < weight(b);
            if (a.labelled != b.labelled)
                return b.labelled;
            return a.alt != b.alt ? a.alt < b.alt : a.rank < b.rank;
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
    std::sort(ae.begin(), ae.end(),
              [](const Entry& a, const Entry& b) { return armLess(a.head, b.head); });
    if (ae.size() > static_cast<std::size_t>(kHeadwordRowCap))
        error(args["--hy-en"], "more than " + std::to_string(kHeadwordRowCap) +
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
