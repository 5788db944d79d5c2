// libFuzzer target: any bytes as a document for the XML reader, with element and key
// names taken from the input. Checks that every answer is "not found", the default,
// or a piece of the text asked about, and that only the reader's own errors leave it.
#include "core/settings/XMLLib.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using quorvane::XmlError;
using quorvane::XMLLib;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool pieceOf(const std::string& part, const std::string& whole) {
    return part == XMLLib::NotFound() || whole.find(part) != std::string::npos;
}

void expectError(int number, const XmlError& e) { check(e.number == number); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string element = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(12);
    const std::string doc = in.ConsumeRemainingBytesAsString();

    XMLLib x;
    try {
        x.setXMLData(doc);
    } catch (const XmlError& e) {
        check(e.number == quorvane::kXmlInvalidArgument || e.number == quorvane::kXmlOverflow);
    }
    check(x.XMLLoaded() && x.XMLData() == doc);
    x.XMLVersion();
    x.XMLEncoding();

    const int upper = x.XMLSelectionCount();
    check(upper >= -1);
    for (int i = 0; i <= upper && i < 16; ++i) {
        std::string name;
        try {
            name = x.XMLSelectionName(i);
        } catch (const XmlError& e) {
            // only when the declaration failed before the list was built
            expectError(quorvane::kXmlSubscript, e);
            check(upper == 0);
            break;
        }
        try {
            const std::string inner = x.GetSelection(name);
            check(pieceOf(inner, doc));
            check(x.SelectionExists(name) || inner == XMLLib::NotFound());
        } catch (const XmlError& e) {
            expectError(quorvane::kXmlInvalidArgument, e);
        }
    }
    try {
        x.XMLSelectionName(upper + 1);
        check(false);
    } catch (const XmlError& e) {
        expectError(quorvane::kXmlSubscript, e);
    }
    try {
        check(pieceOf(x.GetSelection(element), doc));
    } catch (const XmlError& e) {
        expectError(quorvane::kXmlInvalidArgument, e);
    }
    try {
        const std::string v = x.GetSelectionValue(doc, element, key, "default");
        check(v == "default" || pieceOf(v, doc));
    } catch (const XmlError& e) {
        expectError(quorvane::kXmlInvalidArgument, e);
    }

    x.XMLReset();
    try {
        x.GetSelection(element);
        check(false);
    } catch (const XmlError& e) {
        expectError(quorvane::kXmlNotLoaded, e);
    }
    return 0;
}
