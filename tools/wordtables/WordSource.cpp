/*
 * Reads the word base's tab-separated UTF-8 source lines, checks each one and turns the good ones
 * into Entry records in ArmSCII-8. Problems are appended to a shared Errors list as "where: what"
 * strings, and reading goes on, so one run reports every bad line. readSource does the reading
 * through LineReader, split, trimBlanks, mixesScripts and toArm; checkDuplicates then runs over
 * its result. DisplayNames::read fills two maps from a list of display spellings, and display
 * consults those maps before falling back to automatic capitalisation.
 */
#include "WordSource.h"

#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace quorvane::wordbase {

// Only collects the message; the caller decides whether to skip the line or carry on.
void report(Errors& errors, const std::string& where, const std::string& what) {
    errors.push_back(where + ": " + what);
}

// Each separator ends a field and empty fields are kept, so n separators always give n+1 fields:
// "a,,b" gives "a", "", "b", and "" gives one empty field; readSource counts TABs this way.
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

namespace {

// A text file's lines that hold something, without a CRLF's CR, each with its place.
class LineReader {
public:
    // Binary mode keeps a CRLF's CR in each line on every platform, so next can strip it in one
    // place.
    explicit LineReader(const fs::path& file)
        : m_name(file.string()), m_in(file, std::ios::binary) {}
    bool opened() const { return bool(m_in); }
    bool next(std::string& line) {
        while (std::getline(m_in, line)) {
            // Blank lines are counted too, so where() names the line's real place in the file.
            ++m_number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                return true;
        }
        return false;
    }
    // Meaningful only after next returned true: it names the line just returned.
    std::string where() const { return m_name + ":" + std::to_string(m_number); }

private:
    std::string m_name;
    std::ifstream m_in;
    int m_number = 0;
};

} // namespace

// Only the lead byte is tested: 0xD0 to 0xD3 counts as Cyrillic when a second byte follows; ASCII
// letters count as Latin.
static bool isCyrillicOrLatinUtf8(std::string_view s, std::size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (isAsciiLetter(c))
        return true;
    if ((c == 0xD0 || c == 0xD1 || c == 0xD2 || c == 0xD3) && at + 1 < s.size())
        return true; // U+0400..U+04FF
    return false;
}

// A word that mixes Armenian letters with Latin or Cyrillic ones (look-alikes).
bool mixesScripts(std::string_view utf8, std::string& word) {
    // Scans runs of letters; a run ends at the first byte that is neither an Armenian lead byte
    // nor Latin or Cyrillic, such as a blank or punctuation.
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t j = i;
        bool arm = false, other = false;
        while (j < utf8.size()) {
            const auto c = static_cast<unsigned char>(utf8[j]);
            const bool armLead = (c == 0xD4 || c == 0xD5 || c == 0xD6);
            if (armLead) {
                arm = true;
                // Armenian letters here are two UTF-8 bytes with lead 0xD4 to 0xD6.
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
        // When no letter starts at i, one byte is skipped; otherwise scanning resumes after the
        // run: for "ab cd", the run "ab" ends at 2, the blank is skipped, and the next run starts
        // at 3.
        i = (j == i) ? i + 1 : j;
    }
    return false;
}

// Converts one UTF-8 field to ArmSCII-8, reporting what cannot be held.
bool toArm(const std::string& utf8, const std::string& where, const char* what, std::string& out,
           Errors& errors) {
    std::size_t bad = 0;
    // On failure, bad is the byte offset in utf8 of the first character that has no ArmSCII-8
    // form.
    ArmText t = utf8ToArm(utf8, &bad);
    if (!t.exact) {
        // Widens the report to the whole UTF-8 character by taking the continuation bytes
        // (10xxxxxx) after it: a three-byte character at bad gives len 3.
        std::size_t len = 1;
        while (bad + len < utf8.size() &&
               (static_cast<unsigned char>(utf8[bad + len]) & 0xC0) == 0x80)
            ++len;
        report(errors, where,
               std::string(what) + " holds \"" + utf8.substr(bad, len) +
                   "\", which the tables cannot hold (ArmSCII-8): replace it");
        return false;
    }
    for (const char ch : t.bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Rejects C0 controls, DEL and the 0x80 to 0x9F range in the converted bytes.
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && b <= 0x9F)) {
            report(errors, where, std::string(what) + " holds a control character: remove it");
            return false;
        }
    }
    out = std::move(t.bytes);
    return true;
}

// Trims spaces only, not TABs; a string of nothing but blanks gives an empty one: "  ab " gives
// "ab".
std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads every *.tsv of a folder. `headArmenian` tells which side is Armenian.
std::vector<Entry> readSource(const fs::path& dir, bool headArmenian, Errors& errors) {
    std::vector<Entry> out;
    if (!fs::is_directory(dir)) {
        report(errors, dir.string(), "folder not found");
        return out;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".tsv")
            files.push_back(e.path());
    // directory_iterator has no fixed order, so sorting keeps the file order, and so the entry and
    // error order, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LineReader in(file);
        std::string line;
        while (in.next(line)) {
            const std::string where = in.where();
            const auto fields = split(line, '\t');
            // A line without a TAB splits into one field; "a\tb\tc" splits into three.
            if (fields.size() != 2) {
                report(
                    errors, where,
                    fields.size() < 2
                        ? "no TAB between headword and meanings: write headword<TAB>meaning,meaning"
                        : "more than one TAB: use exactly one TAB after the headword");
                continue;
            }
            Entry e;
            e.where = where;
            e.headUtf8 = fields[0];
            const std::string head = fields[0];
            if (trimBlanks(head).empty()) {
                report(errors, where, "empty headword: write the headword before the TAB");
                continue;
            }
            if (trimBlanks(head) != head) {
                report(errors, where, "blank at the start or end of the headword: remove it");
                continue;
            }
            std::string word;
            // In en-hy sources the whole meaning field is the Armenian side and is checked as one
            // string.
            const std::string armSide = headArmenian ? head : fields[1];
            if (mixesScripts(armSide, word)) {
                report(
                    errors, where,
                    "the Armenian word \"" + word +
                        "\" contains Latin or Cyrillic letters: retype them as Armenian letters");
                continue;
            }
            // Conversion comes before the case check because armLowerCase works on ArmSCII-8
            // bytes.
            if (!toArm(head, where, "the headword", e.head, errors))
                continue;
            // The lookup folds what is typed to lower case: a capital would never be found.
            if (headArmenian ? armLowerCase(e.head) != e.head
                             : std::any_of(e.head.begin(), e.head.end(),
                                           [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
                report(errors, where,
                       "capital letter in the headword \"" + head +
                           "\": write it in lower case (a name keeps its capital in the meanings)");
                continue;
            }
            // goto leaves both the byte loop and the rest of this line's work; a break would only
            // leave the inner loop.
            if (!headArmenian) {
                for (const char ch : e.head)
                    if (static_cast<unsigned char>(ch) >= 0x80) {
                        report(
                            errors, where,
                            "the English headword holds a non-ASCII character: write it in ASCII");
                        goto next;
                    }
            }
            {
                // The first bad meaning stops the line, so an entry is kept whole or not at all.
                const auto parts = split(fields[1], ',');
                bool ok = true;
                for (const auto& p : parts) {
                    if (trimBlanks(p).empty()) {
                        report(errors, where,
                               "empty meaning (a comma at the start or end, or two commas in a "
                               "row): remove the extra comma or write the meaning");
                        ok = false;
                        break;
                    }
                    // Safe to index: a meaning that is not blank after trimming is not empty.
                    if (p.front() == ' ') {
                        report(errors, where,
                               "blank after a comma: write alternatives as meaning,meaning with no "
                               "blank");
                        ok = false;
                        break;
                    }
                    // A comma inside parentheses splits one meaning in two.
                    if (std::count(p.begin(), p.end(), '(') !=
                        std::count(p.begin(), p.end(), ')')) {
                        report(errors, where,
                               "unbalanced parentheses in the meaning \"" + p +
                                   "\": a comma inside parentheses splits a meaning (use ;)");
                        ok = false;
                        break;
                    }
                    std::string m;
                    if (!toArm(p, where, "a meaning", m, errors)) {
                        ok = false;
                        break;
                    }
                    // In hy-en sources the meanings are the English side, so their bytes must all
                    // stay below 0x80.
                    if (headArmenian) {
                        for (const char ch : m)
                            if (static_cast<unsigned char>(ch) >= 0x80) {
                                report(errors, where,
                                       "the English meaning \"" + p +
                                           "\" holds a non-ASCII character: write it in ASCII");
                                ok = false;
                                break;
                            }
                    }
                    e.meanings.push_back(std::move(m));
                    e.meaningsUtf8.push_back(p);
                }
                // An entry with a rejected meaning is dropped together with the meanings already
                // gathered.
                if (ok)
                    out.push_back(std::move(e));
            }
        // Jump target for the English-headword check, ending this line's processing.
        next:;
        }
    }
    return out;
}

// Compares converted heads, so two UTF-8 spellings that give the same ArmSCII-8 bytes also clash;
// the first place is kept in the map and is named for each later one; no entry is removed.
void checkDuplicates(const std::vector<Entry>& entries, Errors& errors) {
    std::unordered_map<std::string, std::string> seen;
    for (const auto& e : entries) {
        auto [it, fresh] = seen.emplace(e.head, e.where);
        if (!fresh)
            report(errors, e.where,
                   "duplicate headword \"" + armToUtf8(e.head) + "\" (first at " + it->second +
                       "): merge the two lines");
    }
}

// depth counts nesting, so text at any depth is dropped; a stray ')' is clamped at zero: "word
// (context)" gives "word", and "a) b" gives "a b".
std::string bareMeaning(const std::string& meaning) {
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
    return trimBlanks(s);
}

void DisplayNames::read(const fs::path& file, Errors& errors) {
    LineReader in(file);
    if (!in.opened()) {
        report(errors, file.string(), "file not found");
        return;
    }
    std::string line;
    while (in.next(line)) {
        const std::string where = in.where();
        // next never returns an empty line, so line[0] exists.
        if (line[0] == '#')
            continue;
        const auto fields = split(line, '\t');
        const std::string& shown = fields[0];
        // head is the ASCII lower-case form used as the key; head == shown rejects a spelling with
        // no capital: "Iran" gives "iran".
        std::string head = shown;
        for (char& ch : head)
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<char>(ch - 'A' + 'a');
        const bool ascii = std::all_of(shown.begin(), shown.end(), [](char ch) {
            return static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x80;
        });
        if (fields.size() > 2 || shown.empty() || !ascii || trimBlanks(shown) != shown ||
            head == shown) {
            report(errors, where,
                   "write a display spelling with a capital, in ASCII, optionally with one TAB "
                   "and the Armenian meanings it is for");
            continue;
        }
        // Recorded before the duplicate checks, so listed() has each line that passed the format
        // check.
        m_listed.push_back({shown, where, fields.size() == 1});
        if (fields.size() == 1) {
            if (!m_always.emplace(head, shown).second)
                report(errors, where, "\"" + shown + "\" is listed twice: keep one line");
            continue;
        }
        // Each meaning becomes the key head TAB ArmSCII-8 meaning, the form display looks up; a
        // meaning that fails conversion is reported by toArm and skipped.
        for (const auto& m : split(fields[1], ',')) {
            std::string arm;
            if (toArm(m, where, "a meaning", arm, errors) &&
                !m_forMeaning.emplace(head + '\t' + arm, shown).second)
                report(errors, where, "\"" + shown + "\" is listed twice for \"" + m + "\"");
        }
    }
}

// Order: a spelling for this exact meaning, then one for every meaning, then automatic
// capitalisation.
std::string DisplayNames::display(const std::string& head, const std::string& armMeaning) const {
    const std::string bare = bareMeaning(armMeaning);
    if (auto it = m_forMeaning.find(head + '\t' + bare); it != m_forMeaning.end())
        return it->second;
    if (auto it = m_always.find(head); it != m_always.end())
        return it->second;
    // A meaning whose first ArmSCII-8 byte lower-casing leaves unchanged is taken as no name, and
    // head is returned as it is.
    if (bare.empty() || armLowerCase(bare.substr(0, 1)) == bare.substr(0, 1))
        return head;
    // An Armenian name: each English word capitalised but the small ones (Bay of Pigs).
    static const std::set<std::string> small = {"a",  "an", "and", "at", "de",
                                                "in", "of", "on",  "the"};
    std::string out;
    std::size_t at = 0;
    // Walks the words between blanks and hyphens, keeping each separator; the first word is
    // capitalised even when small: "bay of pigs" gives "Bay of Pigs", "the hague" gives "The
    // Hague".
    while (at <= head.size()) {
        std::size_t end = head.find_first_of(" -", at);
        if (end == std::string::npos)
            end = head.size();
        std::string word = head.substr(at, end - at);
        if (!word.empty() && (at == 0 || !small.count(word)) && word[0] >= 'a' && word[0] <= 'z')
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        out += word;
        if (end < head.size())
            out.push_back(head[end]);
        // After the last word, at becomes head.size() + 1 and the loop ends.
        at = end + 1;
    }
    return out;
}

} // namespace quorvane::wordbase
