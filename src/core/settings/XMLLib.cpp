#include "XMLLib.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

constexpr std::int16_t kMaxUpperIndex = 32767;

unsigned char foldLatin(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// 1-based position of the first `needle` in `hay` at or after `start`, Latin
// letters equal regardless of case; 0 when none. An empty needle is found at
// `start`, and nothing is found in an empty text.
std::size_t inStr(std::string_view hay, std::string_view needle, std::size_t start = 1) {
    if (hay.empty() || start > hay.size())
        return 0;
    if (needle.empty())
        return start;
    if (needle.size() > hay.size())
        return 0;
    // a table, not a test: this runs once for every byte of a file of up to 64 MB
    static const auto folded = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = foldLatin(static_cast<unsigned char>(c));
        return t;
    }();
    const auto fold = [](char c) { return folded[static_cast<unsigned char>(c)]; };
    const unsigned char first = fold(needle[0]);
    const std::size_t last = hay.size() - needle.size();
    for (std::size_t i = start - 1; i <= last; ++i) {
        if (fold(hay[i]) != first)
            continue;
        std::size_t j = 1;
        while (j < needle.size() && fold(hay[i + j]) == fold(needle[j]))
            ++j;
        if (j == needle.size())
            return i + 1;
    }
    return 0;
}

bool startsWith(std::string_view s, std::string_view marker) { return s.starts_with(marker); }
bool endsWith(std::string_view s, std::string_view marker) { return s.ends_with(marker); }

// Removes spaces (only spaces) from both ends.
std::string_view trimSpaces(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The lines of a text, one after the other, without copies. Lines end at CR LF; a lone
// CR or LF is part of its line. An empty text has no lines.
class Lines {
public:
    explicit Lines(std::string_view text) : m_rest(text), m_done(text.empty()) {}
    bool next(std::string_view& line) {
        if (m_done)
            return false;
        const std::size_t end = m_rest.find("\r\n");
        if (end == std::string_view::npos) {
            line = m_rest;
            m_done = true;
        } else {
            line = m_rest.substr(0, end);
            m_rest.remove_prefix(end + 2);
        }
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done;
};

[[noreturn]] void fail(int number) {
    switch (number) {
    case kXmlInvalidArgument: throw XmlError(number, "Invalid procedure call or argument");
    case kXmlOverflow: throw XmlError(number, "Overflow");
    case kXmlSubscript: throw XmlError(number, "Subscript out of range");
    case kXmlFileNotFound: throw XmlError(number, "File Not Found");
    case kXmlNotLoaded: throw XmlError(number, "XML Data Not Found, or Not Loaded");
    case kXmlOutOfMemory: throw XmlError(number, "Out of memory");
    default: throw XmlError(number, "Path/File access error");
    }
}

bool quoted(std::string_view value) { return startsWith(value, "\"") && endsWith(value, "\""); }

// The inside of a quoted value; a lone quote has none and is an invalid argument.
std::string_view unquote(std::string_view value) {
    if (value.size() < 2)
        fail(kXmlInvalidArgument);
    return value.substr(1, value.size() - 2);
}

} // namespace

const std::string& XMLLib::NotFound() {
    static const std::string notFound(1, '\0');
    return notFound;
}

void XMLLib::CheckLoaded() const {
    if (!m_loaded)
        fail(kXmlNotLoaded);
}

std::string XMLLib::GetSelectionValue(const std::string& text, const std::string& element,
                                      const std::string& key,
                                      const std::string& defaultValue) const {
    return SelectionLineValue(SelectionLines(text, {element}).front(), key, defaultValue);
}

std::vector<std::optional<std::string_view>>
XMLLib::SelectionLines(std::string_view text, const std::vector<std::string>& elements) const {
    CheckLoaded();
    std::vector<std::optional<std::string_view>> found(elements.size());
    // The element names as a tree of their letters, Latin letters folded: from each "<" of
    // the text one walk down it finds every name that follows there, each letter looked
    // at once, however many names share it ("Sound_...").
    struct Node {
        std::vector<std::pair<unsigned char, std::size_t>> next;
        std::vector<std::size_t> ends; // the elements whose names end here
    };
    std::vector<Node> tree(1);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::size_t n = 0;
        for (const char c : elements[i]) {
            const unsigned char f = foldLatin(static_cast<unsigned char>(c));
            const auto it = std::find_if(tree[n].next.begin(), tree[n].next.end(),
                                         [f](const auto& e) { return e.first == f; });
            if (it != tree[n].next.end()) {
                n = it->second;
            } else {
                tree[n].next.emplace_back(f, tree.size());
                n = tree.size();
                tree.emplace_back();
            }
        }
        tree[n].ends.push_back(i);
    }
    // the first letter by a table: most "<" of a long text start no name at all
    std::array<bool, 256> first{};
    for (const auto& [letter, node] : tree[0].next)
        first[letter] = true;
    const bool emptyName = !tree[0].ends.empty();
    std::size_t missing = elements.size();
    Lines lines(text);
    for (std::string_view line; missing > 0 && lines.next(line);) {
        // byte by byte: a text of nothing but "<" costs no more than any other
        for (std::size_t lt = 0; lt < line.size(); ++lt) {
            if (line[lt] != '<')
                continue;
            if (!emptyName && (lt + 1 == line.size() ||
                               !first[foldLatin(static_cast<unsigned char>(line[lt + 1]))]))
                continue;
            std::size_t n = 0;
            for (std::size_t k = lt + 1;; ++k) {
                for (const std::size_t e : tree[n].ends) {
                    if (!found[e]) {
                        found[e] = line;
                        --missing;
                    }
                }
                if (k == line.size())
                    break;
                const unsigned char f = foldLatin(static_cast<unsigned char>(line[k]));
                const auto& next = tree[n].next;
                const auto it = std::find_if(next.begin(), next.end(),
                                             [f](const auto& e) { return e.first == f; });
                if (it == next.end())
                    break;
                n = it->second;
            }
        }
    }
    return found;
}

std::string XMLLib::SelectionLineValue(std::optional<std::string_view> line, const std::string& key,
                                       const std::string& defaultValue) const {
    CheckLoaded();
    if (!line)
        return NotFound();
    std::string_view s = trimSpaces(*line);
    if (!endsWith(s, "/>"))
        return NotFound();
    s.remove_suffix(2);
    const std::size_t k = inStr(s, key);
    if (k == 0)
        return NotFound();
    // The one character after the key (meant to be "=") is skipped unseen.
    const std::size_t from = k + key.size(); // 0-based index of the value's first character
    const std::string_view candidate = trimSpaces(from < s.size() ? s.substr(from) : "");
    if (!quoted(candidate))
        return NotFound();
    const std::string_view value = unquote(candidate);
    return value.empty() ? defaultValue : std::string(value);
}

bool XMLLib::SelectionExists(const std::string& name) const {
    CheckLoaded();
    const std::size_t open = inStr(m_data, "<" + name + ">");
    return open != 0 && inStr(m_data, "</" + name + ">", open + 1) != 0;
}

std::string XMLLib::GetSelection(const std::string& name) const {
    const std::optional<std::string_view> text = SelectionText(name);
    return text ? std::string(*text) : NotFound();
}

std::optional<std::string_view> XMLLib::SelectionText(const std::string& name) const {
    CheckLoaded();
    const std::string openTag = "<" + name + ">";
    const std::size_t open = inStr(m_data, openTag);
    const std::size_t close = inStr(m_data, "</" + name + ">", open + 1);
    if (open == 0 || close == 0)
        return std::nullopt;
    const std::size_t inner = open + openTag.size(); // 1-based
    if (close < inner)                               // the closing tag overlaps the opening one
        fail(kXmlInvalidArgument);
    std::string_view text = std::string_view(m_data).substr(inner - 1, close - inner);
    if (startsWith(text, "\r\n"))
        text.remove_prefix(2);
    return text;
}

void XMLLib::XMLLoadFormFile(const QString& path) {
    // Directories, devices, pipes and sockets are not settings files.
    if (!QFileInfo(path).isFile())
        fail(kXmlFileNotFound);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlError(kXmlFileAccess,
                       "Path/File access error: " + file.errorString().toStdString());
    if (file.size() > kMaxFileSize)
        fail(kXmlOutOfMemory);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw XmlError(kXmlFileAccess,
                       "Path/File access error: " + file.errorString().toStdString());
    file.close();
    setXMLData(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    m_loaded = true;
}

void XMLLib::setXMLData(std::string text) {
    m_data = std::move(text);
    m_loaded = true;
    ParseDeclaration();
    BuildSelectionList();
}

void XMLLib::XMLReset() {
    m_data.clear();
    m_loaded = false;
}

std::string XMLLib::XMLVersion() const {
    CheckLoaded();
    return m_version;
}

std::string XMLLib::XMLEncoding() const {
    CheckLoaded();
    return m_encoding;
}

std::int16_t XMLLib::XMLSelectionCount() const {
    CheckLoaded();
    return m_upperIndex;
}

std::string XMLLib::XMLSelectionName(int index) const {
    CheckLoaded();
    // The list may be shorter than the upper index says: a first document whose
    // declaration failed never built it.
    if (index < 0 || index > m_upperIndex || static_cast<std::size_t>(index) >= m_names.size())
        fail(kXmlSubscript);
    return m_names[static_cast<std::size_t>(index)];
}

void XMLLib::ParseDeclaration() {
    std::string_view declaration;
    bool found = false;
    Lines lines(m_data);
    for (std::string_view line; lines.next(line);) {
        const std::string_view t = trimSpaces(line);
        if (startsWith(t, "<?xml") && endsWith(t, "?>")) {
            declaration = t;
            found = true;
            break;
        }
    }
    if (!found) {
        m_encoding = NotFound();
        m_version = NotFound();
        return;
    }
    // Pieces between single spaces; a run of spaces gives empty pieces, skipped below.
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = declaration.find(' ', pos);
        const std::string_view piece = declaration.substr(
            pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        const std::size_t eq = piece.find('=');
        if (eq != std::string_view::npos) {
            std::string name(trimSpaces(piece.substr(0, eq)));
            for (char& c : name)
                c = static_cast<char>(foldLatin(static_cast<unsigned char>(c)));
            const std::string_view value = piece.substr(eq + 1);
            if (name == "version" || name == "encoding") {
                if (!quoted(value)) {
                    m_version = NotFound(); // the version, also for a bad encoding
                    return;
                }
                (name == "version" ? m_version : m_encoding) = std::string(unquote(value));
            }
        }
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
}

void XMLLib::BuildSelectionList() {
    m_upperIndex = -1;
    m_names.clear();
    Lines lines(m_data);
    for (std::string_view line; lines.next(line);) {
        // Trimmed of spaces, then without its tabs, the line must begin with "</" and
        // end with ">"; told without copying, as most lines are not closing tags.
        const std::string_view t = trimSpaces(line);
        const std::size_t lt = t.find_first_not_of('\t');
        if (lt == std::string_view::npos || t[lt] != '<')
            continue;
        const std::size_t slash = t.find_first_not_of('\t', lt + 1);
        if (slash == std::string_view::npos || t[slash] != '/' ||
            t[t.find_last_not_of('\t')] != '>')
            continue;
        if (m_upperIndex == kMaxUpperIndex)
            fail(kXmlOverflow);
        std::string s(t);
        std::erase(s, '\t');
        ++m_upperIndex;
        m_names.push_back(s.substr(2, s.size() - 3));
    }
}

} // namespace quorvane
