// The settings file's XML reader: declarations, selections, values and its errors.
#include "core/settings/XMLLib.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

using namespace quorvane;

namespace {

// The reader returns this one-character string holding a NUL when something is not found. This
// keeps it distinct from an empty result, which is a valid value.
const std::string NF = XMLLib::NotFound();

// The settings file as the program writes it.
const std::string kSettingsFile = "<Setting>\r\n"
                                  "    <Set>\r\n"
                                  "\t<Sound_WordImported value=\"1\"/>\r\n"
                                  "\t<Sound_Button value=\"0\"/>\r\n"
                                  "\t<Font_Size value=\"10\"/>\r\n"
                                  "    </Set>\r\n"
                                  "</Setting>\r\n";

// Both helpers pass explicit sizes, so embedded NUL bytes survive the conversion in both
// directions.
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string str(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

// The number of the XmlError `f` raises; 0 when it raises none.
int errorOf(const std::function<void()>& f) {
    // Only XmlError is caught here. Any other exception propagates and fails the test.
    try {
        f();
    } catch (const XmlError& e) {
        return e.number;
    }
    return 0;
}

// Errors raised by setXMLData propagate to the caller. The reader is returned by value.
XMLLib loaded(const std::string& doc) {
    XMLLib x;
    x.setXMLData(doc);
    return x;
}

} // namespace

// Errors are checked through XmlError::number and its message text. XMLSelectionCount means the
// highest index in the selection list, not the number of entries.
class TestXmlLib : public QObject {
    Q_OBJECT
private slots:
    void notFoundIsOneNulCharacter();
    void needsLoadedDocument_data();
    void needsLoadedDocument();
    void resetUnloads();
    void declaration_data();
    void declaration();
    void selections_data();
    void selections();
    void selectionNameOutOfRange_data();
    void selectionNameOutOfRange();
    void selectionListIsSixteenBit();
    void failedWriteKeepsTextLoaded();
    void getSelection_data();
    void getSelection();
    void getSelectionValue_data();
    void getSelectionValue();
    void selectionLinesTogether();
    void loadFromFile();
    void loadFromMissingFileChangesNothing_data();
    void loadFromMissingFileChangesNothing();
};

void TestXmlLib::notFoundIsOneNulCharacter() {
    QCOMPARE(NF.size(), std::size_t(1));
    QCOMPARE(NF[0], '\0');
}

// Each row performs one operation that needs a loaded document. Every one of them must raise error
// 1001 when no document is loaded. This includes GetSelectionValue, even though it searches the
// text it is given.
void TestXmlLib::needsLoadedDocument_data() {
    QTest::addColumn<std::function<void(XMLLib&)>>("op");
    using Op = std::function<void(XMLLib&)>;
    QTest::newRow("GetSelectionValue")
        << Op([](XMLLib& x) { x.GetSelectionValue("<A value=\"1\"/>", "A", "value", ""); });
    QTest::newRow("SelectionExists") << Op([](XMLLib& x) { x.SelectionExists("Set"); });
    QTest::newRow("GetSelection") << Op([](XMLLib& x) { x.GetSelection("Set"); });
    QTest::newRow("XMLVersion") << Op([](XMLLib& x) { x.XMLVersion(); });
    QTest::newRow("XMLEncoding") << Op([](XMLLib& x) { x.XMLEncoding(); });
    QTest::newRow("XMLSelectionCount") << Op([](XMLLib& x) { x.XMLSelectionCount(); });
    QTest::newRow("XMLSelectionName") << Op([](XMLLib& x) { x.XMLSelectionName(0); });
}

void TestXmlLib::needsLoadedDocument() {
    QFETCH(std::function<void(XMLLib&)>, op);
    XMLLib fresh;
    try {
        op(fresh);
        QFAIL("no error on a fresh reader");
    } catch (const XmlError& e) {
        QCOMPARE(e.number, 1001);
        QCOMPARE(std::string(e.what()), std::string("XML Data Not Found, or Not Loaded"));
    }
    // After XMLReset the reader must refuse the same operations again, just like a fresh reader.
    XMLLib reset = loaded(kSettingsFile);
    reset.XMLReset();
    QCOMPARE(errorOf([&] { op(reset); }), 1001);
}

void TestXmlLib::resetUnloads() {
    XMLLib x = loaded(kSettingsFile);
    QVERIFY(x.XMLLoaded());
    x.XMLReset();
    QVERIFY(!x.XMLLoaded());
    QCOMPARE(x.XMLData(), std::string());
    // Writes that need no document still work; a new document loads again.
    x.setXMLVersion("2.0");
    x.setXMLData("");
    QVERIFY(x.XMLLoaded());
    QCOMPARE(x.XMLSelectionCount(), std::int16_t(-1));
    QCOMPARE(x.XMLVersion(), NF); // an empty text has no declaration
}

// Each row loads one document and records, for version and encoding, whether setXMLData set the
// field to a value, set it to NotFound, or left it as it was before ("keep"). Lines are split only
// at CR LF, so an LF does not end the declaration line. The marker must be a lowercase "<?xml"
// with no tab before it. Only the first declaration line is used. A value that is a lone quote
// raises error 5, but a field already set by then stays set.
void TestXmlLib::declaration_data() {
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("version");  // expected; "keep" = as before the document
    QTest::addColumn<QByteArray>("encoding"); // expected; "keep" = as before the document
    QTest::addColumn<int>("error");
    const QByteArray nf(1, '\0');
    QTest::newRow("no declaration") << QByteArray("<Set>\r\n</Set>") << nf << nf << 0;
    QTest::newRow("blank before ?>")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<a>\r\n</a>")
        << QByteArray("1.0") << QByteArray("UTF-8") << 0;
    QTest::newRow("?> glued to the encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << nf << QByteArray("keep")
        << 0;
    QTest::newRow("blanks around =")
        << QByteArray("<?xml version = \"1.0\" encoding = \"UTF-8\" ?>") << QByteArray("keep")
        << QByteArray("keep") << 0;
    QTest::newRow("runs of blanks, names in capitals, spaces around the line")
        << QByteArray("<a>\r\n   <?xml  VERSION=\"2\"   Encoding=\"x y\"  ?>  \r\n") << nf
        << QByteArray("keep") << 0; // "x y" splits: `Encoding="x` is unquoted
    QTest::newRow("empty values") << QByteArray("<?xml version=\"\" encoding=\"\" ?>")
                                  << QByteArray("") << QByteArray("") << 0;
    QTest::newRow("unquoted encoding loses the version")
        << QByteArray("<?xml version=\"1.0\" encoding=UTF-8 ?>") << nf << QByteArray("keep") << 0;
    QTest::newRow("tab before the declaration")
        << QByteArray("\t<?xml version=\"1.0\" ?>") << nf << nf << 0;
    QTest::newRow("marker case matters") << QByteArray("<?XML version=\"1.0\" ?>") << nf << nf << 0;
    QTest::newRow("first declaration line counts")
        << QByteArray("<?xml version=\"1\" ?>\r\n<?xml version=\"2\" ?>") << QByteArray("1")
        << QByteArray("keep") << 0;
    QTest::newRow("LF lines are one line")
        << QByteArray("<?xml version=\"1\" ?>\n<a/>") << nf << nf << 0;
    QTest::newRow("lone quote as version")
        << QByteArray("<?xml version=\" ?>") << QByteArray("keep") << QByteArray("keep") << 5;
    QTest::newRow("lone quote as encoding") << QByteArray("<?xml version=\"1\" encoding=\" ?>")
                                            << QByteArray("1") << QByteArray("keep") << 5;
}

// Version and encoding are preset, so a row can tell a field that was left alone from one set to
// NotFound. The document must count as loaded even when the write raises an error.
void TestXmlLib::declaration() {
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, encoding);
    QFETCH(int, error);
    XMLLib x;
    x.setXMLVersion("before-v");
    x.setXMLEncoding("before-e");
    QCOMPARE(errorOf([&] { x.setXMLData(str(doc)); }), error);
    QVERIFY(x.XMLLoaded());
    QCOMPARE(bytes(x.XMLVersion()), version == "keep" ? QByteArray("before-v") : version);
    QCOMPARE(bytes(x.XMLEncoding()), encoding == "keep" ? QByteArray("before-e") : encoding);
}

// A selection name comes from a closing tag that stands alone on its CR LF line. Blanks are
// trimmed from the line's ends first and tabs are removed afterwards, so a blank after a tab
// survives and the line is skipped. Tabs inside the tag go too, which is why "</D \tE>" gives "D
// E". Names are listed in the order they appear. "</>" gives an empty name, and "<//>" gives "/".
void TestXmlLib::selections_data() {
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::newRow("settings file") << bytes(kSettingsFile) << QList<QByteArray>{"Set", "Setting"};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("spaces and tabs around")
        << QByteArray("  </A>  \r\n\t</B>\t\r\n \t</C>\t \r\n\t</D \tE>")
        << QList<QByteArray>{"A", "B", "C", "D E"};
    QTest::newRow("not alone on the line")
        << QByteArray("<a>x</a>\r\n</a> x\r\n\t </a>\r\n</a>\r\n")
        << QList<QByteArray>{"a"}; // a blank after a tab is kept, so only the last counts
    QTest::newRow("empty name and odd shapes")
        << QByteArray("</>\r\n</\r\n/>\r\n<//>\r\n</a\r\n>") << QList<QByteArray>{"", "/"};
    QTest::newRow("LF lines are one line")
        << QByteArray("</a>\n</b>") << QList<QByteArray>{"a>\n</b"};
    QTest::newRow("lone CR inside a line")
        << QByteArray("</a>\r</b>\r\n") << QList<QByteArray>{"a>\r</b"};
}

void TestXmlLib::selections() {
    QFETCH(QByteArray, doc);
    QFETCH(QList<QByteArray>, names);
    const XMLLib x = loaded(str(doc));
    // The count is the highest index, one less than the number of names. For example, two names
    // give 1 and no names give -1.
    QCOMPARE(int(x.XMLSelectionCount()), int(names.size()) - 1);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(bytes(x.XMLSelectionName(i)), names[i]);
}

// An index below 0 or above the count must raise error 9.
void TestXmlLib::selectionNameOutOfRange_data() {
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<int>("index");
    QTest::newRow("settings file, 2") << bytes(kSettingsFile) << 2;
    QTest::newRow("settings file, -1") << bytes(kSettingsFile) << -1;
    QTest::newRow("no selection, 0") << QByteArray("<a/>") << 0;
}

void TestXmlLib::selectionNameOutOfRange() {
    QFETCH(QByteArray, doc);
    QFETCH(int, index);
    const XMLLib x = loaded(str(doc));
    try {
        x.XMLSelectionName(index);
        QFAIL("no error");
    } catch (const XmlError& e) {
        QCOMPARE(e.number, 9);
    }
}

// 32768 names fill indexes 0 to 32767, the most a 16-bit count can hold. One more name raises
// error 6. Even so, the whole text is stored and counts as loaded, and the list stops at 32767.
void TestXmlLib::selectionListIsSixteenBit() {
    std::string doc;
    for (int i = 0; i < 32768; ++i)
        doc += "</s" + std::to_string(i) + ">\r\n";
    XMLLib x = loaded(doc);
    QCOMPARE(x.XMLSelectionCount(), std::int16_t(32767));
    QCOMPARE(x.XMLSelectionName(32767), std::string("s32767"));

    doc += "</one-too-many>\r\n";
    XMLLib over;
    QCOMPARE(errorOf([&] { over.setXMLData(doc); }), 6);
    QVERIFY(over.XMLLoaded());
    QCOMPARE(over.XMLData().size(), doc.size());
    QCOMPARE(over.XMLSelectionCount(), std::int16_t(32767));
}

// Error 5 leaves the previous list (Set, Setting) in place, even though the new text is already
// stored. A fresh reader reports a count of 0 with no list behind it, so asking for index 0 raises
// error 9.
void TestXmlLib::failedWriteKeepsTextLoaded() {
    // A failing declaration stops the write before the selection list is rebuilt.
    XMLLib x = loaded(kSettingsFile);
    const std::string bad = "<?xml version=\" ?>\r\n</Only>\r\n";
    QCOMPARE(errorOf([&] { x.setXMLData(bad); }), 5);
    QVERIFY(x.XMLLoaded());
    QCOMPARE(x.XMLData(), bad);
    QCOMPARE(x.XMLSelectionCount(), std::int16_t(1));
    QCOMPARE(x.XMLSelectionName(1), std::string("Setting"));

    // A fresh reader has no list yet: its upper index reads 0, but there is no name 0.
    XMLLib fresh;
    QCOMPARE(errorOf([&] { fresh.setXMLData(bad); }), 5);
    QCOMPARE(fresh.XMLSelectionCount(), std::int16_t(0));
    QCOMPARE(errorOf([&] { fresh.XMLSelectionName(0); }), 9);
}

// GetSelection returns the text between the first "<Name>" and the next "</Name>" after it,
// matching the name in any letter case. The opening tag must be exactly "<Name>", without
// attributes. A single CR LF directly after the opening tag is removed, but an LF or a second CR
// LF is kept. If either tag is missing, the result is NotFound and SelectionExists is false. In
// the settings-file row, 11 is the length of "<Setting>\r\n" and 12 is the length of
// "</Setting>\r\n".
void TestXmlLib::getSelection_data() {
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("exists");
    const QByteArray nf(1, '\0');
    QTest::newRow("three lines, name in other case")
        << QByteArray("<Set>\r\na\r\n</Set>") << QByteArray("set") << QByteArray("a\r\n") << true;
    QTest::newRow("empty selection")
        << QByteArray("<Set></Set>") << QByteArray("Set") << QByteArray("") << true;
    QTest::newRow("closing tag before the opening one")
        << QByteArray("</Set><Set>x</Set>") << QByteArray("Set") << QByteArray("x") << true;
    QTest::newRow("only one CR LF removed")
        << QByteArray("<A>\r\n\r\nx\r\n</A>") << QByteArray("A") << QByteArray("\r\nx\r\n") << true;
    QTest::newRow("LF is kept") << QByteArray("<A>\nx</A>") << QByteArray("A") << QByteArray("\nx")
                                << true;
    QTest::newRow("first of several")
        << QByteArray("<A>1</A><A>2</A>") << QByteArray("A") << QByteArray("1") << true;
    QTest::newRow("no closing tag") << QByteArray("<Set>\r\nx") << QByteArray("Set") << nf << false;
    QTest::newRow("no opening tag")
        << QByteArray("x\r\n</Set>") << QByteArray("Set") << nf << false;
    QTest::newRow("opening tag with attributes is not one")
        << QByteArray("<Set a=\"1\">x</Set>") << QByteArray("Set") << nf << false;
    QTest::newRow("settings file, outer")
        << bytes(kSettingsFile) << QByteArray("Setting")
        << QByteArray(bytes(kSettingsFile).mid(11, qsizetype(kSettingsFile.size()) - 11 - 12))
        << true;
}

void TestXmlLib::getSelection() {
    QFETCH(QByteArray, doc);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QFETCH(bool, exists);
    const XMLLib x = loaded(str(doc));
    QCOMPARE(bytes(x.GetSelection(str(name))), expected);
    // SelectionExists must agree with GetSelection finding a text.
    QCOMPARE(x.SelectionExists(str(name)), exists);
}

// GetSelectionValue takes the first CR LF line of the given text that contains the element name in
// any case. A longer name that starts with it also counts, and only that first line is used. After
// blanks are trimmed, the line must end in "/>", so a trailing tab gives NotFound. The key is
// matched by its first occurrence, in any case, even inside the element name. The value runs from
// the first quote after the key to the last quote before "/>", and the "=" is never checked. An
// empty value gives the default, and a lone quote raises error 5.
void TestXmlLib::getSelectionValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("error");
    const QByteArray nf(1, '\0');
    const QByteArray size = "\t<Font_Size value=\"10\"/>";
    QTest::newRow("value") << size << QByteArray("Font_Size") << QByteArray("value")
                           << QByteArray("10") << 0;
    QTest::newRow("key in capitals")
        << size << QByteArray("font_size") << QByteArray("VALUE") << QByteArray("10") << 0;
    QTest::newRow("key found inside the element name")
        << size << QByteArray("Font_Size") << QByteArray("size") << nf << 0;
    QTest::newRow("second attribute follows")
        << QByteArray("<A value=\"1\" other=\"2\"/>") << QByteArray("A") << QByteArray("value")
        << QByteArray("1\" other=\"2") << 0;
    QTest::newRow("empty value gives the default")
        << QByteArray("<A value=\"\"/>") << QByteArray("A") << QByteArray("value")
        << QByteArray("dflt") << 0;
    QTest::newRow("unquoted value")
        << QByteArray("<A value=1/>") << QByteArray("A") << QByteArray("value") << nf << 0;
    QTest::newRow("no such key") << QByteArray("<A other=\"1\"/>") << QByteArray("A")
                                 << QByteArray("value") << nf << 0;
    QTest::newRow("no such element")
        << size << QByteArray("Font_Style") << QByteArray("value") << nf << 0;
    QTest::newRow("element over two lines")
        << QByteArray("<A value=\"1\"\r\n/>") << QByteArray("A") << QByteArray("value") << nf << 0;
    QTest::newRow("longer element name matches first")
        << QByteArray("<Sound_WordImported value=\"1\"/>\r\n<Sound value=\"2\"/>")
        << QByteArray("Sound") << QByteArray("value") << QByteArray("1") << 0;
    QTest::newRow("only the first matching line counts")
        << QByteArray("<A>\r\n<A value=\"1\"/>") << QByteArray("A") << QByteArray("value") << nf
        << 0;
    QTest::newRow("LF lines are one line")
        << QByteArray("<A value=\"1\"/>\n<B value=\"2\"/>") << QByteArray("B")
        << QByteArray("value") << QByteArray("1\"/>\n<B value=\"2") << 0;
    QTest::newRow("blanks around, the = is not looked at")
        << QByteArray("   <A value: \"x y\"  />  ") << QByteArray("A") << QByteArray("value")
        << QByteArray("x y") << 0;
    QTest::newRow("tab after the end marker")
        << QByteArray("<A value=\"1\"/>\t") << QByteArray("A") << QByteArray("value") << nf << 0;
    QTest::newRow("key at the end")
        << QByteArray("<A value/>") << QByteArray("A") << QByteArray("value") << nf << 0;
    QTest::newRow("empty text") << QByteArray() << QByteArray("A") << QByteArray("value") << nf
                                << 0;
    // The explicit length of 17 keeps the NUL byte in the text, so the row also shows that bytes
    // of any value are copied unchanged.
    QTest::newRow("8-bit bytes pass unchanged")
        << QByteArray("<A value=\"\xb2\xe1\x00\xff\"/>", 17) << QByteArray("a")
        << QByteArray("value") << QByteArray("\xb2\xe1\x00\xff", 4) << 0;
    QTest::newRow("lone quote") << QByteArray("<A value=\"/>") << QByteArray("A")
                                << QByteArray("value") << QByteArray() << 5;
}

void TestXmlLib::getSelectionValue() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QFETCH(int, error);
    // The text searched is the argument; the document only has to be loaded.
    const XMLLib x = loaded("<B value=\"doc\"/>\r\n<A value=\"doc\"/>");
    std::string result;
    QCOMPARE(
        errorOf([&] { result = x.GetSelectionValue(str(text), str(element), str(key), "dflt"); }),
        error);
    if (error == 0)
        QCOMPARE(bytes(result), expected);
}

// Each result is the line found for that name, or nullopt if there is none. The lowercase
// "sound_tabs" on the second line matches "Sound_Tabs" before the exact-case third line does. The
// empty name matches the first line. A repeated name gets the same line both times.
void TestXmlLib::selectionLinesTogether() {
    // Several elements in one pass: each found at the first line that mentions it, as when
    // looked for alone, also where names share their beginning or one line holds two.
    const XMLLib x = loaded("<A/>");
    const std::string text = "<Set>\r\n<sound_tabs value=\"0\"/><Sound value=\"1\"/>\r\n"
                             "<Sound_Tabs value=\"2\"/>\r\n<<Font_Size value=\"3\"/>\r\n<";
    const std::vector<std::string> names{"Sound_Tabs", "Sound", "Font_Size", "Font_Style",
                                         "",           "Set",   "Sound"};
    const auto lines = x.SelectionLines(text, names);
    const std::string_view second = "<sound_tabs value=\"0\"/><Sound value=\"1\"/>";
    const std::vector<std::optional<std::string_view>> expected{
        second, second, "<<Font_Size value=\"3\"/>", std::nullopt, "<Set>", "<Set>", second};
    QCOMPARE(lines, expected);
    for (std::size_t i = 0; i < names.size(); ++i)
        QCOMPARE(x.SelectionLineValue(lines[i], "value", "d"),
                 x.GetSelectionValue(text, names[i], "value", "d"));
    // A missing line gives NotFound, not the default.
    QCOMPARE(x.SelectionLineValue(std::nullopt, "value", "d"), XMLLib::NotFound());
}

void TestXmlLib::loadFromFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("talvex_setting.xml");
    // The file's bytes, including a NUL and 8-bit bytes after the last CR LF, must be loaded
    // exactly. They form a final line that is not a selection.
    const QByteArray content = bytes(kSettingsFile) + QByteArray("\0\xb2\xff", 3);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    XMLLib x;
    x.XMLLoadFormFile(path);
    QVERIFY(x.XMLLoaded());
    QCOMPARE(bytes(x.XMLData()), content);
    QCOMPARE(x.XMLSelectionName(1), std::string("Setting"));
    QCOMPARE(x.XMLVersion(), NF);
}

// A missing path, a directory and a FIFO with that name must all be refused with the same error.
void TestXmlLib::loadFromMissingFileChangesNothing_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << "missing";
    QTest::newRow("directory") << "directory";
    QTest::newRow("pipe") << "pipe";
}

void TestXmlLib::loadFromMissingFileChangesNothing() {
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("talvex_setting.xml");
    if (what == "directory")
        QVERIFY(QDir(dir.path()).mkdir("talvex_setting.xml"));
    if (what == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    XMLLib x = loaded(kSettingsFile);
    try {
        x.XMLLoadFormFile(path);
        QFAIL("no error");
    } catch (const XmlError& e) {
        QCOMPARE(e.number, 53);
        QCOMPARE(std::string(e.what()), std::string("File Not Found"));
    }
    // After a failed load, the earlier document, its text and its selection list must all remain
    // unchanged.
    QVERIFY(x.XMLLoaded());
    QCOMPARE(x.XMLData(), kSettingsFile);
    QCOMPARE(x.XMLSelectionCount(), std::int16_t(1));
}

// The test builds a main without a QApplication. QTemporaryDir and QFile do not need one.
QTEST_APPLESS_MAIN(TestXmlLib)
#include "test_xmllib.moc"
