// The settings file: its folder, its 15 lines, the start-up load with its fallbacks to
// the defaults, and the save.
#include "core/settings/XMLLib.h"
#include "core/settings/XMLSubs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvane;

namespace {

// Counts the message boxes the settings file asks for.
struct FakeUi : SettingsUi {
    // Records each call in order instead of showing anything, so a test can check both how many
    // boxes were asked for and their exact wording.
    void showWriteError(const QString& text, const QString& title) override {
        texts << text;
        titles << title;
    }
    // Parallel lists: entry i of `texts` and entry i of `titles` come from the same call.
    QStringList texts, titles;
};

// The exact bytes `settingsFileText(defaultSettings())` must produce: CRLF line ends, tab-indented
// leaves and 15 lines. Tests build damaged or changed files from it and expect it back wherever a
// load replaces a file.
const QByteArray kDefaultFile = "<Setting>\r\n"
                                "    <Set>\r\n"
                                "\t<Sound_WordImported value=\"1\"/>\r\n"
                                "\t<Sound_Button value=\"1\"/>\r\n"
                                "\t<Sound_Tabs value=\"1\"/>\r\n"
                                "\t<Sound_SmallSizeDic value=\"1\"/>\r\n"
                                "\t<Sound_LargeSizeDic value=\"1\"/>\r\n"
                                "\t<Color_SearchBox value=\"16777215\"/>\r\n"
                                "\t<Color_WordList value=\"16777215\"/>\r\n"
                                "\t<Color_Meaning value=\"61183\"/>\r\n"
                                "\t<Font_Color value=\"657930\"/>\r\n"
                                "\t<Font_Size value=\"10\"/>\r\n"
                                "\t<Font_Style value=\"0\"/>\r\n"
                                "    </Set>\r\n"
                                "</Setting>\r\n";

// The defaults as `valuesOf` prints them, in the same order as the keys in `kDefaultFile`.
const char* const kDefaults = "1 1 1 1 1 16777215 16777215 61183 657930 10 0";

// The default file with the value of `key` replaced by `value`.
QByteArray withValue(const char* key, const QByteArray& value) {
    // `key` must be one present in `kDefaultFile`. For "Font_Size" the marker is `<Font_Size
    // value="`, so `from` points just past the opening quote and `to` at the closing one.
    // Replacing that span turns `value="10"` into `value="9.75"`; an empty `value` gives
    // `value=""`.
    QByteArray f = kDefaultFile;
    const QByteArray marker = QByteArray("<") + key + " value=\"";
    const qsizetype from = f.indexOf(marker) + marker.size();
    const qsizetype to = f.indexOf('"', from);
    return f.replace(from, to - from, value);
}

// Replaces the whole line from its tab up to, but not including, its CRLF, so an empty `line`
// leaves a blank line behind. The space after the key keeps "Sound_Button" from matching a longer
// name.
QByteArray withLine(const char* key, const QByteArray& line) {
    QByteArray f = kDefaultFile;
    const qsizetype from = f.indexOf(QByteArray("\t<") + key + " ");
    const qsizetype to = f.indexOf("\r\n", from);
    return f.replace(from, to - from, line);
}

// The eleven values in file order, as the file writes them.
QByteArray valuesOf(const Settings& s) {
    // Follows the order of `kSettingKeys`. The 'g' format with 15 digits prints whole numbers
    // without an exponent or a fraction, so 16777215 stays "16777215" and 9.75 stays "9.75".
    QByteArrayList v;
    for (const SettingKey& k : kSettingKeys)
        v << QByteArray::number(settingValue(s, k.id), 'g', 15);
    return v.join(' ');
}

// A failed open yields a marker text, so a missing file can never compare equal to an expected
// empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Truncates any earlier content and checks that every byte was written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// `lstat` reports a link's own mode rather than its target's. The mask keeps the permission bits,
// and a missing path gives -1, which fails any mode comparison.
int modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs `body` in a child process and returns what it reported; the child's limits and
// mounts end with it.
QByteArray inChild(const std::function<QByteArray()>& body) {
    // The pipe is made before the fork so parent and child share both ends.
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    // Only the child runs `body`, so any limits, mounts or environment changes it makes vanish
    // when it exits.
    const pid_t pid = ::fork();
    // The child writes the whole report at once and leaves with `_exit`, which skips atexit
    // handlers and stdio flushing in the copied process. A short write makes the exit code 1.
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = body();
        const bool sent =
            ::write(fds[1], report.constData(), size_t(report.size())) == ssize_t(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent closed its own write end above, so `read` returns 0 once the child exits. Without
    // that close the loop would never end.
    QByteArray report;
    char buf[4096];
    // EINTR is retried; any other read error stops reading and keeps what arrived so far.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        report.append(buf, n);
    }
    ::close(fds[0]);
    // A failed fork, a signal death or a nonzero exit all add a prefix to the partial report. Any
    // comparison against an expected report then fails with the child's output visible.
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the child failed: " + report;
    return report;
}

} // namespace

// QtTest runs `init` before and `cleanup` after each slot, so every test starts with a fresh
// temporary home and fresh environment variables.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    // Points HOME and both XDG variables into the new temporary home. The real user's folders are
    // never touched, and variables a previous test changed are set back.
    void init();
    // Resetting the pointer deletes the temporary home together with everything a test made in it.
    void cleanup();
    void folder_data();
    void folder();
    void folderThatCannotBeMade();
    void defaultFileText();
    void firstStartWritesDefaults();
    void load_data();
    void load();
    void largeFiles();
    void flagsReadBeforeAFailureStay();
    void folderNotWritable();
    void directoryAtThePath();
    void linkAtThePath_data();
    void linkAtThePath();
    void saveFormat_data();
    void saveFormat();
    void saveRoundTrip();
    void saveReplacesAPlantedLink();
    void saveFailureTellsOnce();
    void cacheFolder();
    void carryOverFromTheCacheFolder_data();
    void carryOverFromTheCacheFolder();
    void saveHitsAWriteFailure_data();
    void saveHitsAWriteFailure();
    void staleTemporariesRemovedAtStart();
    void refusedFolder_data();
    void refusedFolder();

private:
    // Held by pointer so each `init` can replace it and `cleanup` can remove it between tests.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_config; // XDG_CONFIG_HOME
    // Keeps the doubled slash that the message texts and `settingsPath()` contain, because the
    // settings folder already ends in a slash.
    QString path() const { return m_config + "/quorvane//talvex_setting.xml"; }
    // The name a replaced settings file is moved to when a load falls back to the defaults.
    QString damagedPath() const { return path() + ".damaged"; }
};

void TestSettingsFile::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_config = m_home->filePath("config");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home->filePath("cache")));
}

void TestSettingsFile::cleanup() { m_home.reset(); }

// The rows show that a trailing slash is collapsed, and that an unset, empty or relative
// XDG_CONFIG_HOME falls back to `.config` under HOME.
void TestSettingsFile::folder_data() {
    QTest::addColumn<QString>("xdg"); // "-" for unset; relative to the home folder otherwise
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << "config"
                                     << "config/quorvane/";
    QTest::newRow("trailing slashes") << "config//"
                                      << "config/quorvane/";
    QTest::newRow("unset") << "-"
                           << ".config/quorvane/";
    QTest::newRow("empty") << ""
                           << ".config/quorvane/";
    QTest::newRow("relative is ignored") << "relative"
                                         << ".config/quorvane/";
}

void TestSettingsFile::folder() {
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    const QString home = m_home->path();
    // "relative" sets a literal relative path that is not under the home folder, and an empty
    // `xdg` sets the variable to an empty string.
    if (xdg == "-")
        qunsetenv("XDG_CONFIG_HOME");
    else if (xdg == "relative")
        qputenv("XDG_CONFIG_HOME", "relative/config");
    else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.isEmpty() ? "" : home + "/" + xdg));

    // `settingsFolder()` makes the folder as well as naming it, which is why `isDir` is checked
    // next.
    const QString folder = settingsFolder();
    QCOMPARE(folder, home + "/" + expected);
    QVERIFY(QFileInfo(folder).isDir());
    // Only the user can look in, also in the folders made on the way.
    QCOMPARE(modeOf(folder), 0700);
    // `lstat` on ".../quorvane/.." reaches the parent, for example home/config, which the call
    // also had to make.
    QCOMPARE(modeOf(QFileInfo(folder + "..").absoluteFilePath()), 0700);
    // The folder ends in a slash, so this path holds "//", the form `path()` copies.
    QCOMPARE(settingsPath(), folder + "/talvex_setting.xml");
    QCOMPARE(settingsFolder(), folder); // an existing folder is fine
}

// XDG_CONFIG_HOME names a regular file, so no folder can be made under it and `settingsFolder`
// throws.
void TestSettingsFile::folderThatCannotBeMade() {
    writeFile(m_home->filePath("file"), "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath("file")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, settingsFolder());
    qunsetenv("XDG_CONFIG_HOME");
    // With no XDG_CONFIG_HOME and an empty HOME there is nothing to fall back on, so it throws
    // again.
    qputenv("HOME", "");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, settingsFolder());
}

void TestSettingsFile::defaultFileText() {
    const std::string text = settingsFileText(defaultSettings());
    QCOMPARE(QByteArray(text.data(), qsizetype(text.size())), kDefaultFile);
    // Fifteen CRLFs means the last line also ends in CRLF.
    QCOMPARE(kDefaultFile.count("\r\n"), 15);
}

// No file exists yet: the load writes the defaults, returns true and shows no box.
void TestSettingsFile::firstStartWritesDefaults() {
    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(ui.texts, QStringList());
    QCOMPARE(readFile(path()), kDefaultFile);
    QCOMPARE(s, defaultSettings());
}

void TestSettingsFile::load_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("values");
    // True when the load wrote `kDefaultFile` and moved the given bytes to the damaged path.
    QTest::addColumn<bool>("replaced"); // by the default file

    QTest::newRow("default file") << kDefaultFile << QByteArray(kDefaults) << false;
    // Names in any case and order, leaves before `<Set>`, comments and no final CRLF still load
    // without replacement. The expected values give "false" as 0, "TRUE" and " 1 " and "-1" as 1,
    // "&HFF00" as 65280, "1e3" as 1000 and "-0" as 0.
    const QByteArray shuffled = "<SETTING>\r\n"
                                "  \t<font_size value=\"12\"/>\r\n"
                                "<Set>\r\n"
                                "\t\t<Color_SearchBox value=\"255\"/>\r\n"
                                "  <!-- a remark -->\r\n"
                                "  <SOUND_TABS value=\"0\"/>\r\n"
                                "<Sound_WordImported value=\"false\"/>\r\n"
                                "<Sound_Button value=\"TRUE\"/>\r\n"
                                "<Sound_SmallSizeDic value=\" 1 \"/>\r\n"
                                "<Sound_LargeSizeDic value=\"-1\"/>\r\n"
                                "<Color_WordList value=\"&HFF00\"/>\r\n"
                                "<Color_Meaning value=\"1e3\"/>\r\n"
                                "<Font_Color value=\"-0\"/>\r\n"
                                "<Font_Style value=\"3\"/>\r\n"
                                "\t</Set>\r\n"
                                "</Setting>";
    QTest::newRow("other order, case, indents, extra lines")
        << shuffled << QByteArray("0 1 0 1 1 255 65280 1000 0 12 3") << false;
    // A switch word other than True or False, a missing attribute or an empty value replaces the
    // file, while "True " with a blank is still read.
    QTest::newRow("sound word other than True or False")
        << withValue("Sound_Tabs", "yes") << QByteArray(kDefaults) << true;
    QTest::newRow("sound line without value attribute")
        << withLine("Sound_Button", "\t<Sound_Button/>") << QByteArray(kDefaults) << true;
    QTest::newRow("sound value empty")
        << withValue("Sound_Button", "") << QByteArray(kDefaults) << true;
    QTest::newRow("sound True with a blank")
        << withValue("Sound_WordImported", "True ") << QByteArray(kDefaults) << false;
    // A colour that is not a number, or a missing colour line, loads as 0 and keeps the file.
    QTest::newRow("colour not a number")
        << withValue("Color_Meaning", "yellow")
        << QByteArray("1 1 1 1 1 16777215 16777215 0 657930 10 0") << false;
    QTest::newRow("colour line missing")
        << withLine("Color_WordList", "") << QByteArray("1 1 1 1 1 16777215 0 61183 657930 10 0")
        << false;
    // The loaded size is rounded to a whole number with halves to even: 9.75 becomes 10, 10.5
    // becomes 10 and 11.5 becomes 12.
    QTest::newRow("size 9.75") << withValue("Font_Size", "9.75")
                               << QByteArray("1 1 1 1 1 16777215 16777215 61183 657930 10 0")
                               << false;
    QTest::newRow("size 10.5 to even")
        << withValue("Font_Size", "10.5")
        << QByteArray("1 1 1 1 1 16777215 16777215 61183 657930 10 0") << false;
    QTest::newRow("size 11.5 to even")
        << withValue("Font_Size", "11.5")
        << QByteArray("1 1 1 1 1 16777215 16777215 61183 657930 12 0") << false;
    QTest::newRow("style 7 is kept (applied as regular)")
        << withValue("Font_Style", "7")
        << QByteArray("1 1 1 1 1 16777215 16777215 61183 657930 10 7") << false;
    // Values that do not fit a colour or a size, a broken attribute, missing closing tags, LF line
    // ends, an empty file and binary bytes all lead to the default file.
    QTest::newRow("colour beyond 32 bits")
        << withValue("Font_Color", "&HFFFFFFFFF") << QByteArray(kDefaults) << true;
    QTest::newRow("size beyond 16 bits")
        << withValue("Font_Size", "1e99") << QByteArray(kDefaults) << true;
    QTest::newRow("lone quote as value")
        << withLine("Font_Size", "\t<Font_Size value=\"/>") << QByteArray(kDefaults) << true;
    QTest::newRow("no container closing lines")
        << QByteArray(kDefaultFile).replace("    </Set>\r\n</Setting>\r\n", "")
        << QByteArray(kDefaults) << true;
    QTest::newRow("one closing-tag line")
        << QByteArray(kDefaultFile).replace("</Setting>\r\n", "") << QByteArray(kDefaults) << true;
    QTest::newRow("LF line ends") << QByteArray(kDefaultFile).replace("\r\n", "\n")
                                  << QByteArray(kDefaults) << true;
    QTest::newRow("empty") << QByteArray() << QByteArray(kDefaults) << true;
    // The explicit length keeps the leading NUL byte that a plain C string would end at.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\r\n\x01</", 9) << QByteArray(kDefaults)
                            << true;
}

void TestSettingsFile::load() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, values);
    QFETCH(bool, replaced);
    // `writeFile` makes no folders, so the settings folder is created first.
    QVERIFY(QDir().mkpath(m_config + "/quorvane"));
    writeFile(path(), file);
    // A damaged file already present shows that only a replacing load overwrites it.
    writeFile(damagedPath(), "an older damaged file");
    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(valuesOf(s), values);
    QCOMPARE(readFile(path()), replaced ? kDefaultFile : file);
    // what the user had is kept beside the defaults, the newest damaged file only
    QCOMPARE(readFile(damagedPath()), replaced ? file : QByteArray("an older damaged file"));
    // Even a replacing load asks for no message box.
    QCOMPARE(ui.texts, QStringList());
}

void TestSettingsFile::largeFiles() {
    // 10 MB of extra lines still load; a file beyond the reader's limit is replaced.
    QVERIFY(QDir().mkpath(m_config + "/quorvane"));
    // 10 MiB divided by 20 gives 524288 copies of the comment line inserted before `</Set>`.
    QByteArray big =
        QByteArray(kDefaultFile)
            .replace("    </Set>",
                     QByteArray("\t<!-- padding -->\r\n").repeated(10 * 1024 * 1024 / 20) +
                         "    </Set>");
    // A non-default colour proves the big file was parsed rather than replaced by the defaults.
    big.replace("\"61183\"", "\"255\"");
    writeFile(path(), big);
    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(s.Color_Meaning, 255);
    // An unchanged size shows the load did not rewrite a file it could read.
    QCOMPARE(QFileInfo(path()).size(), big.size());

    QFile f(path());
    // Growing the file one byte past the reader's limit makes the same load fall back, resetting
    // `s` from 255 to the defaults.
    QVERIFY(f.resize(XMLLib::kMaxFileSize + 1));
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(s, defaultSettings());
    QCOMPARE(readFile(path()), kDefaultFile);
    QCOMPARE(ui.texts, QStringList());
}

void TestSettingsFile::flagsReadBeforeAFailureStay() {
    // The third switch fails: the first two are stored already; the third and later ones
    // and the appearance keep what they had.
    XMLLib reader;
    // The second `replace` matches the value right before the Sound_SmallSizeDic line, which
    // belongs to Sound_Tabs, so the third switch becomes "x".
    reader.setXMLData(
        withValue("Sound_Button", "0")
            .replace("\"1\"/>\r\n\t<Sound_SmallSizeDic", "\"x\"/>\r\n\t<Sound_SmallSizeDic")
            .toStdString());
    // The fields not set here read back as 0, as the expected string shows.
    Settings s;
    s.Sound_Tabs = true;
    s.Color_SearchBox = 42;
    QVERIFY_THROWS_EXCEPTION(SettingsValueError, readSettings(reader, s));
    // The expected string shows Sound_WordImported 1 and Sound_Button 0 already read, Sound_Tabs
    // still true and Color_SearchBox still 42, with all later fields unchanged.
    QCOMPARE(valuesOf(s), QByteArray("1 0 1 0 0 42 0 0 0 0 0"));
}

void TestSettingsFile::folderNotWritable() {
    // The settings folder cannot be made: one message box, no endless retry, and the run
    // goes on with the defaults.
    writeFile(m_home->filePath("file"), "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath("file")));
    FakeUi ui;
    Settings s;
    s.Font_Color = 5;
    // The load returns false after exactly one box, and `s` is set to the defaults even though it
    // held 5 before.
    QVERIFY(!loadSettingsFile(s, ui));
    QCOMPARE(ui.texts, QStringList{"Can not access to " + m_home->filePath("file") +
                                   "/quorvane//talvex_setting.xml"});
    QCOMPARE(ui.titles, QStringList{"Error"});
    QCOMPARE(s, defaultSettings());
}

// A folder sitting where the file belongs makes the load fail with one box, and the folder stays
// in place.
void TestSettingsFile::directoryAtThePath() {
    QVERIFY(QDir().mkpath(path()));
    FakeUi ui;
    Settings s;
    QVERIFY(!loadSettingsFile(s, ui));
    QCOMPARE(ui.texts, QStringList{"Can not access to " + path()});
    QVERIFY(QFileInfo(path()).isDir());
}

void TestSettingsFile::linkAtThePath_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("dangling link") << false;
    QTest::newRow("link to a settings file elsewhere") << true;
}

void TestSettingsFile::linkAtThePath() {
    // A link is never followed: the defaults replace it, the link is kept aside and
    // whatever it points to is left alone.
    QFETCH(bool, targetExists);
    QVERIFY(QDir().mkpath(m_config + "/quorvane"));
    const QString target = m_home->filePath("elsewhere.xml");
    const QByteArray elsewhere = withValue("Sound_Tabs", "0");
    if (targetExists)
        writeFile(target, elsewhere);
    // The settings path becomes a symbolic link to `target`, which exists only in the second row.
    QVERIFY(QFile::link(target, path()));
    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(s, defaultSettings());
    QVERIFY(!QFileInfo(path()).isSymLink());
    QCOMPARE(readFile(path()), kDefaultFile);
    // The link itself is moved to the damaged path, still pointing where it did.
    QCOMPARE(QFileInfo(damagedPath()).symLinkTarget(), target);
    // A dangling target is not created by the load.
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(readFile(target), elsewhere);
}

void TestSettingsFile::saveFormat_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("colour");
    // Expected Color_SearchBox, Font_Size and Font_Style values, separated by spaces.
    QTest::addColumn<QByteArray>("lines"); // the Color_SearchBox, Font_Size and Font_Style values
    QTest::newRow("whole size") << 10.0 << 0 << 16777215 << QByteArray("16777215 10 0");
    QTest::newRow("fractional size") << 9.75 << 1 << 1 << QByteArray("1 9.75 1");
    QTest::newRow("half size, bold italic") << 12.5 << 3 << 0 << QByteArray("0 12.5 3");
    QTest::newRow("negative colour") << 8.0 << 2 << -5 << QByteArray("-5 8 2");
    // On save a style outside 0 to 3 is written as 0, while a load keeps 7 (see `load_data`).
    QTest::newRow("style outside 0 to 3 is regular")
        << 16.0 << 7 << 2147483647 << QByteArray("2147483647 16 0");
    QTest::newRow("smallest colour")
        << 0.0 << -1 << int(-2147483647 - 1) << QByteArray("-2147483648 0 0");
}

void TestSettingsFile::saveFormat() {
    QFETCH(double, size);
    QFETCH(int, style);
    QFETCH(int, colour);
    QFETCH(QByteArray, lines);
    Settings s = defaultSettings();
    s.Sound_Tabs = false;
    s.Font_Size = size;
    // Narrowed to 16 bits as the field needs; the last row's -1 is written as 0.
    s.Font_Style = std::int16_t(style);
    s.Color_SearchBox = colour;
    FakeUi ui;
    // The settings folder does not exist yet, so the save also makes it.
    QVERIFY(saveSettingsFile(s, ui));
    const QByteArray file = readFile(path());
    const QList<QByteArray> parts = lines.split(' ');
    QByteArray expected = withValue("Sound_Tabs", "0");
    // Color_SearchBox and Color_WordList both hold 16777215, so the match includes the following
    // Color_WordList tag to pick only the first.
    expected = QByteArray(expected).replace("\"16777215\"/>\r\n\t<Color_WordList",
                                            "\"" + parts[0] + "\"/>\r\n\t<Color_WordList");
    expected.replace("Font_Size value=\"10\"", "Font_Size value=\"" + parts[1] + "\"");
    expected.replace("Font_Style value=\"0\"", "Font_Style value=\"" + parts[2] + "\"");
    QCOMPARE(file, expected);
    QCOMPARE(ui.texts, QStringList());
}

void TestSettingsFile::saveRoundTrip() {
    // Starts from a default-built value rather than `defaultSettings()`, and `loaded` starts from
    // the defaults, so equality shows that every field was read from the file.
    Settings saved;
    saved.Sound_WordImported = true;
    saved.Sound_LargeSizeDic = true;
    saved.Color_SearchBox = 1;
    saved.Color_WordList = 16777214;
    saved.Color_Meaning = 657930;
    saved.Font_Color = 255;
    saved.Font_Size = 14;
    saved.Font_Style = 2;
    FakeUi ui;
    QVERIFY(saveSettingsFile(saved, ui));
    Settings loaded = defaultSettings();
    QVERIFY(loadSettingsFile(loaded, ui));
    QCOMPARE(loaded, saved);
    QCOMPARE(ui.texts, QStringList());
    // Nothing but the settings file is left in the folder.
    QCOMPARE(QDir(m_config + "/quorvane")
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{"talvex_setting.xml"});
}

// The save must replace the link itself with a regular file and leave the file it pointed to as it
// was.
void TestSettingsFile::saveReplacesAPlantedLink() {
    QVERIFY(QDir().mkpath(m_config + "/quorvane"));
    const QString target = m_home->filePath("victim.txt");
    writeFile(target, "precious");
    QVERIFY(QFile::link(target, path()));
    FakeUi ui;
    QVERIFY(saveSettingsFile(defaultSettings(), ui));
    QCOMPARE(readFile(target), QByteArray("precious"));
    QVERIFY(!QFileInfo(path()).isSymLink());
    QCOMPARE(readFile(path()), kDefaultFile);
}

void TestSettingsFile::saveFailureTellsOnce() {
    // A non-empty folder at the settings path cannot be replaced, so the save fails once and its
    // content stays.
    QVERIFY(QDir().mkpath(path()));
    writeFile(path() + "/keep", "x");
    FakeUi ui;
    QVERIFY(!saveSettingsFile(defaultSettings(), ui));
    QCOMPARE(ui.texts, QStringList{"Can not access to " + path()});
    QCOMPARE(ui.titles, QStringList{"Error"});
    QCOMPARE(readFile(path() + "/keep"), QByteArray("x"));
}

void TestSettingsFile::cacheFolder() {
    // where earlier versions kept the settings, and the export file still goes; not made
    QCOMPARE(quorvane::cacheFolder(), m_home->filePath("cache") + "/quorvane/");
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(quorvane::cacheFolder(), m_home->filePath(".cache") + "/quorvane/");
    qputenv("XDG_CACHE_HOME", "relative");
    QCOMPARE(quorvane::cacheFolder(), m_home->filePath(".cache") + "/quorvane/");
    // Naming the cache folder does not create it.
    QVERIFY(!QFileInfo::exists(m_home->filePath(".cache")));
    qputenv("HOME", "");
    // With an empty HOME the cache folder is an empty string, whereas `settingsFolder` throws in
    // the same case.
    QCOMPARE(quorvane::cacheFolder(), QString());
}

void TestSettingsFile::carryOverFromTheCacheFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("old file only") << "old";
    QTest::newRow("a file in both places") << "both";
    QTest::newRow("damaged old file") << "damaged";
    QTest::newRow("old folder others can write to") << "0777";
    QTest::newRow("both folders the same") << "same";
    QTest::newRow("old folder is a link") << "link";
}

void TestSettingsFile::carryOverFromTheCacheFolder() {
    // A settings file where earlier versions kept it is moved over at the first start,
    // byte for byte; nothing the user had is lost on the way.
    QFETCH(QString, kind);
    // The folder earlier versions used: `quorvane` under XDG_CACHE_HOME.
    QString old = m_home->filePath("cache") + "/quorvane";
    if (kind == "same") {
        // Cache and config homes coincide, so the old and new settings folders are the same
        // folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_config));
        old = m_config + "/quorvane";
    }
    if (kind == "link") { // a link to a folder that holds a settings file of its own
        const QString elsewhere = m_home->filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(m_home->filePath("cache")));
        // The old folder is a link to another folder. The later `mkpath` then succeeds and the
        // files are written through the link.
        QVERIFY(QFile::link(elsewhere, old));
    }
    QVERIFY(QDir().mkpath(old));
    // The damaged case uses LF line ends, which `load_data` shows to be replaced. The other cases
    // switch Sound_Tabs off, so a carried file shows up in `s`.
    const QByteArray oldBytes = kind == "damaged" ? QByteArray(kDefaultFile).replace("\r\n", "\n")
                                                  : withValue("Sound_Tabs", "0");
    writeFile(old + "/talvex_setting.xml", oldBytes);
    // A leftover temporary file beside the old settings file, to see when that folder is cleaned.
    writeFile(old + "/talvex_setting.xml.Ab12Cd", "left by a killed save");
    if (kind == "both") {
        QVERIFY(QDir().mkpath(m_config + "/quorvane"));
        writeFile(path(), kDefaultFile);
    }
    // An old folder others can write to is refused and not carried over.
    if (kind == "0777")
        QCOMPARE(::chmod(QFile::encodeName(old).constData(), 0777), 0);

    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    QCOMPARE(ui.texts, QStringList());
    // Only the "old" and "damaged" cases move the file away from the old folder.
    const bool carried = kind == "old" || kind == "damaged";
    const bool oldLeft = kind == "both" || kind == "0777" || kind == "same" || kind == "link";
    QCOMPARE(QFileInfo::exists(old + "/talvex_setting.xml"), oldLeft);
    if (oldLeft && kind != "same")
        QCOMPARE(readFile(old + "/talvex_setting.xml"), oldBytes);
    // the old folder is cleaned when it is read: not when it is refused or not needed
    QCOMPARE(QFileInfo::exists(old + "/talvex_setting.xml.Ab12Cd"),
             kind == "0777" || kind == "both" || kind == "link");
    if (kind == "damaged") {
        QCOMPARE(readFile(damagedPath()), oldBytes);
        QCOMPARE(s, defaultSettings());
    } else {
        // A carried or shared file is kept byte for byte; otherwise the defaults are written.
        QCOMPARE(readFile(path()), carried || kind == "same" ? oldBytes : kDefaultFile);
        QCOMPARE(s.Sound_Tabs, !(carried || kind == "same"));
    }
    // Here the new folder was made by the load itself, with mode 0700. In "both" and "same" the
    // test made it.
    if (kind != "both" && kind != "same") // made by the load
        QCOMPARE(modeOf(m_config + "/quorvane"), 0700);
}

void TestSettingsFile::saveHitsAWriteFailure_data() {
    QTest::addColumn<QString>("limit");
    QTest::newRow("file size limit") << "rlimit";
    QTest::newRow("full 64 KiB file system") << "tmpfs";
}

void TestSettingsFile::saveHitsAWriteFailure() {
    // A save whose writes fail part-way keeps the old file whole and says so. The failing
    // save runs in a child process, under a file size limit or on a tmpfs of its own
    // (root only) filled to the brim; the child reports back through a pipe.
    QFETCH(QString, limit);
    if (limit == "tmpfs" && ::geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    Settings changed = defaultSettings();
    changed.Sound_Tabs = false;
    changed.Font_Color = 255;
    const std::string before = settingsFileText(defaultSettings());
    // Under the size limit the old file must exist beforehand, so it is saved outside the child.
    // On tmpfs the mount hides the folder, so the first save happens inside the child.
    if (limit == "rlimit") {
        FakeUi ui;
        QVERIFY(saveSettingsFile(defaultSettings(), ui));
    }

    // Captures by reference but runs in the forked child, so nothing it changes reaches this
    // process.
    const QByteArray report = inChild([&]() -> QByteArray {
        if (limit == "rlimit") {
            ::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
            // 100 bytes is far less than the default file, so writing a new whole file must fail.
            const rlimit small{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
                return "setrlimit failed";
        } else {
            // A private mount namespace keeps the tmpfs from showing up outside the child.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "skip: no mount namespace";
            const QByteArray at = QFile::encodeName(m_config);
            // Mounted over the config home, so the first save below lands on the 64 KiB file
            // system.
            if (!QDir().mkpath(m_config) ||
                ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
                return "skip: tmpfs cannot be mounted";
            FakeUi first;
            if (!saveSettingsFile(defaultSettings(), first))
                return "the first save failed";
            // Unbuffered 512-byte blocks are written until one falls short, leaving the file
            // system full.
            QFile filler(m_config + "/filler");
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return "no filler";
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        FakeUi ui;
        if (saveSettingsFile(changed, ui))
            return "saved";
        // The report joins titles, texts and the file left on disk with "|", to be compared in one
        // step.
        return (ui.titles.join(',') + "|" + ui.texts.join(',') + "|" +
                QString::fromLatin1(readFile(path())))
            .toUtf8();
    });
    if (report.startsWith("skip: "))
        QSKIP(report.constData());
    // One "Error" box with the settings path and the old text unchanged on disk.
    QCOMPARE(report, ("Error|Can not access to " + path() + "|").toUtf8() +
                         QByteArray::fromStdString(before));
    // Only here is the folder still visible to the parent; the tmpfs ended with the child's
    // namespace.
    if (limit == "rlimit") {
        QCOMPARE(readFile(path()), QByteArray::fromStdString(before));
        QCOMPARE(QDir(m_config + "/quorvane").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"talvex_setting.xml"}); // the temporary file is gone
    }
}

void TestSettingsFile::staleTemporariesRemovedAtStart() {
    // A save killed before its rename leaves a temporary file; the next start removes
    // those of its own name pattern and nothing else.
    const QString dir = m_config + "/quorvane/";
    QVERIFY(QDir().mkpath(dir));
    writeFile(path(), kDefaultFile);
    const QString victim = m_home->filePath("victim");
    writeFile(victim, "precious");
    struct Entry {
        const char* name;
        const char* kind; // file, held (a save still running), folder, link, foreign
        bool removed;
    };
    // Only the two six-character names on the settings file's name are expected gone. Other
    // lengths, other characters, another base name, folders, links, a locked file and another
    // owner's file stay.
    const Entry entries[] = {
        {"talvex_setting.xml.a1B2c3", "file", true},
        {"talvex_setting.xml.ZZZZZZ", "file", true},
        {"talvex_setting.xml.Runnin", "held", false},
        {"talvex_setting.xml.damaged", "file", false},
        {"talvex_setting.xml.a1B2", "file", false},
        {"talvex_setting.xml.a1-2c3", "file", false},
        {"talvex_setting.xmlXa1B2c3", "file", false},
        {"mine.txt.a1B2c3", "file", false},
        {"talvex_setting.xml.Folder", "folder", false},
        {"talvex_setting.xml.LinkTo", "link", false},
        {"talvex_setting.xml.NotOur", "foreign", false},
    };
    // The descriptors stay open, and so stay locked, through the load and are closed after it.
    std::vector<int> held;
    for (const Entry& e : entries) {
        const QString p = dir + e.name;
        const QByteArray kind = e.kind;
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(p));
        } else if (kind == "link") {
            QVERIFY(QFile::link(victim, p));
        } else {
            writeFile(p, "<Setting>\r\n");
        }
        if (kind == "held") {
            // `flock` with LOCK_EX marks the file as held by a save still running.
            const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
            held.push_back(fd);
        }
        // Only root can give the file to another owner; otherwise it stays the test user's.
        if (kind == "foreign" && ::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
    }
    FakeUi ui;
    Settings s;
    QVERIFY(loadSettingsFile(s, ui));
    for (int fd : held)
        ::close(fd);
    for (const Entry& e : entries) {
        const bool foreign = QByteArray(e.kind) == "foreign";
        // Without root the "foreign" file is the user's own and matches the pattern, so it is
        // expected removed.
        const bool removed = e.removed || (foreign && ::geteuid() != 0); // then it is ours
        const QFileInfo left(dir + e.name);
        // `exists` follows links, so `isSymLink` is needed to notice a link that was left.
        QVERIFY2((!left.exists() && !left.isSymLink()) == removed, e.name);
    }
    // Removing entries never reaches through the link to the file it points to.
    QCOMPARE(readFile(victim), QByteArray("precious"));
    QCOMPARE(readFile(path()), kDefaultFile);
}

void TestSettingsFile::refusedFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("writable by others") << "0777";
    QTest::newRow("writable by the group") << "0770";
    QTest::newRow("owned by another user") << "foreign";
}

void TestSettingsFile::refusedFolder() {
    // A settings folder someone else could plant files in is not used: one message box
    // at the load and one at the save, the defaults for the run, and nothing written.
    QFETCH(QString, kind);
    QString folder = m_config + "/quorvane";
    QVERIFY(QDir().mkpath(folder));
    // Root can hand the folder to another owner. Otherwise the folder is replaced by a link to a
    // folder the user does not own.
    if (kind == "foreign") {
        if (::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        } else { // a folder of root's, reached through a link
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QFile::link("/usr", folder));
        }
    } else {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), kind == "0777" ? 0777 : 0770), 0);
    }
    // Listed before the load so the test can check nothing is added or removed.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    FakeUi ui;
    Settings s;
    s.Font_Color = 5;
    // The load fails and resets `s` to the defaults; the save after it fails too, each with one
    // box.
    QVERIFY(!loadSettingsFile(s, ui));
    QCOMPARE(s, defaultSettings());
    QVERIFY(!saveSettingsFile(s, ui));
    const QString text = "Can not access to " + path();
    QCOMPARE(ui.texts, (QStringList{text, text}));
    QCOMPARE(ui.titles, (QStringList{"Error", "Error"}));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // A refused folder makes `settingsFolder` throw as well.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, settingsFolder());
}

// Creates no application object, as the tests need none.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
