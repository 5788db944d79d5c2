#pragma once
// Reading and checking the word base source: UTF-8 lines "headword<TAB>meaning,meaning".
#include <filesystem>
#include <string>
#include <string_view>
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

} // namespace quorvane::wordbase
