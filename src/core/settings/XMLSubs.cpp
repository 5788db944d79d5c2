#include "XMLSubs.h"

#include "Appearance.h"
#include "SettingsValues.h"
#include "XMLLib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <sys/stat.h>

namespace quorvane {

namespace {

const QString kFileName = QStringLiteral("/talvex_setting.xml");
const QString kErrorTitle = QStringLiteral("Error");

// The folder's text, without creating anything; empty when there is no home folder.
QString folderText() {
    const QString xdg = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    QString base;
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) { // a relative one is to be ignored
        base = xdg;
    } else {
        const QString home = QFile::decodeName(qgetenv("HOME"));
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            return {};
        base = home + QStringLiteral("/.cache");
    }
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/quorvane/");
}

// Creates every missing folder of `path` with mode 0700, so the settings are never
// readable by other users, even for a moment.
bool makeUserFolder(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    for (qsizetype i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/')
            continue;
        const QByteArray prefix = p.left(i);
        if (::mkdir(prefix.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path to name in a message when the folder itself is not available.
QString pathForMessage() { return folderText() + kFileName; }

QString accessErrorText(const QString& path) { return QStringLiteral("Can not access to ") + path; }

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

// Writes `text` as the whole file at `path`, replacing the old file in one step. A link
// planted at the path is replaced, never written through.
bool writeSettingsFile(const QString& path, const std::string& text) {
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeOrTell(const std::string& text, SettingsUi& ui) {
    QString path;
    try {
        path = SettingsPath();
    } catch (const std::exception&) {
        ui.showWriteError(accessErrorText(pathForMessage()), kErrorTitle);
        return false;
    }
    if (writeSettingsFile(path, text))
        return true;
    ui.showWriteError(accessErrorText(path), kErrorTitle);
    return false;
}

// One pass of the load: steps from building the path to the last value.
void loadOnce(Settings& s, SettingsUi& ui) {
    const QString path = SettingsPath();
    if (!QFileInfo::exists(path))
        WriteDefaultSettings(ui);
    XMLLib& reader = settingsReader();
    reader.XMLReset();
    reader.XMLLoadFormFile(path);
    ReadSettings(reader, s);
}

} // namespace

QString SettingsFolder() {
    const QString folder = folderText();
    if (folder.isEmpty())
        throw std::runtime_error("No home folder for the settings");
    if (!makeUserFolder(folder))
        throw std::runtime_error("Cannot create the settings folder " + folder.toStdString());
    return folder;
}

QString SettingsPath() { return SettingsFolder() + kFileName; }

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

bool WriteDefaultSettings(SettingsUi& ui) {
    return writeOrTell(settingsFileText(defaultSettings()), ui);
}

bool SaveSettings(const Settings& s, SettingsUi& ui) {
    return writeOrTell(settingsFileText(s), ui);
}

XMLLib& settingsReader() {
    static XMLLib reader;
    return reader;
}

void ReadSettings(const XMLLib& reader, Settings& s) {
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

bool LoadSettings(Settings& s, SettingsUi& ui) {
    // The repeated load after writing the defaults runs once at most: when the defaults
    // cannot be written or read back, the run goes on with what is in place.
    for (int attempt = 1;; ++attempt) {
        try {
            loadOnce(s, ui);
            return true;
        } catch (const std::exception&) {
            if (attempt == 2 || !WriteDefaultSettings(ui))
                return false;
        }
    }
}

} // namespace quorvane
