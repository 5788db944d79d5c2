#include "Inflection.h"

#include "core/armenian/ArmScii.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

// Each line: the dictionary form, then its irregular forms. A form listed
// under two words gives both, in the order of the lines.
constexpr std::string_view kIrregularEnglish[] = {
    // verbs: past, past participle and the irregular present forms
    "be am is are was were been being",
    "have has had",
    "do does did done",
    "go goes went gone",
    "arise arose arisen",
    "awake awoke awoken",
    "bear bore born borne",
    "beat beaten",
    "become became",
    "begin began begun",
    "behold beheld",
    "bend bent",
    "bind bound",
    "bite bit bitten",
    "bleed bled",
    "blow blew blown",
    "break broke broken",
    "breed bred",
    "bring brought",
    "build built",
    "burn burnt",
    "buy bought",
    "catch caught",
    "choose chose chosen",
    "cling clung",
    "come came",
    "creep crept",
    "deal dealt",
    "dig dug",
    "draw drew drawn",
    "dream dreamt",
    "drink drank drunk",
    "drive drove driven",
    "dwell dwelt",
    "eat ate eaten",
    "fall fell fallen",
    "feed fed",
    "feel felt",
    "fight fought",
    "find found",
    "flee fled",
    "fling flung",
    "fly flew flown",
    "forbid forbade forbidden",
    "foresee foresaw foreseen",
    "foretell foretold",
    "forget forgot forgotten",
    "forgive forgave forgiven",
    "forsake forsook forsaken",
    "freeze froze frozen",
    "get got gotten",
    "give gave given",
    "grind ground",
    "grow grew grown",
    "hang hung",
    "hear heard",
    "hide hid hidden",
    "hold held",
    "keep kept",
    "kneel knelt",
    "know knew known",
    "lay laid",
    "lead led",
    "lean leant",
    "leap leapt",
    "learn learnt",
    "leave left",
    "lend lent",
    "lie lay lain",
    "light lit",
    "lose lost",
    "make made",
    "mean meant",
    "meet met",
    "mislead misled",
    "mistake mistook mistaken",
    "misunderstand misunderstood",
    "mow mown",
    "overcome overcame",
    "overhear overheard",
    "oversee oversaw overseen",
    "overtake overtook overtaken",
    "pay paid",
    "prove proven",
    "rebuild rebuilt",
    "ride rode ridden",
    "ring rang rung",
    "rise rose risen",
    "run ran",
    "say said",
    "see saw seen",
    "seek sought",
    "sell sold",
    "send sent",
    "sew sewn",
    "shake shook shaken",
    "shine shone",
    "shoot shot",
    "show shown",
    "shrink shrank shrunk",
    "sing sang sung",
    "sink sank sunk",
    "sit sat",
    "slay slew slain",
    "sleep slept",
    "slide slid",
    "sling slung",
    "smell smelt",
    "sow sown",
    "speak spoke spoken",
    "speed sped",
    "spell spelt",
    "spend spent",
    "spill spilt",
    "spin spun",
    "spit spat",
    "spoil spoilt",
    "spring sprang sprung",
    "stand stood",
    "steal stole stolen",
    "stick stuck",
    "sting stung",
    "stink stank stunk",
    "stride strode stridden",
    "strike struck stricken",
    "string strung",
    "strive strove striven",
    "swear swore sworn",
    "sweep swept",
    "swell swollen",
    "swim swam swum",
    "swing swung",
    "take took taken",
    "teach taught",
    "tear tore torn",
    "tell told",
    "think thought",
    "throw threw thrown",
    "tread trod trodden",
    "undergo underwent undergone",
    "understand understood",
    "undertake undertook undertaken",
    "undo undid undone",
    "uphold upheld",
    "wake woke woken",
    "wear wore worn",
    "weave wove woven",
    "weep wept",
    "win won",
    "wind wound",
    "withdraw withdrew withdrawn",
    "withhold withheld",
    "withstand withstood",
    "wring wrung",
    "write wrote written",
    // plurals
    "child children",
    "man men",
    "woman women",
    "person people",
    "mouse mice",
    "louse lice",
    "goose geese",
    "foot feet",
    "tooth teeth",
    "ox oxen",
    "die dice",
    "criterion criteria",
    "phenomenon phenomena",
    "datum data",
    "medium media",
    "bacterium bacteria",
    "curriculum curricula",
    "memorandum memoranda",
    "analysis analyses",
    "crisis crises",
    "thesis theses",
    "hypothesis hypotheses",
    "diagnosis diagnoses",
    "oasis oases",
    "parenthesis parentheses",
    "cactus cacti",
    "fungus fungi",
    "nucleus nuclei",
    "radius radii",
    "stimulus stimuli",
    "syllabus syllabi",
    "alumnus alumni",
    "index indices",
    "appendix appendices",
    "matrix matrices",
    "vertex vertices",
    "formula formulae",
    "antenna antennae",
    "larva larvae",
    "vertebra vertebrae",
    // comparison
    "good better best",
    "well better best",
    "bad worse worst",
    "ill worse worst",
    "far farther farthest further furthest",
    "little less least",
    "much more most",
    "many more most",
    "old elder eldest",
    // adverbs the -ly rule cannot undo
    "true truly",
    "due duly",
    "whole wholly",
};

// (form, dictionary form), sorted by form; forms of one word keep line order.
const std::vector<std::pair<std::string_view, std::string_view>>& irregularForms() {
    static const auto table = [] {
        std::vector<std::pair<std::string_view, std::string_view>> t;
        for (const std::string_view line : kIrregularEnglish) {
            std::size_t at = line.find(' ');
            const std::string_view base = line.substr(0, at);
            while (at != std::string_view::npos) {
                const std::size_t next = line.find(' ', at + 1);
                t.emplace_back(line.substr(at + 1, next - at - 1), base);
                at = next;
            }
        }
        std::stable_sort(t.begin(), t.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Ends in a doubled consonant (stopp, runn): the spelling doubles it before -ed, -ing, -er.
bool doubledConsonant(std::string_view s) {
    const std::size_t n = s.size();
    return n >= 3 && s[n - 1] == s[n - 2] && !isVowel(s[n - 1]);
}

class Candidates {
public:
    explicit Candidates(std::string_view word) : m_word(word) {}
    void add(std::string c) {
        if (c.size() >= 2 && c != m_word && std::find(m_out.begin(), m_out.end(), c) == m_out.end())
            m_out.push_back(std::move(c));
    }
    std::vector<std::string> take() { return std::move(m_out); }

private:
    std::string_view m_word;
    std::vector<std::string> m_out;
};

std::string str(std::string_view s) { return std::string(s); }

// -s, -es, -ies, -ves
void pluralRules(std::string_view w, Candidates& out) {
    if (!endsWith(w, "s") || endsWith(w, "ss"))
        return;
    // short words in -s are rarely plurals (its, his, has, was)
    if (w.size() - 1 >= 3)
        out.add(str(w.substr(0, w.size() - 1)));
    if (endsWith(w, "es")) {
        const std::string_view x = w.substr(0, w.size() - 2);
        if (endsWith(x, "s") || endsWith(x, "x") || endsWith(x, "z") || endsWith(x, "ch") ||
            endsWith(x, "sh") || endsWith(x, "o"))
            out.add(str(x));
        if (endsWith(x, "zz")) // quizzes
            out.add(str(x.substr(0, x.size() - 1)));
    }
    if (endsWith(w, "ies") && w.size() >= 5)
        out.add(str(w.substr(0, w.size() - 3)) + "y");
    if (endsWith(w, "ves")) {
        const std::string stem = str(w.substr(0, w.size() - 3));
        out.add(stem + "f");
        out.add(stem + "fe");
    }
}

// -ed, -ied, doubled consonant + -ed
void pastRules(std::string_view w, Candidates& out) {
    if (!endsWith(w, "ed") || w.size() < 4)
        return;
    const std::string_view x = w.substr(0, w.size() - 2);
    out.add(str(w.substr(0, w.size() - 1))); // hoped -> hope before hop: hop doubles (hopped)
    out.add(str(x));
    if (doubledConsonant(x))
        out.add(str(x.substr(0, x.size() - 1)));
    if (endsWith(x, "i"))
        out.add(str(x.substr(0, x.size() - 1)) + "y");
    if (endsWith(x, "ck")) // panicked
        out.add(str(x.substr(0, x.size() - 1)));
}

// -ing, with the dropped -e restored, doubled consonants, -ying from -ie
void ingRules(std::string_view w, Candidates& out) {
    if (!endsWith(w, "ing") || w.size() < 5)
        return;
    const std::string x = str(w.substr(0, w.size() - 3));
    const char last = x.back();
    if (x.size() == 2 && last == 'y' && !isVowel(x[0])) // lying, dying, tying
        out.add(x.substr(0, 1) + "ie");
    if (isVowel(last)) { // going, seeing: an e was never dropped
        out.add(x);
    } else if (endsWith(x, "ing")) { // singing is sing, not singe
        out.add(x);
        out.add(x + "e");
    } else { // a verb in consonant + e drops the e: hoping -> hope, not hop
        out.add(x + "e");
        out.add(x);
    }
    if (doubledConsonant(x))
        out.add(x.substr(0, x.size() - 1));
    if (endsWith(x, "ck")) // panicking
        out.add(x.substr(0, x.size() - 1));
}

// -er, -est
void comparisonRules(std::string_view w, Candidates& out) {
    for (const std::string_view suffix : {std::string_view("er"), std::string_view("est")}) {
        if (!endsWith(w, suffix) || w.size() < suffix.size() + 3)
            continue;
        const std::string_view x = w.substr(0, w.size() - suffix.size());
        out.add(str(x) + "e"); // nicer -> nice
        out.add(str(x));
        if (doubledConsonant(x))
            out.add(str(x.substr(0, x.size() - 1)));
        if (endsWith(x, "i"))
            out.add(str(x.substr(0, x.size() - 1)) + "y");
    }
}

// -ly
void adverbRules(std::string_view w, Candidates& out) {
    if (!endsWith(w, "ly") || w.size() < 5)
        return;
    const std::string_view x = w.substr(0, w.size() - 2);
    out.add(str(x));
    if (endsWith(x, "i")) // happily
        out.add(str(x.substr(0, x.size() - 1)) + "y");
    if (endsWith(x, "l")) // fully
        out.add(str(w.substr(0, w.size() - 1)));
    else if (!isVowel(x.back())) // simply, gently
        out.add(str(w.substr(0, w.size() - 1)) + "e");
    if (endsWith(x, "ical")) // basically
        out.add(str(x.substr(0, x.size() - 2)));
}

void englishForms(std::string_view w, Candidates& out) {
    const auto& irregular = irregularForms();
    const auto [from, to] = std::equal_range(
        irregular.begin(), irregular.end(), std::pair<std::string_view, std::string_view>(w, {}),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = from; it != to; ++it)
        out.add(str(it->second));
    pluralRules(w, out);
    pastRules(w, out);
    ingRules(w, out);
    comparisonRules(w, out);
    adverbRules(w, out);
    if (endsWith(w, "men") && w.size() > 5) // firemen
        out.add(str(w.substr(0, w.size() - 3)) + "man");
}

bool lowerLetters(std::string_view w) {
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// --- Armenian -----------------------------------------------------------------------------

enum class After { Any, Consonant, Vowel };

struct ArmRule {
    const char* suffix; // UTF-8
    const char* replacement;
    After after;
};

// Longer endings before the endings they end in; verbs before nouns for -ում,
// which is both the verb's present participle and the noun's locative.
constexpr ArmRule kArmenianRules[] = {
    // plural -ներ (words of more than one syllable) and -եր, alone or with an ending
    {"ներից", "", After::Any},
    {"ներում", "", After::Any},
    {"ներով", "", After::Any},
    {"ների", "", After::Any},
    {"ները", "", After::Any},
    {"ներ", "", After::Any},
    {"երից", "", After::Any},
    {"երում", "", After::Any},
    {"երով", "", After::Any},
    {"երի", "", After::Any},
    {"երը", "", After::Any},
    {"եր", "", After::Any},
    // -ություն in the genitive and instrumental
    {"ության", "ություն", After::Any},
    {"ությամբ", "ություն", After::Any},
    // regular verbs: past, perfect, future participle, present participle
    {"եցինք", "ել", After::Any},
    {"եցին", "ել", After::Any},
    {"եցիք", "ել", After::Any},
    {"եցիր", "ել", After::Any},
    {"եցի", "ել", After::Any},
    {"եց", "ել", After::Any},
    {"ացինք", "ալ", After::Any},
    {"ացին", "ալ", After::Any},
    {"ացիք", "ալ", After::Any},
    {"ացիր", "ալ", After::Any},
    {"ացի", "ալ", After::Any},
    {"ացել", "ալ", After::Any},
    {"աց", "ալ", After::Any},
    {"ելու", "ել", After::Any},
    {"ալու", "ալ", After::Any},
    {"ում", "ել", After::Any},
    {"ում", "ալ", After::Any},
    // cases of a noun ending in a consonant, and in a vowel (with յ)
    {"ից", "", After::Consonant},
    {"ով", "", After::Consonant},
    {"ում", "", After::Consonant},
    {"ի", "", After::Consonant},
    {"յից", "", After::Vowel},
    {"յով", "", After::Vowel},
    {"յում", "", After::Vowel},
    {"յի", "", After::Vowel},
    // the article: -ը after a consonant, -ն after a vowel
    {"ը", "", After::Consonant},
    {"ն", "", After::Vowel},
};

struct ArmRuleBytes {
    std::string suffix, replacement;
    After after;
};

const std::vector<ArmRuleBytes>& armenianRules() {
    static const auto rules = [] {
        std::vector<ArmRuleBytes> out;
        for (const ArmRule& r : kArmenianRules)
            out.push_back({utf8ToArm(r.suffix).bytes, utf8ToArm(r.replacement).bytes, r.after});
        return out;
    }();
    return rules;
}

// ա ե է ը ի ո օ, and ւ as the end of ու (ArmSCII-8, lower case).
bool isArmVowel(unsigned char b) {
    switch (b) {
    case 0xB3:
    case 0xBB:
    case 0xBF:
    case 0xC1:
    case 0xC7:
    case 0xE1:
    case 0xFB:
    case 0xF5: return true;
    default: return false;
    }
}

} // namespace

std::vector<std::string> englishBaseForms(std::string_view word) {
    Candidates out(word);
    for (const std::string_view possessive : {std::string_view("'s"), std::string_view("'")}) {
        if (endsWith(word, possessive) && word.size() > possessive.size()) {
            const std::string_view stem = word.substr(0, word.size() - possessive.size());
            if (possessive == "'" && !endsWith(stem, "s"))
                continue;
            if (lowerLetters(stem)) {
                out.add(str(stem)); // the dog's -> dog, the dogs' -> dogs -> dog
                englishForms(stem, out);
            }
            return out.take();
        }
    }
    if (lowerLetters(word))
        englishForms(word, out);
    return out.take();
}

std::vector<std::string> armenianBaseForms(std::string_view word) {
    std::vector<std::string> out;
    for (const ArmRuleBytes& r : armenianRules()) {
        if (!endsWith(word, r.suffix) || word.size() < r.suffix.size() + 2)
            continue; // the stem keeps at least two letters
        const std::string_view stem = word.substr(0, word.size() - r.suffix.size());
        const auto last = static_cast<unsigned char>(stem.back());
        if (!isArmLetter(last) || (r.after == After::Consonant && isArmVowel(last)) ||
            (r.after == After::Vowel && !isArmVowel(last)))
            continue;
        std::string c = str(stem) + r.replacement;
        if (c != word && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> baseForms(Direction dir, std::string_view word) {
    std::vector<std::string> out =
        dir == Direction::EnglishToArmenian ? englishBaseForms(word) : armenianBaseForms(word);
    std::erase_if(
        out, [&](const std::string& c) { return c.size() + kLongestInflection < word.size(); });
    return out;
}

} // namespace quorvane
