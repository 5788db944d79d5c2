// The compile-time checks of the design tables: each catches the mistake it is for, on a
// table of a few rows. They are constexpr, so the same calls run here at run time too.
#include "core/design/DesignChecks.h"

#include <QtTest>

using namespace quorvane;
using namespace quorvane::designcheck;

namespace {

using K = FormControlKind;

constexpr FormControl kGood[] = {
    {"Frame1", -1, K::Frame, nullptr, 0, 0, 100, 100, -1, "Colours"},
    {"PicTab", 0, K::Page, nullptr, 0, 0, 100, 100, -1, nullptr},
    {"Label1", -1, K::Label, "Frame1", 0, 0, 10, 10, -1, "a"},
    {"Cmd_Form", 0, K::Button, "PicTab(0)", 0, 0, 10, 10, 0, "OK"},
    {"Cmd_Form", 1, K::Button, nullptr, 0, 0, 10, 10, 1, "Cancel"},
};
constexpr FormControl kChildFirst[] = {
    {"Label1", -1, K::Label, "Frame1", 0, 0, 10, 10, -1, "a"},
    {"Frame1", -1, K::Frame, nullptr, 0, 0, 100, 100, -1, "Colours"},
};
constexpr FormControl kNoSuchParent[] = {
    {"PicTab", 0, K::Page, nullptr, 0, 0, 100, 100, -1, nullptr},
    {"Label1", -1, K::Label, "PicTab(1)", 0, 0, 10, 10, -1, "a"},
};
constexpr FormControl kButtonAsParent[] = {
    {"Cmd_OK", -1, K::Button, nullptr, 0, 0, 10, 10, 0, "OK"},
    {"Label1", -1, K::Label, "Cmd_OK", 0, 0, 10, 10, -1, "a"},
};
constexpr FormControl kTwice[] = {
    {"Cmd_Form", 1, K::Button, nullptr, 0, 0, 10, 10, 0, "OK"},
    {"Cmd_Form", 1, K::Button, nullptr, 0, 0, 10, 10, 1, "Cancel"},
};

constexpr FormDesign form(std::span<const FormControl> controls, const char* focus) {
    return {"frmTest",
            "Test",
            nullptr,
            FormFrame::FixedDialog,
            FormPlace::ScreenCentre,
            0,
            0,
            100,
            100,
            0,
            {},
            nullptr,
            controls,
            {},
            focus};
}

static_assert(containersFirst(kGood) && uniqueNames<FormControl>(kGood));
static_assert(!containersFirst(kChildFirst) && !containersFirst(kNoSuchParent) &&
              !containersFirst(kButtonAsParent));
static_assert(!uniqueNames<FormControl>(kTwice));
static_assert(focusExists(form(kGood, "Cmd_Form(1)")) && focusExists(form(kGood, nullptr)));
static_assert(!focusExists(form(kGood, "Cmd_Form(2)")) && !focusExists(form(kGood, "Label1")));

} // namespace

class TestDesignChecks : public QObject {
    Q_OBJECT
private slots:
    void objectNames_data();
    void objectNames();
    void dialogTables();
    void windowMenus();
};

void TestDesignChecks::objectNames_data() {
    QTest::addColumn<QString>("ref");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("names");
    QTest::newRow("plain") << "Frame1" << -1 << true;
    QTest::newRow("array element") << "Frame1(12)" << 12 << true;
    QTest::newRow("another element") << "Frame1(1)" << 12 << false;
    QTest::newRow("element for a plain control") << "Frame1(0)" << -1 << false;
    QTest::newRow("plain for an element") << "Frame1" << 0 << false;
    QTest::newRow("longer name") << "Frame12" << -1 << false;
    QTest::newRow("not a number") << "Frame1(x)" << 0 << false;
    QTest::newRow("empty brackets") << "Frame1()" << 0 << false;
}

void TestDesignChecks::objectNames() {
    QFETCH(QString, ref);
    QFETCH(int, index);
    QFETCH(bool, names);
    const QByteArray r = ref.toLatin1();
    QCOMPARE(designcheck::names(r.constData(), "Frame1", index), names);
}

void TestDesignChecks::dialogTables() {
    QVERIFY(containersFirst(kGood));
    QVERIFY(!containersFirst(kChildFirst));
    QVERIFY(!containersFirst(kNoSuchParent));
    QVERIFY(!containersFirst(kButtonAsParent));
    QVERIFY(!uniqueNames<FormControl>(kTwice));
    QVERIFY(focusExists(form(kGood, "Cmd_Form(0)")));
    QVERIFY(!focusExists(form(kGood, "Cmd_Form(2)")));
    QVERIFY(!focusExists(form(kGood, "Label1"))); // no part in the tab order
}

void TestDesignChecks::windowMenus() {
    constexpr MenuRow itemFirst[] = {
        {MenuKind::Item, "mnuDic", 1, "Exit"},
        {MenuKind::TopMenu, "mnuDics", -1, "Dictionary"},
    };
    constexpr MenuRow afterCommand[] = {
        {MenuKind::TopMenu, "mnuDics", -1, "Dictionary"},
        {MenuKind::TopCommand, "mnuDonate", -1, "Donate"},
        {MenuKind::Item, "mnuDic", 1, "Exit"},
    };
    constexpr MenuRow good[] = {
        {MenuKind::TopMenu, "mnuDics", -1, "Dictionary"},
        {MenuKind::Item, "mnuDic", 1, "Exit"},
        {MenuKind::TopCommand, "mnuDonate", -1, "Donate"},
    };
    static_assert(menusFirst(good) && !menusFirst(itemFirst) && !menusFirst(afterCommand));
    QVERIFY(menusFirst(good));
    QVERIFY(!menusFirst(itemFirst));
    QVERIFY(!menusFirst(afterCommand));
}

QTEST_APPLESS_MAIN(TestDesignChecks)
#include "test_design_checks.moc"
