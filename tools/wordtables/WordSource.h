#pragma once
// Reading and checking the word base source: UTF-8 lines "headword<TAB>meaning,meaning".
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvane::wordbase {

using Errors = std::vector<std::string>; // "file:line: what to fix"

struct Entry {
    std::string head;                  // ArmSCII-8 (ASCII for English)
    std::vector<std::string> meanings; // ArmSCII-8
    std::string where;                 // file:line
    std::string headUtf8;
    std::vector<std::string> meaningsUtf8;
};

void report(Errors& errors, const std::string& where, const std::string& what);

std::vector<std::string> split(const std::string& s, char sep);
std::string trimBlanks(const std::string& s);

// A word that mixes Armenian letters with Latin or Cyrillic ones; the word is returned.
bool mixesScripts(std::string_view utf8, std::string& word);

// Converts one UTF-8 field to ArmSCII-8, reporting what cannot be held.
bool toArm(const std::string& utf8, const std::string& where, const char* what, std::string& out,
           Errors& errors);

// Every *.tsv of a folder, in file-name order. `headArmenian` tells which side is Armenian.
std::vector<Entry> readSource(const std::filesystem::path& dir, bool headArmenian, Errors& errors);

void checkDuplicates(const std::vector<Entry>& entries, Errors& errors);

// Spelling variants, lines "variant<TAB>headword" ('#' starts a comment): each becomes a
// row of its own with the meanings of its headword, so that what a reader types
// (e-mail, grey) finds the entry, and the two never drift apart. `entries` must not
// hold the variants yet.
std::vector<Entry> readVariants(const std::filesystem::path& file,
                                const std::vector<Entry>& entries, Errors& errors);

// A meaning with its context in parentheses dropped and blanks trimmed.
std::string bareMeaning(const std::string& meaning);

// How English headwords are written where they are meanings: headwords are lower
// case for the lookup, names keep their capitals (albanian -> Albanian).
class DisplayNames {
public:
    // Lines "Display" or "Display<TAB>meaning,meaning" (UTF-8; the meanings limit
    // it to those Armenian meanings of the entry); '#' starts a comment.
    void read(const std::filesystem::path& file, Errors& errors);
    // The spelling of `head` as the meaning of a derived Armenian headword that comes
    // from its Armenian meaning `armMeaning` (ArmSCII-8): from the list, else
    // capitalised when that meaning is a name (Իրան gives Iran), else `head`.
    std::string display(const std::string& head, const std::string& armMeaning) const;
    struct Listed {
        std::string shown;
        std::string where; // file:line
        bool always;       // not limited to some meanings
    };
    const std::vector<Listed>& listed() const { return m_listed; }

private:
    std::unordered_map<std::string, std::string> m_always;     // headword -> display
    std::unordered_map<std::string, std::string> m_forMeaning; // headword TAB meaning -> display
    std::vector<Listed> m_listed;
};

} // namespace quorvane::wordbase
