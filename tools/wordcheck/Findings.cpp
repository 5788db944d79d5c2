/*
 * Provides the text helpers and the entry checks of the word checker. UTF-8 is decoded to code
 * points only where letters are counted or classed, while suffix and prefix tests compare raw
 * UTF-8 bytes. Most form checks strip or swap an ending and look the result up in a set of
 * headwords, returning a reason or the matched headword, or an empty string when nothing matches.
 * The functions share no mutable state, so they can be called in any order.
 */
#include "Findings.h"

#include "WordSource.h"
#include "core/armenian/ArmScii.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace quorvane::wordcheck {

using wordbase::bareMeaning;

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte sets how many continuation bytes follow: below 0x80 none, below 0xE0 one,
        // below 0xF0 two, otherwise three. For example, ա is D5 A1: n is 1, and cp becomes (0x15
        // << 6) | 0x21 = 0x561.
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut short at the end of the input keeps the bits read so far; i then steps
        // past the end and the loop stops.
        for (int k = 1; k <= n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (const char32_t cp : s)
        appendUtf8(out, cp);
    return out;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    // compare clamps the length to s, so a prefix longer than s compares unequal and gives false.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Counts code points, not bytes: each Armenian letter takes two bytes, so ել is four bytes but two
// letters.
std::size_t letters(const std::string& utf8) { return decode(utf8).size(); }

namespace {

bool isArmenianLetter(char32_t cp) {
    // Capitals run from U+0531 to U+0556 and small letters from U+0561 to U+0587, the last being
    // the ligature և.
    return (cp >= 0x531 && cp <= 0x556) || (cp >= 0x561 && cp <= 0x587);
}

bool isLatinLetter(char32_t cp) { return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'); }

// The emphasis, exclamation and question marks stand inside a word (իսկապե՞ս).
bool isWordMark(char32_t cp) { return cp == 0x55B || cp == 0x55C || cp == 0x55E; }

// The caller must already have checked endsWith(w, suffix); otherwise the size subtraction is
// meaningless.
std::string cut(const std::string& w, const std::string& suffix) {
    return w.substr(0, w.size() - suffix.size());
}

// Runs of spaces never yield empty words, so "ա  բ " splits into two words.
std::vector<std::string> blankSplit(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (const char ch : s) {
        if (ch == ' ') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// The genitive of a headword: ֆերմերի, ազատության; an adjective in -ելի/-ալի
// (սիրելի, ուտելի) is no genitive of its verb.
std::string genitiveOf(const std::string& w, const std::set<std::string>& heads) {
    // A stem shorter than two letters never counts as a headword, even when it is in the set.
    auto head = [&](const std::string& x) { return letters(x) >= 2 && heads.count(x) > 0; };
    // ազատության loses ության and gains ություն, giving ազատություն if that is a headword.
    if (endsWith(w, "ության") && head(cut(w, "ության") + "ություն"))
        return cut(w, "ության") + "ություն";
    if (endsWith(w, "ի")) {
        const std::string stem = cut(w, "ի");
        // For ուտելի the stem ուտել ends in ել, so it is rejected even when ուտել is a headword.
        if (head(stem) && !endsWith(stem, "ել") && !endsWith(stem, "ալ"))
            return stem;
    }
    return {};
}

} // namespace

std::vector<std::string> wordsOf(std::string_view text, Script script) {
    auto isLetter = script == Script::Armenian ? isArmenianLetter : isLatinLetter;
    std::vector<std::string> out;
    std::u32string cur;
    for (const char32_t cp : decode(text)) {
        // A mark after a letter is skipped, so իսկապե՞ս stays one word; before any letter it is a
        // non-letter with nothing to flush.
        if (script == Script::Armenian && isWordMark(cp) && !cur.empty())
            continue;
        if (isLetter(cp)) {
            cur.push_back(cp);
        } else if (!cur.empty()) {
            out.push_back(encode(cur));
            cur.clear();
        }
    }
    // Flushes a word that runs to the end of the text.
    if (!cur.empty())
        out.push_back(encode(cur));
    return out;
}

std::string inflectedForm(const std::string& w, const std::set<std::string>& heads) {
    auto head = [&](const std::string& x) { return letters(x) >= 2 && heads.count(x) > 0; };
    // Infinitive endings are tested first. ելը and ալը are reported without a headword check,
    // while -ու needs the infinitive to be a headword (գնալու gives գնալ).
    for (const char* inf : {"ել", "ալ"}) {
        if (endsWith(w, std::string(inf) + "ը"))
            return "infinitive with the article: write " + cut(w, "ը");
        if (endsWith(w, std::string(inf) + "ու") && head(cut(w, "ու")))
            return "infinitive in the genitive: write " + cut(w, "ու");
    }
    // Past tense: խոսեց, խոսեցի, գոռաց -> խոսել, գոռալ.
    for (const char* end : {"եցին", "եցի", "եցիր", "եց"})
        if (endsWith(w, end) && head(cut(w, end) + "ել"))
            return "finite verb: write " + cut(w, end) + "ել";
    // Example: գոռաց ends in աց, and գոռ + ալ gives գոռալ.
    for (const char* end : {"ացին", "ացի", "ացիր", "աց"})
        if (endsWith(w, end) && head(cut(w, end) + "ալ"))
            return "finite verb: write " + cut(w, end) + "ալ";
    // Future and conditional: կգնա, կկարողանար -> գնալ, կարողանալ.
    if (startsWith(w, "կ")) {
        // կ is two bytes in UTF-8, so its byte size is skipped rather than one character.
        const std::string rest = w.substr(std::string("կ").size());
        // Pairs are tried in order; an ending that matches but yields no headword falls through to
        // the next. Example: կգնա leaves գնա, ending ա, and գն + ալ gives գնալ.
        for (const auto& [end, inf] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"ար", "ալ"}, {"եր", "ել"}, {"ա", "ալ"}, {"ի", "ել"}})
            if (endsWith(rest, end)) {
                const std::string v = cut(rest, end) + inf;
                if (head(v))
                    return "finite verb: write " + v;
            }
    }
    // ները comes before երը because a word in -ները also ends in -երը and would otherwise keep ն
    // on the stem.
    for (const char* end : {"ները", "երը", "ներ", "եր"})
        if (endsWith(w, end) && head(cut(w, end)))
            return "plural: write " + cut(w, end);
    if (endsWith(w, "ը") && head(cut(w, "ը")))
        return "with the article: write " + cut(w, "ը");
    // Possessive stems need three letters, one more than other stems, to limit hits on short words
    // that merely end in ս or դ.
    for (const char* end : {"ս", "դ"})
        if (endsWith(w, end) && letters(cut(w, end)) >= 3 && head(cut(w, end)))
            return "possessive: write " + cut(w, end);
    return {};
}

std::string caseForm(const std::string& h, const std::set<std::string>& heads) {
    if (const std::string of = genitiveOf(h, heads); !of.empty())
        return "genitive of " + of + ": give the adjective, or keep it as a meaning only";
    return {};
}

std::string descriptionForm(const std::string& h, const std::set<std::string>& heads) {
    const auto words = blankSplit(h);
    // Only exactly two words qualify; the first rule that matches wins: genitive first, then
    // generic noun, then degree word.
    if (words.size() != 2)
        return {};
    // Nouns that make any word before them a description (թափթփված մարդ).
    static const std::set<std::string> generic = {
        "մարդ", "անձ",   "անձնավորություն", "կին",     "տղամարդ", "աղջիկ",  "տղա",
        "բան",  "իր",    "առարկա",          "տեղ",     "վայր",    "սարք",   "գործիք",
        "կտոր", "տեսակ", "միջոց",           "կենդանի", "ունեցող", "կերպով", "չափով"};
    // Words of size, degree, manner and sex before a word (փոքր ծոց, կտրուկ քաշել,
    // ավելի մեծ, արու ձի), and prepositions (առանց կանգառի).
    static const std::set<std::string> degree = {
        "փոքր",   "փոքրիկ", "մեծ",   "կտրուկ", "դժվար",     "շատ",        "արագ",
        "դանդաղ", "ուժեղ",  "թեթև",  "խիստ",   "չափազանց",  "հանկարծակի", "անսպասելի",
        "մանր",   "խոշոր",  "կոպիտ", "բուռն",  "ծայրահեղ",  "թեթևակի",    "ավելի",
        "ամեն",   "արու",   "էգ",    "առանց",  "գաղտագողի", "ոչ"};
    if (const std::string of = genitiveOf(words[0], heads); !of.empty())
        return "a genitive (" + words[0] + ") before a noun";
    if (generic.count(words[1]))
        return "a generic noun (" + words[1] + ") after a word";
    if (degree.count(words[0]))
        return "a degree word (" + words[0] + ") before a word";
    return {};
}

std::string infinitiveWithArticle(const std::string& meaning) {
    // Only the last word: an object with the article may stand before a verb (անցյալը հիշել).
    const auto words = wordsOf(bareMeaning(meaning), Script::Armenian);
    if (words.empty())
        return {};
    const std::string& w = words.back();
    // The ending is three letters, so at least four are required, leaving a stem; գնալը (five
    // letters) passes.
    return letters(w) >= 4 && (endsWith(w, "ելը") || endsWith(w, "ալը")) ? w : std::string();
}

std::string americanSpellingBeside(const std::string& head,
                                   const std::set<std::string>& englishHeads) {
    // -is- or -ys- before a suffix (ise, ised, ising, isation, isable, iser): each place in turn.
    for (std::size_t at = head.find("s"); at != std::string::npos; at = head.find("s", at + 1)) {
        // An s at the start, at the end, or not after i or y cannot be part of -is-/-ys- followed
        // by a suffix.
        if (at == 0 || (head[at - 1] != 'i' && head[at - 1] != 'y') || at + 1 >= head.size())
            continue;
        const char next = head[at + 1];
        if (next != 'e' && next != 'a' && next != 'i')
            continue;
        std::string american = head;
        // Only one s is replaced per try, and the first replacement that is a headword is
        // returned: recognisable becomes recognizable.
        american[at] = 'z';
        if (englishHeads.count(american))
            return american;
    }
    return {};
}

std::string pluralBesideSingular(const std::string& head, const std::vector<std::string>& meanings,
                                 const std::set<std::string>& englishHeads) {
    if (meanings.empty())
        return {};
    // Every meaning's last word must look plural; any empty or singular meaning ends the check
    // with an empty result.
    for (const auto& m : meanings) {
        const auto words = blankSplit(bareMeaning(m));
        if (words.empty())
            return {};
        const std::string& last = words.back();
        // The letter minimums leave a stem of at least two letters before եր or ներ, so աչքեր
        // (five letters) counts.
        const bool plural = (endsWith(last, "եր") && letters(last) >= 4) ||
                            (endsWith(last, "ներ") && letters(last) >= 5);
        if (!plural)
            return {};
    }
    static const std::pair<const char*, const char*> irregular[] = {
        {"men", "man"},     {"women", "woman"}, {"children", "child"}, {"feet", "foot"},
        {"teeth", "tooth"}, {"mice", "mouse"},  {"geese", "goose"}};
    // An irregular plural alone or as the last word of a phrase (old men becomes old man) decides
    // the result; the -s rules are not tried after it.
    for (const auto& [pl, sg] : irregular)
        if (head == pl || endsWith(head, std::string(" ") + pl)) {
            const std::string s = cut(head, pl) + sg;
            return englishHeads.count(s) ? s : std::string();
        }
    // Endings in ss, us or is (class, bus, analysis) are not taken as plurals.
    if (!endsWith(head, "s") || endsWith(head, "ss") || endsWith(head, "us") ||
        endsWith(head, "is"))
        return {};
    // ies → y is tried first, then the bare -s, then -es: boxes gives boxe (not a headword), then
    // box.
    if (endsWith(head, "ies") && englishHeads.count(cut(head, "ies") + "y"))
        return cut(head, "ies") + "y";
    if (englishHeads.count(cut(head, "s")))
        return cut(head, "s");
    if (endsWith(head, "es") && englishHeads.count(cut(head, "es")))
        return cut(head, "es");
    return {};
}

std::string armenianPluralOf(const std::string& head, const std::set<std::string>& heads) {
    const auto words = blankSplit(head);
    // Only single-word headwords are checked.
    if (words.size() != 1)
        return {};
    for (const char* end : {"ներ", "եր"})
        if (endsWith(head, end) && letters(cut(head, end)) >= 2 && heads.count(cut(head, end)))
            return cut(head, end);
    return {};
}

std::string repeatedMeaning(const std::vector<std::string>& meanings) {
    for (std::size_t i = 0; i < meanings.size(); ++i)
        for (std::size_t j = i + 1; j < meanings.size(); ++j) {
            if (bareMeaning(meanings[i]) != bareMeaning(meanings[j]))
                continue;
            // Two meanings equal once bare are no repeat only if both carry text that bareMeaning
            // removes and that text differs; otherwise the later one is returned.
            const bool glossedBoth = meanings[i] != bareMeaning(meanings[i]) &&
                                     meanings[j] != bareMeaning(meanings[j]) &&
                                     meanings[i] != meanings[j];
            if (!glossedBoth)
                return meanings[j];
        }
    return {};
}

std::vector<std::string> lowerCaseNames(const std::string& meaning,
                                        const std::set<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& w : wordsOf(meaning, Script::Latin))
        if (w[0] >= 'a' && w[0] <= 'z' && names.count(w))
            out.push_back(w);
    return out;
}

} // namespace quorvane::wordcheck
