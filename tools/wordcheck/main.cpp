// Checks the word base and reports on it.
//
//   quorvane-wordcheck --en-hy DIR --hy-en DIR --tables DIR --ranks FILE [--measure DIR]
//                      --hy-dict PREFIX --en-dict PREFIX --allowlist FILE [--names FILE]
//                      [--review DIR] --report FILE [--sample N]
//
// Hard errors (the exit code is 1): what the table generator refuses, classical
// spellings, headwords with a capital letter in either built table, derived
// Armenian entries whose meanings are not English headwords, and forms no
// dictionary prints: case forms and descriptions as Armenian headwords,
// infinitives with the article and lower-case names as meanings, plurals beside
// their singular, repeated meanings, hand-written Armenian entries that leave out
// an English word giving them first (reviewed exceptions in --review), hand-written
// entries held to the same rules. Soft findings go to the report: Armenian words the spell
// dictionary does not know (unless reviewed into the allowlist), English headwords an English word
// list does not know, Armenian headwords that look inflected, archaic English meanings on the
// Armenian side, and headwords of three words or more. Statistics, with the coverage of the
// measuring lists in --measure, go to both.
#include "Findings.h"
#include "WordSource.h"
#include "core/armenian/ArmOrder.h"
#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace quorvane;
using namespace quorvane::wordbase;
using namespace quorvane::wordcheck;

namespace {

std::map<std::string, std::string> g_args;

std::vector<std::string> readLines(const fs::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

// ւ is written only inside ու in the reformed spelling.
bool classicalSpelling(const std::u32string& w) {
    for (std::size_t i = 0; i < w.size(); ++i)
        if ((w[i] == 0x582 || w[i] == 0x552) &&
            (i == 0 || (w[i - 1] != 0x578 && w[i - 1] != 0x548)))
            return true;
    return false;
}

// Words the spell checker does not know; empty set and `ok` false when it cannot run.
std::set<std::string> unknownToHunspell(const std::set<std::string>& words, const std::string& dict,
                                        bool& ok) {
    std::set<std::string> unknown;
    ok = false;
    if (dict.empty())
        return unknown;
    for (const auto& one : split(dict, ',')) // hunspell takes several dictionaries at once
        if (!fs::exists(one + ".dic"))
            return unknown;
    char tmpl[] = "/tmp/quorvane-wordcheck-XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd < 0)
        return unknown;
    {
        std::ofstream out(tmpl);
        for (const auto& w : words)
            out << w << "\n";
    }
    close(fd);
    const std::string cmd = "hunspell -i UTF-8 -d '" + dict + "' -l '" + tmpl + "' 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (fgets(buf, sizeof buf, p)) {
            std::string w(buf);
            while (!w.empty() && (w.back() == '\n' || w.back() == '\r'))
                w.pop_back();
            unknown.insert(w);
        }
        ok = pclose(p) == 0;
    }
    std::remove(tmpl);
    return unknown;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// English words no common entry should give as a meaning: archaic or dialect.
const std::set<std::string> kArchaic = {
    "anon",     "auld",   "betwixt",   "damsel",  "doth",   "dost",      "ere",
    "forsooth", "hap",    "hark",      "hath",    "hither", "methinks",  "morn",
    "morrow",   "naught", "nigh",      "oft",     "olden",  "perchance", "thee",
    "thence",   "thine",  "thither",   "thou",    "thy",    "twain",     "verily",
    "wench",    "whence", "wherefore", "whither", "ye",     "yea"};

std::string lowerAscii(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

std::set<std::string> readSet(const fs::path& file) {
    std::set<std::string> out;
    for (auto& w : readLines(file))
        if (!w.empty() && w[0] != '#')
            out.insert(w);
    return out;
}

int wordCount(const std::string& text) {
    int n = 0;
    bool in = false;
    for (const char ch : text) {
        if (ch == ' ') {
            in = false;
        } else if (!in) {
            in = true;
            ++n;
        }
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2)
        g_args[argv[i]] = argv[i + 1];
    for (const char* need : {"--en-hy", "--hy-en", "--tables", "--ranks", "--report"})
        if (!g_args.count(need)) {
            std::cerr
                << "usage: quorvane-wordcheck --en-hy DIR --hy-en DIR --tables DIR --ranks FILE "
                   "--hy-dict PREFIX --en-dict PREFIX --allowlist FILE [--names FILE] [--review "
                   "DIR] --report FILE [--sample N]\n";
            return 2;
        }

    Errors hard;
    const std::vector<Entry> ea = readSource(g_args["--en-hy"], false, hard);
    const std::vector<Entry> hand = readSource(g_args["--hy-en"], true, hard);
    checkDuplicates(ea, hard);
    checkDuplicates(hand, hard);

    // Classical spellings, and the distinct Armenian words for the spell check.
    std::set<std::string> armenian;
    auto scan = [&](const std::string& text, const std::string& where) {
        for (const auto& w : wordsOf(text, Script::Armenian)) {
            if (classicalSpelling(decode(w)))
                report(hard, where,
                       "classical spelling \"" + w +
                           "\": write ւ only inside ու (-ություն, not -ութիւն)");
            armenian.insert(w);
        }
    };
    for (const auto& e : ea)
        for (const auto& m : e.meaningsUtf8)
            scan(m, e.where);
    for (const auto& e : hand)
        scan(e.headUtf8, e.where);

    // Derived Armenian entries list English headwords as their meanings, names with
    // their capitals (Albanian for albanian).
    const fs::path tables = g_args["--tables"];
    const auto eaHeads = readLines(tables / "EA/101");
    const auto aeHeads = readLines(tables / "AE/101");
    const auto aeMeans = readLines(tables / "AE/102");
    const std::set<std::string> english(eaHeads.begin(), eaHeads.end());
    std::set<std::string> handHeads;
    for (const auto& e : hand)
        handHeads.insert(e.head);
    if (aeHeads.size() != aeMeans.size())
        report(hard, (tables / "AE").string(), "headword and meaning tables differ in length");
    for (std::size_t i = 0; i < aeHeads.size() && i < aeMeans.size(); ++i) {
        if (handHeads.count(aeHeads[i]))
            continue;
        for (const auto& m : split(aeMeans[i], ','))
            if (!english.count(lowerAscii(m)))
                report(hard, "AE/102:" + std::to_string(i + 1),
                       "meaning \"" + m + "\" of the derived headword \"" + armToUtf8(aeHeads[i]) +
                           "\" is not an English headword");
    }

    // A capital makes a headword unfindable: the lookup folds what is typed to lower case.
    for (std::size_t i = 0; i < eaHeads.size(); ++i)
        if (std::any_of(eaHeads[i].begin(), eaHeads[i].end(),
                        [](char c) { return c >= 'A' && c <= 'Z'; }))
            report(hard, "EA/101:" + std::to_string(i + 1),
                   "capital letter in the headword \"" + eaHeads[i] + "\"");
    for (std::size_t i = 0; i < aeHeads.size(); ++i)
        if (armLowerCase(aeHeads[i]) != aeHeads[i])
            report(hard, "AE/101:" + std::to_string(i + 1),
                   "capital letter in the headword \"" + armToUtf8(aeHeads[i]) + "\"");

    // Soft: headwords that are not in dictionary form, archaic meanings, long headwords.
    std::set<std::string> aeUtf8;
    for (const auto& h : aeHeads)
        aeUtf8.insert(armToUtf8(h));
    // Reviewed exceptions: words that only look inflected, two-word headwords that are
    // fixed phrases though they look like descriptions, plural-only English headwords,
    // English headwords whose usual Armenian is an infinitive with the article.
    const fs::path review = g_args.count("--review") ? fs::path(g_args["--review"]) : fs::path();
    const std::set<std::string> formsOk = readSet(review / "inflected-ok.txt");
    const std::set<std::string> phrasesOk = readSet(review / "phrases-ok.txt");
    const std::set<std::string> pluralOk = readSet(review / "plural-ok.txt");
    const std::set<std::string> articleOk = readSet(review / "article-ok.txt");
    std::vector<std::string> inflected, archaic, longHeads;
    for (std::size_t i = 0; i < aeHeads.size(); ++i) {
        const std::string h = armToUtf8(aeHeads[i]);
        const std::string kind = handHeads.count(aeHeads[i]) ? "hand-written" : "derived";
        if (wordCount(h) == 1 && !formsOk.count(h)) {
            const std::string why = inflectedForm(h, aeUtf8);
            if (!why.empty())
                inflected.push_back(h + " (" + kind + "): " + why);
        } else if (wordCount(h) >= 3) {
            longHeads.push_back("AE " + h);
        }
        if (i < aeMeans.size())
            for (const auto& w : wordsOf(aeMeans[i], Script::Latin))
                if (kArchaic.count(lowerAscii(w))) {
                    archaic.push_back(h + " (" + kind + "): \"" + w + "\" in " + aeMeans[i]);
                    break;
                }
    }
    for (const auto& h : eaHeads)
        if (wordCount(h) >= 3)
            longHeads.push_back("EA " + h);

    // Forms no dictionary prints, each a hard error so that none comes back.
    struct Finding {
        const char* title;
        std::vector<std::string> lines;
    };
    Finding caseForms{"Armenian headwords in a case form (give the adjective, or keep the form as "
                      "a meaning only)",
                      {}};
    Finding descriptions{"Two-word Armenian headwords that are descriptions (add them to "
                         "hy-en/drop.txt, or to review/phrases-ok.txt if a fixed phrase)",
                         {}};
    Finding articles{"Infinitives with the article as meanings (give the noun)", {}};
    Finding lowerNames{"Names in lower case in English meanings (list the display spelling in "
                       "names-en.txt, or write the capital)",
                       {}};
    Finding plurals{"English plural headwords beside their singular with only plural meanings "
                    "(drop them, or add them to review/plural-ok.txt if plural-only)",
                    {}};
    Finding repeats{"Meanings repeated inside one entry", {}};
    Finding leftOut{"Hand-written Armenian entries that leave out an English headword giving them "
                    "as its first meaning (add it, or list the pair in review/hand-missing-ok.txt)",
                    {}};
    for (std::size_t i = 0; i < aeHeads.size(); ++i) {
        const std::string h = armToUtf8(aeHeads[i]);
        if (!formsOk.count(h))
            if (const std::string why = caseForm(h, aeUtf8); !why.empty())
                caseForms.lines.push_back(h + ": " + why);
        if (!phrasesOk.count(h))
            if (const std::string why = descriptionForm(h, aeUtf8); !why.empty())
                descriptions.lines.push_back(
                    h + " (" + (i < aeMeans.size() ? aeMeans[i] : "") + ")" +
                    (handHeads.count(aeHeads[i]) ? " (hand-written)" : "") + ": " + why);
    }
    // The hand-written entries, by the same rules as the English side and the derived
    // entries: no headword an infinitive with the article, no plural beside its singular.
    for (const auto& e : hand) {
        if (!articleOk.count(e.headUtf8))
            if (const std::string w = infinitiveWithArticle(e.headUtf8); !w.empty())
                articles.lines.push_back(e.where + ": hand-written headword " + e.headUtf8);
        if (!pluralOk.count(e.headUtf8) && !formsOk.count(e.headUtf8))
            if (const std::string one = armenianPluralOf(e.headUtf8, aeUtf8); !one.empty())
                plurals.lines.push_back(e.where + ": hand-written " + e.headUtf8 + " beside " +
                                        one);
    }
    // A hand-written entry keeps the English words that give it as their first meaning
    // (անձրևանոց with umbrella): the derived entry it replaces would have led with them.
    {
        std::set<std::string> missingOk;
        for (const auto& line : readSet(review / "hand-missing-ok.txt"))
            missingOk.insert(line);
        std::map<std::string, const Entry*> handByHead;
        for (const auto& e : hand)
            handByHead[e.head] = &e;
        // Only everyday words: a ranked English word whose first meaning has no style label.
        std::set<std::string> ranked;
        for (const auto& w : readLines(g_args["--ranks"]))
            ranked.insert(w);
        for (const auto& e : ea) {
            if (e.meanings.empty() || !ranked.count(e.headUtf8) ||
                e.meaningsUtf8[0].find('(') != std::string::npos)
                continue;
            const auto it = handByHead.find(ArmLowerCase(bareMeaning(e.meanings[0])));
            if (it == handByHead.end())
                continue;
            const Entry& h = *it->second;
            const bool listed = std::any_of(
                h.meaningsUtf8.begin(), h.meaningsUtf8.end(),
                [&](const std::string& m) { return lowerAscii(bareMeaning(m)) == e.headUtf8; });
            if (!listed && !missingOk.count(h.headUtf8 + '\t' + e.headUtf8))
                leftOut.lines.push_back(h.where + ": " + h.headUtf8 + " leaves out " + e.headUtf8);
        }
    }
    for (const auto& e : ea) {
        if (!articleOk.count(e.headUtf8))
            for (const auto& m : e.meaningsUtf8)
                if (const std::string w = infinitiveWithArticle(m); !w.empty())
                    articles.lines.push_back(e.where + ": " + e.headUtf8 + " -> " + m);
        if (!pluralOk.count(e.headUtf8))
            if (const std::string one = pluralBesideSingular(e.headUtf8, e.meaningsUtf8, english);
                !one.empty())
                plurals.lines.push_back(e.where + ": " + e.headUtf8 + " beside " + one);
    }
    // Only on the English side: a hand-written English gloss beside the bare word names
    // a sense of its own (mouse (computer),mouse).
    for (const auto& e : ea)
        if (const std::string m = repeatedMeaning(e.meaningsUtf8); !m.empty())
            repeats.lines.push_back(e.where + ": " + e.headUtf8 + " repeats \"" + m + "\"");

    // Names: the listed display spellings, and the words the English word list knows
    // only with a capital (albanian is unknown, Albanian known).
    DisplayNames display;
    if (g_args.count("--names")) {
        display.read(g_args["--names"], hard);
        for (const auto& n : display.listed())
            if (!english.count(lowerAscii(n.shown)))
                report(hard, n.where,
                       "\"" + n.shown + "\" is no English headword: remove the line");
    }
    std::set<std::string> names, meaningWords;
    for (const auto& n : display.listed())
        if (n.always && n.shown.find(' ') == std::string::npos)
            names.insert(lowerAscii(n.shown));
    for (const auto& line : aeMeans)
        for (const auto& w : wordsOf(line, Script::Latin))
            if (w[0] >= 'a' && w[0] <= 'z') {
                meaningWords.insert(w);
                meaningWords.insert(static_cast<char>(w[0] - 'a' + 'A') + w.substr(1));
            }
    bool namesOk = false;
    const std::set<std::string> unknownMeaningWords =
        unknownToHunspell(meaningWords, g_args["--en-dict"], namesOk);
    for (const auto& w : meaningWords)
        if (w[0] >= 'a' && w[0] <= 'z' && unknownMeaningWords.count(w) &&
            !unknownMeaningWords.count(static_cast<char>(w[0] - 'a' + 'A') + w.substr(1)))
            names.insert(w);
    for (const auto& n : readSet(review / "lowercase-ok.txt"))
        names.erase(n);
    for (std::size_t i = 0; i < aeHeads.size() && i < aeMeans.size(); ++i)
        for (const auto& w : lowerCaseNames(aeMeans[i], names))
            lowerNames.lines.push_back(armToUtf8(aeHeads[i]) + ": \"" + w + "\" in " + aeMeans[i]);

    const Finding* findings[] = {&caseForms, &descriptions, &articles, &lowerNames,
                                 &plurals,   &repeats,      &leftOut};
    std::size_t classErrors = 0;
    for (const Finding* f : findings)
        classErrors += f->lines.size();

    // Soft: spell checks.
    std::set<std::string> allow;
    if (g_args.count("--allowlist"))
        for (auto& w : readLines(g_args["--allowlist"]))
            if (!w.empty() && w[0] != '#')
                allow.insert(w);
    std::set<std::string> forHunspell; // the dictionary writes և as եւ
    std::map<std::string, std::string> back;
    // Names are headwords in lower case: a word is known in either form.
    auto capitalised = [](const std::string& w) {
        std::u32string u = decode(w);
        if (!u.empty() && u[0] >= 0x561 && u[0] <= 0x586)
            u[0] -= 0x30;
        return encode(u);
    };
    for (const auto& w : armenian) {
        const std::string h = replaceAll(w, "\xD6\x87", "\xD5\xA5\xD6\x82");
        forHunspell.insert(h);
        forHunspell.insert(capitalised(h));
        back[h] = w;
    }
    bool hyOk = false, enOk = false;
    std::set<std::string> hyUnknown;
    const std::set<std::string> hyUnknownForms =
        unknownToHunspell(forHunspell, g_args["--hy-dict"], hyOk);
    for (const auto& w : hyUnknownForms) {
        if (!back.count(w) || hyUnknownForms.count(capitalised(w)) == 0)
            continue;
        const std::string& orig = back[w];
        if (!allow.count(orig) && !allow.count(capitalised(orig)))
            hyUnknown.insert(orig);
    }
    std::set<std::string> englishWords;
    for (const auto& e : ea)
        for (const auto& part : split(replaceAll(e.headUtf8, "-", " "), ' '))
            if (!part.empty())
                englishWords.insert(part);
    // Proper nouns are headwords in lower case: a word counts as known in either form.
    std::set<std::string> withCapitals = englishWords;
    for (const auto& w : englishWords)
        if (!w.empty() && w[0] >= 'a' && w[0] <= 'z')
            withCapitals.insert(static_cast<char>(w[0] - 32) + w.substr(1));
    const std::set<std::string> unknownForms =
        unknownToHunspell(withCapitals, g_args["--en-dict"], enOk);
    std::set<std::string> enUnknown;
    for (const auto& w : englishWords) {
        const std::string cap = (!w.empty() && w[0] >= 'a' && w[0] <= 'z')
                                    ? static_cast<char>(w[0] - 32) + w.substr(1)
                                    : w;
        if (unknownForms.count(w) && unknownForms.count(cap))
            enUnknown.insert(w);
    }

    // Statistics.
    std::ostringstream stats;
    std::map<char, int> eaLetters;
    for (const auto& h : eaHeads)
        if (!h.empty())
            ++eaLetters[h[0]];
    std::map<std::string, int> aeLetters; // by initial letter, in alphabetical order
    std::vector<std::string> aeOrder;
    for (const auto& h : aeHeads) {
        const int init = armInitial(h);
        const std::string letter = init == kInitialOu ? std::string("\xE1\xF5")
                                   : init             ? std::string(1, static_cast<char>(init))
                                                      : std::string("?");
        if (!aeLetters.count(letter))
            aeOrder.push_back(letter);
        ++aeLetters[letter];
    }
    std::map<int, int> perEntry;
    double total = 0;
    for (const auto& e : ea) {
        ++perEntry[static_cast<int>(e.meanings.size())];
        total += static_cast<double>(e.meanings.size());
    }
    const auto ranks = readLines(g_args["--ranks"]);
    auto coverage = [&](std::size_t top) {
        std::size_t n = std::min(top, ranks.size()), have = 0;
        for (std::size_t i = 0; i < n; ++i)
            have += english.count(ranks[i]);
        return n ? 100.0 * static_cast<double>(have) / static_cast<double>(n) : 0.0;
    };
    stats << "English headwords: " << eaHeads.size() << "\nArmenian headwords: " << aeHeads.size()
          << " (" << hand.size() << " hand-written)\n";
    stats << "English headwords per letter:";
    for (const auto& [l, n] : eaLetters)
        stats << " " << l << ":" << n;
    stats << "\nArmenian headwords per letter:";
    for (const auto& l : aeOrder)
        stats << " " << armToUtf8(l) << ":" << aeLetters[l];
    stats << "\nArmenian meanings per English headword: mean "
          << (ea.empty() ? 0 : total / static_cast<double>(ea.size())) << "; by count";
    for (const auto& [k, n] : perEntry)
        stats << " " << k << ":" << n;
    char cov[160];
    std::snprintf(
        cov, sizeof cov,
        "\nMost frequent spoken English lemmas present: top 3000 %.1f%%, top 10000 %.1f%%\n",
        coverage(3000), coverage(10000));
    stats << cov;
    // The measuring lists, kept apart from the headword choice.
    std::ostringstream missing;
    if (g_args.count("--measure")) {
        const fs::path dir = g_args["--measure"];
        const std::pair<const char*, std::vector<std::size_t>> lists[] = {
            {"written-en.txt", {3000, 10000}},
            {"tagged-en.txt", {3000, 5000}},
            {"bnc-en.txt", {3000, 10000}},
            {"academic-en.txt", {0}}};
        for (const auto& [name, tops] : lists) {
            const auto list = readLines(dir / name);
            if (list.empty()) {
                stats << name << ": not found\n";
                continue;
            }
            stats << name << ":";
            for (const std::size_t top : tops) {
                const std::size_t n = top ? std::min(top, list.size()) : list.size();
                std::size_t have = 0;
                for (std::size_t i = 0; i < n; ++i)
                    have += english.count(list[i]);
                char one[80];
                std::snprintf(one, sizeof one, " top %zu %.2f%% (%zu missing)", n,
                              100.0 * static_cast<double>(have) / static_cast<double>(n), n - have);
                stats << one;
            }
            stats << "\n";
            missing << "\n# Not headwords, from " << name << " (most frequent first)\n";
            for (const auto& w : list)
                if (!w.empty() && !english.count(w))
                    missing << w << "\n";
        }
    }
    stats << "Case forms as Armenian headwords: " << caseForms.lines.size()
          << "; description headwords: " << descriptions.lines.size()
          << "; infinitives with the article as meanings: " << articles.lines.size()
          << "; lower-case names in English meanings: " << lowerNames.lines.size()
          << (namesOk ? "" : " [English word list not run]")
          << "; plural headwords beside their singular: " << plurals.lines.size()
          << "; repeated meanings: " << repeats.lines.size()
          << "; hand-written entries leaving out a first-meaning headword: " << leftOut.lines.size()
          << "\n";
    stats << "Armenian headwords that look inflected: " << inflected.size()
          << "; archaic English meanings: " << archaic.size()
          << "; headwords of three words or more: " << longHeads.size() << "\n";
    char hy[200];
    std::snprintf(hy, sizeof hy,
                  "Distinct Armenian words: %zu; unknown to the spell dictionary and not allowed: "
                  "%zu (%.2f%%)%s\n",
                  armenian.size(), hyUnknown.size(),
                  armenian.empty() ? 0.0
                                   : 100.0 * static_cast<double>(hyUnknown.size()) /
                                         static_cast<double>(armenian.size()),
                  hyOk ? "" : " [spell check not run]");
    stats << hy << "English words unknown to the English word list: " << enUnknown.size()
          << (enOk ? "" : " [spell check not run]") << "\n";

    std::ofstream rep(g_args["--report"], std::ios::binary | std::ios::trunc);
    rep << stats.str() << "\n# Hard errors\n";
    for (const auto& e : hard)
        rep << e << "\n";
    for (const Finding* f : findings) {
        rep << "\n# " << f->title << "\n";
        for (const auto& l : f->lines)
            rep << l << "\n";
    }
    rep << "\n# Armenian words unknown to the spell dictionary (correct them or add them to the "
           "allowlist)\n";
    for (const auto& w : hyUnknown)
        rep << w << "\n";
    rep << "\n# English headword words unknown to the English word list\n";
    for (const auto& w : enUnknown)
        rep << w << "\n";
    rep << "\n# Armenian headwords that look inflected (write the dictionary form, or keep a word "
           "that only looks so)\n";
    for (const auto& w : inflected)
        rep << w << "\n";
    rep << "\n# Archaic or dialect English meanings on the Armenian side (give the everyday "
           "word)\n";
    for (const auto& w : archaic)
        rep << w << "\n";
    rep << "\n# Headwords of three words or more (nobody types an explanation)\n";
    for (const auto& w : longHeads)
        rep << w << "\n";
    rep << missing.str();

    if (g_args.count("--sample")) { // a few random entries per letter, for review
        const int n = std::stoi(g_args["--sample"]);
        std::mt19937 rng(std::random_device{}());
        std::map<char, std::vector<const Entry*>> byLetter;
        for (const auto& e : ea)
            byLetter[e.head[0]].push_back(&e);
        for (auto& [l, list] : byLetter) {
            std::shuffle(list.begin(), list.end(), rng);
            for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i) {
                std::string line = list[i]->headUtf8 + "\t";
                for (std::size_t k = 0; k < list[i]->meaningsUtf8.size(); ++k)
                    line += (k ? "," : "") + list[i]->meaningsUtf8[k];
                std::cout << line << "\n";
            }
        }
    }

    std::cout << stats.str();
    for (const Finding* f : findings)
        for (std::size_t i = 0; i < f->lines.size() && i < 20; ++i)
            std::cerr << f->title << ": " << f->lines[i] << "\n";
    if (!hard.empty() || classErrors) {
        for (std::size_t i = 0; i < hard.size() && i < 100; ++i)
            std::cerr << hard[i] << "\n";
        std::cerr << "word base: " << hard.size() + classErrors
                  << " hard error(s) (report: " << g_args["--report"] << ")\n";
        return 1;
    }
    std::cout << "word base: no hard errors (report: " << g_args["--report"] << ")\n";
    return 0;
}
