// libFuzzer target: any bytes as the settings file, read the way the start-up load reads
// it. A file that loads must save and load again to the same settings.
#include "core/settings/SettingsValues.h"
#include "core/settings/XMLLib.h"
#include "core/settings/XMLSubs.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quorvane;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);

    // The conversions on their own, with the whole input as one value.
    const double n = readNumber(file);
    check(!std::isnan(n));
    readBoolean(file);

    // One reader for every load, as in the program.
    static XMLLib reader;
    reader.XMLReset();
    Settings s;
    try {
        reader.setXMLData(file);
        readSettings(reader, s);
    } catch (const XmlError&) {
        return 0;
    } catch (const SettingsValueError&) {
        return 0;
    }

    for (const SettingKey& k : kSettingKeys) {
        const double v = settingValue(s, k.id);
        check(k.kind == SettingKind::Sound ||
              (v >= k.loadMin && v <= k.loadMax && v == std::floor(v)));
    }
    XMLLib again;
    again.setXMLData(settingsFileText(s));
    Settings t;
    readSettings(again, t); // throws, and so fails the run, if the saved file does not load
    if (s.Font_Style < 0 || s.Font_Style > 3)
        s.Font_Style = 0; // the save writes the style the text shows
    check(s == t);
    return 0;
}
