#include "XMLSubs.h"

#include "Appearance.h"
#include "PrivateFolder.h"
#include "SettingsValues.h"
#include "XMLLib.h"

#include <QDir>
#include <QFile>

#include <array>
#include <charconv>
#include <cmath>

namespace quorvane {

namespace {

const QByteArray kName = QByteArrayLiteral("talvex_setting.xml");
const QByteArray kDamagedName = QByteArrayLiteral("talvex_setting.xml.damaged");
const QString kFileName = QStringLiteral("/talvex_setting.xml");
const QString kErrorTitle = QStringLiteral("Error");

// $<variable>/quorvane/, or ~/<fallback>/quorvane/ when the variable is unset, empty or
// relative (the XDG rule); empty when there is no home folder either.
QString userFolderText(const char* variable, const char* fallback) {
    const QString xdg = QFile::decodeName(qgetenv(variable));
    QString base;
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        base = xdg;
    } else {
        const QString home = QFile::decodeName(qgetenv("HOME"));
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            return {};
        base = home + QLatin1Char('/') + QLatin1String(fallback);
    }
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/quorvane/");
}

QString configFolderText() { return userFolderText("XDG_CONFIG_HOME", ".config"); }

// The path to name in a message, also when the folder is not available.
QString pathForMessage() { return configFolderText() + kFileName; }

QString accessErrorText(const QString& path) { return QStringLiteral("Can not access to ") + path; }

void tell(SettingsUi& ui) { ui.showWriteError(accessErrorText(pathForMessage()), kErrorTitle); }

std::string valueText(const SettingKey& key, const Settings& s) {
    const double v = settingValue(s, key.id);
    switch (key.kind) {
    case SettingKind::Sound: return v != 0 ? "1" : "0";
    case SettingKind::Colour: return std::to_string(static_cast<std::int32_t>(v));
    case SettingKind::Style: {
        // The save reads the bold and italic flags, so the code is always 0 to 3.
        return std::to_string(styleCode(styleFlags(static_cast<int>(v))));
    }
    case SettingKind::Size: {
        if (!std::isfinite(v) || v == 0)
            return "0";
        // Shortest exact decimal with "." whatever the locale: 10, 9.75.
        std::array<char, 400> buf{};
        const auto r =
            std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
        return std::string(buf.data(), r.ptr);
    }
    }
    return "0";
}

bool writeOrTell(PrivateFolder& folder, const std::string& text, SettingsUi& ui) {
    if (folder.write(kName, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        return true;
    tell(ui);
    return false;
}

// Reads the file of the folder into `s`; throws on any failure.
void loadFrom(PrivateFolder& folder, Settings& s) {
    const std::optional<QByteArray> bytes = folder.read(kName, XMLLib::kMaxFileSize);
    if (!bytes)
        throw XmlError(kXmlFileAccess,
                       "Path/File access error: " + folder.errorString().toStdString());
    XMLLib& reader = settingsReader();
    reader.XMLReset();
    reader.setXMLData(std::string(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    readSettings(reader, s);
}

// A settings file of an earlier version, in the cache folder, is carried over once: the
// same bytes, then the old file removed.
void carryOverOldFile(PrivateFolder& folder) {
    if (folder.entry(kName) != PrivateFolder::Entry::None)
        return;
    PrivateFolder old(cacheFolder(), PrivateFolder::Mode::Open);
    old.removeStaleTemporaries(kName); // what an interrupted save of an earlier version left
    const std::optional<QByteArray> bytes = old.read(kName, XMLLib::kMaxFileSize);
    if (bytes && folder.write(kName, *bytes))
        old.remove(kName);
}

} // namespace

QString settingsFolder() {
    const PrivateFolder folder(configFolderText(), PrivateFolder::Mode::Create);
    if (!folder.isOpen())
        throw std::runtime_error("The settings folder " + folder.path().toStdString() +
                                 " cannot be used: " + folder.errorString().toStdString());
    return folder.path();
}

QString settingsPath() { return settingsFolder() + kFileName; }

QString cacheFolder() { return userFolderText("XDG_CACHE_HOME", ".cache"); }

std::string settingsFileText(const Settings& s) {
    std::string text = "<Setting>\r\n    <Set>\r\n";
    for (const SettingKey& key : kSettingKeys) {
        text += "\t<";
        text += key.name;
        text += " value=\"";
        text += valueText(key, s);
        text += "\"/>\r\n";
    }
    text += "    </Set>\r\n</Setting>\r\n";
    return text;
}

bool writeDefaultSettings(SettingsUi& ui) { return saveSettingsFile(defaultSettings(), ui); }

bool saveSettingsFile(const Settings& s, SettingsUi& ui) {
    PrivateFolder folder(configFolderText(), PrivateFolder::Mode::Create);
    if (!folder.isOpen()) {
        tell(ui);
        return false;
    }
    return writeOrTell(folder, settingsFileText(s), ui);
}

XMLLib& settingsReader() {
    static XMLLib reader;
    return reader;
}

void readSettings(const XMLLib& reader, Settings& s) {
    const std::string text = reader.GetSelection(reader.XMLSelectionName(1));
    Settings appearance = s;
    for (const SettingKey& key : kSettingKeys) {
        const std::string value =
            reader.GetSelectionValue(text, std::string(key.name), "value", " ");
        if (key.kind == SettingKind::Sound) {
            const std::optional<bool> on = readBoolean(value);
            if (!on)
                throw SettingsValueError(13, "Type mismatch");
            setSettingValue(s, key.id, *on); // stored at once, kept if a later value fails
        } else {
            const std::optional<double> n = toKeyRange(key, readNumber(value));
            if (!n)
                throw SettingsValueError(6, "Overflow");
            setSettingValue(appearance, key.id, *n);
        }
    }
    for (const SettingKey& key : kSettingKeys)
        if (key.kind != SettingKind::Sound)
            setSettingValue(s, key.id, settingValue(appearance, key.id));
}

bool loadSettingsFile(Settings& s, SettingsUi& ui) {
    PrivateFolder folder(configFolderText(), PrivateFolder::Mode::Create);
    if (!folder.isOpen()) { // missing and not makeable, or not the user's alone
        tell(ui);
        s = defaultSettings();
        return false;
    }
    folder.removeStaleTemporaries(kName);
    carryOverOldFile(folder);
    const std::string defaults = settingsFileText(defaultSettings());
    // The load after writing the defaults runs once at most: when the defaults cannot be
    // written or read back, the run goes on with them all the same.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (folder.entry(kName) == PrivateFolder::Entry::None && !writeOrTell(folder, defaults, ui))
            break;
        try {
            loadFrom(folder, s);
            return true;
        } catch (const std::exception&) {
            // the defaults replace a damaged file, which is first kept beside them
            const PrivateFolder::Entry e = folder.entry(kName);
            if (attempt == 1 &&
                (e == PrivateFolder::Entry::File || e == PrivateFolder::Entry::Link))
                folder.rename(kName, kDamagedName);
            if (attempt == 2 || !writeOrTell(folder, defaults, ui))
                break;
        }
    }
    s = defaultSettings();
    return false;
}

} // namespace quorvane
