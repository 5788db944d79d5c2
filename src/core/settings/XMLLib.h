#pragma once
// XMLLib: the program's own small reader for the settings file's XML-like text.
// It keeps the whole document as one 8-bit string and answers every query by
// splitting it into CR LF lines and searching for substrings. It is not a general
// XML parser; it knows declarations, container elements whose closing tag stands
// on a line of its own ("selections") and one-line empty elements with a quoted
// attribute.
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// A failed XMLLib operation: number and message as callers see them.
struct XmlError : std::runtime_error {
    XmlError(int number, const std::string& message)
        : std::runtime_error(message), number(number) {}
    int number;
};

enum XmlErrorNumber : int {
    kXmlInvalidArgument = 5, // a value to unquote is a lone double quote
    kXmlOverflow = 6,        // more than 32768 closing-tag lines
    kXmlSubscript = 9,       // selection index outside the list
    kXmlFileNotFound = 53,   // no ordinary file at the path
    kXmlOutOfMemory = 7,     // a file too large to hold
    kXmlFileAccess = 75,     // the file exists but cannot be opened or read
    kXmlNotLoaded = 1001,    // no document given, or reset since
};

class XMLLib {
public:
    // What a search that finds nothing returns: one character of code 0, so that
    // callers can tell it from an empty value that was found.
    static const std::string& NotFound();

    // Value of attribute `key` of the first one-line element whose line contains
    // "<" + `element`, searched in `text` (not in the document). `defaultValue`
    // only for an empty quoted value; NotFound() for anything missing or unquoted.
    std::string GetSelectionValue(const std::string& text, const std::string& element,
                                  const std::string& key, const std::string& defaultValue) const;
    // The line GetSelectionValue looks at for each of `elements` (none when no line
    // mentions it), all found in one pass over `text`.
    std::vector<std::optional<std::string_view>>
    SelectionLines(std::string_view text, const std::vector<std::string>& elements) const;
    // GetSelectionValue's answer from the line found for its element.
    std::string SelectionLineValue(std::optional<std::string_view> line, const std::string& key,
                                   const std::string& defaultValue) const;
    bool SelectionExists(const std::string& name) const;
    // Text between <name> and </name>, without one leading CR LF; NotFound() when
    // either tag is missing.
    std::string GetSelection(const std::string& name) const;
    // The same text, in the document; none where GetSelection gives NotFound().
    std::optional<std::string_view> SelectionText(const std::string& name) const;

    // Loads the bytes of the ordinary file at `path` as the document. Files larger than
    // kMaxFileSize are refused (error 7) rather than read for minutes.
    void XMLLoadFormFile(const QString& path);
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    const std::string& XMLData() const { return m_data; }
    // Gives a document: stores it, marks it loaded, then reads the declaration and
    // the selection list. A failure of the last two leaves the text stored and loaded.
    void setXMLData(std::string text);
    void XMLReset();

    std::string XMLVersion() const;
    void setXMLVersion(std::string version) { m_version = std::move(version); }
    std::string XMLEncoding() const;
    void setXMLEncoding(std::string encoding) { m_encoding = std::move(encoding); }
    bool XMLLoaded() const { return m_loaded; }

    // The upper index of the selection list: the count minus one, -1 for none.
    std::int16_t XMLSelectionCount() const;
    // Selection `index` (0 = the first closing-tag line of the document).
    std::string XMLSelectionName(int index) const;

private:
    void CheckLoaded() const;
    void BuildSelectionList();
    void ParseDeclaration();

    std::string m_data;
    std::string m_version;
    std::string m_encoding;
    bool m_loaded = false;
    std::int16_t m_upperIndex = 0;
    std::vector<std::string> m_names;
};

} // namespace quorvane
