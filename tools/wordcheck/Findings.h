#pragma once
// What the check tool looks for in single entries: forms no dictionary prints as a
// headword or a meaning. All text is UTF-8.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::wordcheck {

std::u32string decode(std::string_view utf8);
std::string encode(const std::u32string& text);
bool endsWith(const std::string& s, const std::string& suffix);
bool startsWith(const std::string& s, const std::string& prefix);
std::size_t letters(const std::string& utf8);

enum class Script { Armenian, Latin };

// The words of one script in a text, in their case. Armenian emphasis, exclamation
// and question marks stand inside a word (իսկապե՞ս) and are left out.
std::vector<std::string> wordsOf(std::string_view text, Script script);

// Why a one-word Armenian headword looks like an inflected form of another headword
// (plural, article, finite verb...); empty when it does not.
std::string inflectedForm(const std::string& word, const std::set<std::string>& heads);

// Why an Armenian headword looks like the genitive of another headword (որովայնի
// beside որովայն); empty when it does not. Adverbs in other cases (իրականում,
// ձեռքով, կողմից) are words of their own.
std::string caseForm(const std::string& head, const std::set<std::string>& heads);

// Why a two-word Armenian headword looks like a description rather than a fixed
// phrase (a genitive before a noun, a generic noun after a word, a degree word
// before one); empty when it does not.
std::string descriptionForm(const std::string& head, const std::set<std::string>& heads);

// The infinitive with the article (գնալը) an Armenian meaning ends in; empty when none.
std::string infinitiveWithArticle(const std::string& meaning);

// The singular headword beside an English plural headword, when every Armenian
// meaning of the plural is a plural (eyes<TAB>աչքեր beside eye); empty otherwise.
std::string pluralBesideSingular(const std::string& head, const std::vector<std::string>& meanings,
                                 const std::set<std::string>& englishHeads);

// The American headword beside a British -ise/-yse spelling of it (recognisable beside
// recognizable), which belongs in the variants, not in a line of its own; empty otherwise.
std::string americanSpellingBeside(const std::string& head,
                                   const std::set<std::string>& englishHeads);

// The singular headword beside an Armenian plural headword (աչքեր beside աչք); empty
// when the word is no plural of a headword.
std::string armenianPluralOf(const std::string& head, const std::set<std::string>& heads);

// A meaning that repeats another one of the same entry, once its context is
// dropped (կեղև (ուղեղի),կեղև); empty when there is none. Two glossed senses
// (ափ (գետի),ափ (ձեռքի)) are no repeat.
std::string repeatedMeaning(const std::vector<std::string>& meanings);

// The English words of a meaning that are written in lower case but are names
// (`names` holds them in lower case).
std::vector<std::string> lowerCaseNames(const std::string& meaning,
                                        const std::set<std::string>& names);

} // namespace quorvane::wordcheck
