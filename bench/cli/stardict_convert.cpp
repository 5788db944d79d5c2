// Writes one direction of the tables built into the program as a StarDict
// dictionary (plain-text meanings), so a terminal dictionary that reads that
// format can be timed beside quorvane-lookup on the same words.
//
//   bench_stardict_convert --en|--hy DIR    (writes DIR/dic/quorvane-en-hy.* or -hy-en.*)
#include "core/armenian/ArmScii.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// The format's index order: ASCII letters without case first, then byte order.
bool indexLess(const std::string& a, const std::string& b) {
    // Compares byte by byte with ASCII capitals folded, so the first folded difference decides;
    // when one word is a prefix of the other the shorter comes first ("book" before "books"), and
    // words equal once folded fall back to plain byte order, putting "Book" (0x42) before "book"
    // (0x62).
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Only A to Z are folded, by setting bit 0x20 ('A' 0x41 becomes 'a' 0x61); the UTF-8 bytes
        // of Armenian words compare as unsigned bytes.
        auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c | 0x20 : c; };
        const int x = fold(static_cast<unsigned char>(a[i])),
                  y = fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// Most significant byte first: 300 (0x12C) appends 00 00 01 2C.
void putBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open or to write leaves the stream failed through the flush, so this
    // returns false.
    return static_cast<bool>(f.flush());
}

} // namespace

int main(int argc, char** argv) {
    // Anything but exactly two arguments leaves the direction empty and ends in the usage line, so
    // argv[2] is read only when it exists.
    const std::string dir = argc == 3 ? argv[1] : "";
    if (dir != "--en" && dir != "--hy") {
        std::fprintf(stderr, "usage: bench_stardict_convert --en|--hy DIR\n");
        return 2;
    }
    const bool english = dir == "--en";
    const std::string name = english ? "quorvane-en-hy" : "quorvane-hy-en";
    const std::filesystem::path out = std::filesystem::path(argv[2]) / "dic";
    std::filesystem::create_directories(out);

    WordStore heads, means;
    try {
        // English headwords go with the Armenian meanings and the other way round; row n of the
        // meanings table belongs to row n of the headwords table.
        loadTable(english ? kEnglishHeadwords : kArmenianHeadwords, heads);
        loadTable(english ? kArmenianMeanings : kEnglishMeanings, means);
    } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // headword and meaning in UTF-8, one alternative a line as quorvane-lookup prints them
    std::vector<std::pair<std::string, std::string>> entries;
    for (int n = 1; n <= heads.rowCount(); ++n) {
        // Empty headword rows are dropped, so wordcount counts only the entries written.
        if (heads.row(n).empty())
            continue;
        std::string meaning = armToUtf8(means.row(n));
        // Each comma starts a new line, so "a,b" becomes two lines.
        std::replace(meaning.begin(), meaning.end(), ',', '\n');
        entries.emplace_back(armToUtf8(heads.row(n)), std::move(meaning));
    }
    // A stable sort keeps headwords that compare equal in their row order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return indexLess(a.first, b.first); });

    std::string dict, idx;
    for (const auto& [word, meaning] : entries) {
        // An index entry is the word, a NUL, then the meaning's offset in dict and its length,
        // both 32-bit big-endian; the offset is dict's size before the append, so the first entry
        // has offset 0.
        idx.append(word).push_back('\0');
        putBigEndian(idx, static_cast<std::uint32_t>(dict.size()));
        putBigEndian(idx, static_cast<std::uint32_t>(meaning.size()));
        dict.append(meaning);
    }
    const std::string ifo = "StarDict's dict ifo file\nversion=2.4.2\nbookname=Quorvane " +
                            std::string(english ? "English-Armenian" : "Armenian-English") +
                            "\nwordcount=" + std::to_string(entries.size()) +
                            "\nidxfilesize=" + std::to_string(idx.size()) +
                            "\nsametypesequence=m\n";
    if (!writeFile(out / (name + ".ifo"), ifo) || !writeFile(out / (name + ".idx"), idx) ||
        !writeFile(out / (name + ".dict"), dict)) {
        std::fprintf(stderr, "cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu words\n", (out / name).c_str(), entries.size());
    return 0;
}
