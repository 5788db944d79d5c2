// The export dialog, the about box and the capture notice: their designs, the
// export to the clipboard and to the file, the home-page link and closing.
// Screenshots go to the build tree.
#include "FakeServices.h"
#include "FormChecks.h"
#include "RunModal.h"
#include "core/auxiliary/Export.h"
#include "core/design/Version.h"
#include "platform/WebSite.h"
#include "windows/auxiliary/AboutBox.h"
#include "windows/auxiliary/CaptureNotice.h"
#include "windows/auxiliary/ExportDialog.h"
#include "windows/auxiliary/ExportHost.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/KeyboardKeys.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace quorvane;

namespace {

// Stands in for the main window during export. Each of the two recorded methods appends its own
// name to calls, so a test can check which of them the dialog used and in what order. exportFolder
// is not recorded, so a full export leaves exactly two names in calls. The test sets entries and
// folder before building the dialog.
class FakeExportHost : public ExportHost {
public:
    void stopCaptures() override { calls << "stopCaptures"; }
    QList<ExportEntry> visibleEntries() override {
        calls << "visibleEntries";
        return entries;
    }
    QString exportFolder() override { return folder; }

    QStringList calls;
    QList<ExportEntry> entries;
    QString folder;
};

// A file that cannot be opened gives the marker text rather than an empty array. The failure then
// shows a visible value, and it can never match an expected export, none of which is empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The text fits the widget's width in its own font, on one line.
bool fitsOneLine(const QWidget* w, const QString& text, int reserved = 0) {
    // reserved is taken from the widget's room. For example, text 60 pixels wide with reserved 8
    // passes on a 70-pixel widget and fails on a 67-pixel one.
    return w->fontMetrics().horizontalAdvance(text) + reserved <= w->width();
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportDialogDesign();
    void exportOptionsFormOneGroup();
    void exportToClipboard_data();
    void exportToClipboard();
    void exportToFile_data();
    void exportToFile();
    void exportToFileThatCannotBeWritten_data();
    void exportToFileThatCannotBeWritten();
    void exportedFileNotOpened_data();
    void exportedFileNotOpened();
    void exportWithNoVisibleWindow();
    void closingWithoutExportChangesNothing_data();
    void closingWithoutExportChangesNothing();

    void aboutBoxDesign();
    void aboutLabelsFit();
    void aboutLinkOpensHomePageAndStaysOpen_data();
    void aboutLinkOpensHomePageAndStaysOpen();
    void aboutLinkForAssistiveTechnology();
    void aboutCloses_data();
    void aboutCloses();

    void noticeDesign();
    void noticeCloses_data();
    void noticeCloses();

    void screenshots();

private:
    // Rebuilt by init for every test function and every data row, so the recorded clipboard,
    // message boxes and opened files start empty each time.
    std::unique_ptr<FakeServices> m_fake;
    FakeExportHost m_host;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt runs this before each test function and before each of its data rows. Assigning a new
// FakeExportHost empties calls and entries left by the previous run. The new temporary directory
// becomes the export folder.
void TestDialogs::init() {
    m_fake = std::make_unique<FakeServices>();
    m_host = FakeExportHost();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_host.folder = m_dir->path();
}

void TestDialogs::cleanup() {
    // Destroying the QTemporaryDir deletes the folder and everything the test wrote into it.
    m_dir.reset();
    m_fake.reset();
}

void TestDialogs::exportDialogDesign() {
    ExportDialog d(m_host);
    checkFormDesign(d, quorvane::exportDialogDesign());

    // The object names come from the form design. Each lookup must return the very widget the
    // dialog exposes as a member, so the design and the code refer to the same controls.
    QCOMPARE(d.findChild<QRadioButton*>("Option1(0)"), d.toClipboardOption);
    QCOMPARE(d.findChild<QRadioButton*>("Option1(1)"), d.toFileOption);
    QCOMPARE(d.findChild<QPushButton*>("Cmd_Export"), d.exportButton);
    QCOMPARE(d.findChild<PictureImage*>("Image1"), d.filePicture);
    QCOMPARE(d.findChild<PictureImage*>("Image2"), d.clipboardPicture);
    // The dialog opens with the clipboard chosen.
    QVERIFY(d.toClipboardOption->isChecked());
    QVERIFY(!d.toFileOption->isChecked());
    // The clipboard option must sit entirely above the file option, with no overlap.
    QVERIFY(d.toClipboardOption->geometry().bottom() < d.toFileOption->geometry().top());
    // Each option's preferred width must fit its actual width, so no part of the label is cut off.
    for (const QRadioButton* o :
         {d.toClipboardOption, d.toFileOption}) // nothing cut at the right either
        QVERIFY2(o->sizeHint().width() <= o->width(), qPrintable(o->text()));
    // 8 pixels are kept free around the button text.
    QVERIFY(fitsOneLine(d.exportButton, d.exportButton->text(), 8));
    for (QWidget* w :
         std::initializer_list<QWidget*>{d.filePicture, d.clipboardPicture, d.toClipboardOption,
                                         d.toFileOption, d.exportButton}) {
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
    }
}

void TestDialogs::exportOptionsFormOneGroup() {
    ExportDialog d(m_host);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Clicking one option must clear the other, in both directions. This shows the two options act
    // as one exclusive group.
    QTest::mouseClick(d.toFileOption, Qt::LeftButton);
    QVERIFY(d.toFileOption->isChecked());
    QVERIFY(!d.toClipboardOption->isChecked());
    QTest::mouseClick(d.toClipboardOption, Qt::LeftButton);
    QVERIFY(d.toClipboardOption->isChecked());
    QVERIFY(!d.toFileOption->isChecked());
}

void TestDialogs::exportToClipboard_data() {
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("clipboard");
    // Each newline in the meaning becomes CRLF. The headword and the meaning are separated by a
    // CRLF-bounded line of dashes, and the clipboard text has no trailing line break.
    QTest::newRow("English") << "hello" << QString::fromUtf8("բարև\nողջույն")
                             << QString::fromUtf8("hello\r\n---------------\r\nբարև\r\nողջույն");
    QTest::newRow("Armenian") << QString::fromUtf8("բարև") << "hello"
                              << QString::fromUtf8("բարև\r\n---------------\r\nhello");
    // An empty entry still yields the dash line between two empty lines.
    QTest::newRow("empty search box") << ""
                                      << ""
                                      << "\r\n---------------\r\n";
    QTest::newRow("after a search that matched nothing") << "hello"
                                                         << ""
                                                         << "hello\r\n---------------\r\n";
}

void TestDialogs::exportToClipboard() {
    QFETCH(QString, headword);
    QFETCH(QString, meaning);
    QFETCH(QString, clipboard);
    // A single visible entry, given as headword and meaning.
    m_host.entries = {{headword, meaning}};
    m_fake->clipboard.content = "copied before";
    ExportDialog d(m_host);
    QCOMPARE(runModal(d, [&] { QTest::mouseClick(d.exportButton, Qt::LeftButton); }),
             int(QDialog::Accepted));
    // Capture must be stopped before the entries are read.
    QCOMPARE(m_host.calls, (QStringList{"stopCaptures", "visibleEntries"}));
    // The clipboard is cleared exactly once, and its earlier content is replaced by the exported
    // text.
    QCOMPARE(m_fake->clipboard.clears, 1);
    QCOMPARE(m_fake->clipboard.content, clipboard);
    QVERIFY(m_fake->openedFiles.isEmpty());
    // A clipboard export writes no file and opens nothing.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("export.txt")));
}

void TestDialogs::exportToFile_data() {
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QByteArray>("file");
    // The file holds the same text as the clipboard, plus a final CRLF.
    QTest::newRow("English") << "hello" << QString::fromUtf8("բարև\nողջույն")
                             << QByteArray("hello\r\n---------------\r\nբարև\r\nողջույն\r\n");
    QTest::newRow("Armenian") << QString::fromUtf8("բարև") << "hello"
                              << QByteArray("բարև\r\n---------------\r\nhello\r\n");
    QTest::newRow("empty search box") << ""
                                      << "" << QByteArray("\r\n---------------\r\n\r\n");
    QTest::newRow("after a search that matched nothing")
        << "hello"
        << "" << QByteArray("hello\r\n---------------\r\n\r\n");
}

void TestDialogs::exportToFile() {
    QFETCH(QString, headword);
    QFETCH(QString, meaning);
    QFETCH(QByteArray, file);
    // an earlier, longer export is replaced, not added to
    QVERIFY(writeExportFile(m_host.folder, "earlier", "a\nmuch\nlonger\nmeaning\nthan now"));
    m_host.entries = {{headword, meaning}};
    m_fake->clipboard.content = "copied before";
    ExportDialog d(m_host);
    QCOMPARE(runModal(d,
                      [&] {
                          // The option is chosen by a real click before Export, within the same
                          // modal run.
                          QTest::mouseClick(d.toFileOption, Qt::LeftButton);
                          QTest::mouseClick(d.exportButton, Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
    const QString path = m_dir->filePath("export.txt");
    QCOMPARE(m_host.calls, (QStringList{"stopCaptures", "visibleEntries"}));
    QCOMPARE(readAll(path), file);
    // The written file is handed to the opener once, by its full path.
    QCOMPARE(m_fake->openedFiles, QStringList{path});
    // A file export leaves the clipboard untouched and never clears it.
    QCOMPARE(m_fake->clipboard.content, QString("copied before"));
    QCOMPARE(m_fake->clipboard.clears, 0);
}

void TestDialogs::exportToFileThatCannotBeWritten_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message"); // after "Error|Can not access to "; <dir> is the folder
    // An empty folder makes the message name the bare file name and give the missing HOME as the
    // reason.
    QTest::newRow("no folder") << ""
                               << "export.txt\nthere is no home folder (HOME is not set)";
    QTest::newRow("folder missing") << "missing"
                                    << "<dir>/missing/export.txt\nNo such file or directory";
    QTest::newRow("folder is a file") << "plain"
                                      << "<dir>/plain/export.txt\nNot a directory";
    // A folder of "." points at the export.txt directory created below. The expected path in the
    // message has no dot in it.
    QTest::newRow("export.txt is a folder") << "."
                                            << "<dir>/export.txt\nIs a directory";
}

void TestDialogs::exportToFileThatCannotBeWritten() {
    QFETCH(QString, folder);
    QFETCH(QString, message);
    // Every row creates a plain file named "plain" and a directory named "export.txt". The folder
    // listing at the end then shows that a failed export adds nothing.
    QFile plain(m_dir->filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(m_dir->path()).mkdir("export.txt"));
    // An empty folder stays empty, to reach the no-folder case. Any other value is joined to the
    // temporary directory.
    m_host.folder = folder.isEmpty() ? folder : m_dir->filePath(folder);
    m_host.entries = {{"hello", "world"}};
    ExportDialog d(m_host);
    // Here the option is set directly, not clicked.
    d.toFileOption->setChecked(true);
    QCOMPARE(runModal(d, [&] { QTest::mouseClick(d.exportButton, Qt::LeftButton); }),
             int(QDialog::Accepted)); // closes all the same, after the message
    QCOMPARE(m_host.calls, (QStringList{"stopCaptures", "visibleEntries"}));
    // A failed write opens nothing.
    QVERIFY(m_fake->openedFiles.isEmpty());
    // The placeholder in the expected message is replaced by the real temporary path.
    QCOMPARE(m_fake->boxes,
             QStringList{"Error|Can not access to " + message.replace("<dir>", m_dir->path())});
    // Only the two setup entries remain, so the failed export created no file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"export.txt", "plain"}));
}

void TestDialogs::exportedFileNotOpened_data() {
    QTest::addColumn<bool>("openerInstalled");
    QTest::newRow("the opener failed") << true;
    QTest::newRow("no xdg-open on the machine") << false;
}

void TestDialogs::exportedFileNotOpened() {
    // The file is written, but nothing shows it: the message names the file.
    QFETCH(bool, openerInstalled);
    // This opener fails for both URLs and files. It also records every file it was asked to open.
    struct FailingOpener : UrlOpener {
        bool openUrl(const QString&) override { return false; }
        bool openFile(const QString& path) override {
            tried << path;
            return false;
        }
        QStringList tried;
    } opener;
    // The dialog's file opening goes through this local opener instead of the fake.
    services().urls = &opener;
    // PATH is set to this directory alone. A search for xdg-open then finds either the script
    // written below, which exits with status 3, or nothing at all.
    QTemporaryDir bin; // PATH for the look-up of xdg-open
    QVERIFY(bin.isValid());
    if (openerInstalled) {
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 3\n");
        script.close();
        // Owner read and execute rights let the shell run the script.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    m_host.entries = {{"hello", "world"}};
    ExportDialog d(m_host);
    d.toFileOption->setChecked(true);
    const int result = runModal(d, [&] { QTest::mouseClick(d.exportButton, Qt::LeftButton); });
    // PATH is restored before any check. A failing QCOMPARE returns from the function, and doing
    // this first keeps that from leaving PATH changed for later tests.
    qputenv("PATH", savedPath);
    QCOMPARE(result, int(QDialog::Accepted));
    const QString path = m_dir->filePath("export.txt");
    // The file is still written in full, even though opening it fails.
    QCOMPARE(readAll(path), QByteArray("hello\r\n---------------\r\nworld\r\n"));
    QCOMPARE(opener.tried, QStringList{path});
    QString text = "The word was written to " + path + ", but no program could open it.";
    // The extra sentence appears only when xdg-open could not be found on PATH.
    if (!openerInstalled)
        text += "\nxdg-open was not found: it comes with the package xdg-utils.";
    QCOMPARE(m_fake->boxes, QStringList{"Error|" + text});
}

// The host has no entries here. Export still stops capture, reads the entries and accepts the
// dialog, but the clipboard is never cleared.
void TestDialogs::exportWithNoVisibleWindow() {
    ExportDialog d(m_host);
    QCOMPARE(runModal(d, [&] { QTest::mouseClick(d.exportButton, Qt::LeftButton); }),
             int(QDialog::Accepted));
    QCOMPARE(m_host.calls, (QStringList{"stopCaptures", "visibleEntries"}));
    QCOMPARE(m_fake->clipboard.clears, 0);
}

void TestDialogs::closingWithoutExportChangesNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

void TestDialogs::closingWithoutExportChangesNothing() {
    QFETCH(bool, escape);
    m_host.entries = {{"hello", "world"}};
    m_fake->clipboard.content = "copied before";
    ExportDialog d(m_host);
    QCOMPARE(runModal(d,
                      [&] {
                          // Escape and the close box must both end the dialog as Rejected.
                          if (escape)
                              QTest::keyClick(&d, Qt::Key_Escape);
                          else
                              d.close();
                      }),
             int(QDialog::Rejected));
    // Neither host method is called, because closing the dialog skips the whole export.
    QVERIFY(m_host.calls.isEmpty()); // capture stays on
    QCOMPARE(m_fake->clipboard.content, QString("copied before"));
    QCOMPARE(m_fake->clipboard.clears, 0);
    QVERIFY(m_fake->openedFiles.isEmpty());
}

void TestDialogs::aboutBoxDesign() {
    AboutBox d;
    checkFormDesign(d, quorvane::aboutBoxDesign());
    QCOMPARE(d.windowTitle(), QString("About Quorvane"));
    QCOMPARE(d.versionLabel->text(), QString("Version 4.0"));
    // The label must agree with the version constants as well as with the literal text.
    QCOMPARE(d.versionLabel->text(),
             QString("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));
    QVERIFY(!d.noticeLabel->text().isEmpty());

    // The object names from the design must map to the members the box exposes.
    QCOMPARE(d.findChild<QLabel*>("lblVersion"), d.versionLabel);
    QCOMPARE(d.findChild<QLabel*>("lblNotice"), d.noticeLabel);
    QCOMPARE(d.findChild<QLabel*>("Lbl_SiteAddress"), d.siteLink);
    QCOMPARE(d.findChild<QPushButton*>("Cmd_OK"), d.okButton);
    QCOMPARE(d.okButton->text(), QString("OK"));
    for (const QLabel* l :
         std::initializer_list<const QLabel*>{d.versionLabel, d.noticeLabel, d.siteLink})
        QVERIFY2(l->font().bold(), qPrintable(l->objectName()));

    // The link shows the home page address itself, underlined, with the hand pointer. The box and
    // the other labels keep the arrow cursor.
    QCOMPARE(d.siteLink->text(), webPageAddress(WebPage::Home));
    QVERIFY(d.siteLink->font().underline());
    QCOMPARE(d.siteLink->cursor().shape(), handPointer().shape());
    QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(d.versionLabel->cursor().shape(), Qt::ArrowCursor);
}

void TestDialogs::aboutLabelsFit() {
    AboutBox d;
    for (const QLabel* l :
         std::initializer_list<const QLabel*>{d.versionLabel, d.noticeLabel, d.siteLink}) {
        // Each label's text must fit its width on one line.
        QVERIFY2(fitsOneLine(l, l->text()), qPrintable(l->objectName()));
        // the letters themselves (not the font's whole line) within the label's height
        const QRect ink = l->fontMetrics().tightBoundingRect(l->text());
        // The ink height, not the full line height, is compared with the label's height.
        QVERIFY2(ink.height() <= l->height(), qPrintable(l->objectName()));
    }
}

void TestDialogs::aboutLinkOpensHomePageAndStaysOpen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Space") << "Space";
    QTest::newRow("Tab from OK, then Enter") << "Tab";
}

void TestDialogs::aboutLinkOpensHomePageAndStaysOpen() {
    QFETCH(QString, how);
    AboutBox d;
    bool openAfterLink = false;
    const int result = runModal(d, [&] {
        SiteLink* link = d.siteLink;
        if (how == "click") {
            // The click lands 5 pixels from the left edge at mid-height, on the start of the link
            // text.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
        } else if (how == "Tab") {
            // OK holds the focus when the box opens, and one Tab moves it to the link.
            QCOMPARE(d.focusWidget(), d.okButton);
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            QCOMPARE(d.focusWidget(), link);
            QTest::keyClick(link, Qt::Key_Return);
        } else {
            link->setFocus();
            QTest::keyClick(link, how == "Enter" ? Qt::Key_Return : Qt::Key_Space);
        }
        // Visibility is read before OK is pressed, because pressing OK hides the box.
        openAfterLink = d.isVisible();
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(openAfterLink);
    QCOMPARE(result, int(QDialog::Accepted));
    // Each way of activating the link opens the home page exactly once.
    QCOMPARE(m_fake->opened, QStringList{webPageAddress(WebPage::Home)});
}

void TestDialogs::aboutLinkForAssistiveTechnology() {
    AboutBox d;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.siteLink);
    QVERIFY(a);
    // To assistive technology the link appears as a focusable Link with a name and a description
    // that contains the address.
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QString("Quorvane home page"));
    QVERIFY(a->text(QAccessible::Description).contains(webPageAddress(WebPage::Home)));
    QVERIFY(a->state().focusable);
    QVERIFY(a->actionInterface());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The accessible press action must open the same page as a click does.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_fake->opened, QStringList{webPageAddress(WebPage::Home)});
}

void TestDialogs::aboutCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter at opening") << "Enter";
    QTest::newRow("close box") << "close";
}

void TestDialogs::aboutCloses() {
    QFETCH(QString, how);
    AboutBox d;
    const int result = runModal(d, [&] {
        if (how == "OK")
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        else if (how == "Enter")
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        else
            d.close();
    });
    // Any result other than kLeftOpen or -1 passes, so closing through OK and through the close
    // box are both accepted.
    QVERIFY(result != kLeftOpen && result != -1);
    QVERIFY(!d.isVisible());
    // Closing must not open the home page.
    QVERIFY(m_fake->opened.isEmpty());
}

void TestDialogs::noticeDesign() {
    CaptureNotice d;
    checkFormDesign(d, quorvane::captureNoticeDesign());
    QCOMPARE(d.windowTitle(), QString(" ")); // blank: Qt shows no name for it
    QVERIFY(!d.accessibleName().isEmpty());  // a screen reader still names the window
    // The window background is white.
    QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(d.findChild<PictureImage*>("Image1"), d.picture);
    QCOMPARE(d.findChild<QLabel*>("Label1"), d.noticeText);
    QCOMPARE(d.findChild<QPushButton*>("Cmd_Close"), d.closeButton);
    QCOMPARE(d.closeButton->text(), QString("Close"));

    QCOMPARE(d.noticeText->text(), QString("Now you can copy any word from any desktop application "
                                           "for instant translation."));
    QVERIFY(d.noticeText->wordWrap());
    // wrapped within its rectangle, and clear of the Close button's left edge
    const QRect text = d.noticeText->fontMetrics().boundingRect(
        QRect(0, 0, d.noticeText->width(), 10000), Qt::TextWordWrap, d.noticeText->text());
    QVERIFY(text.height() <= d.noticeText->height());
    QVERIFY(text.width() <= d.noticeText->width());
    // The bottom of the wrapped text must lie at or above the top of the Close button.
    QVERIFY(d.noticeText->y() + text.height() <= d.closeButton->y());

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Close holds the focus once the notice is shown.
    QCOMPARE(d.focusWidget(), d.closeButton);
}

void TestDialogs::noticeCloses_data() {
    QTest::addColumn<bool>("button");
    QTest::newRow("Close") << true;
    QTest::newRow("close box") << false;
}

void TestDialogs::noticeCloses() {
    QFETCH(bool, button);
    CaptureNotice d;
    const int result = runModal(d, [&] {
        if (button)
            QTest::mouseClick(d.closeButton, Qt::LeftButton);
        else
            d.close();
    });
    // Both the Close button and the close box must end the run with a code other than kLeftOpen or
    // -1, and leave the notice hidden.
    QVERIFY(result != kLeftOpen && result != -1);
    QVERIFY(!d.isVisible());
}

void TestDialogs::screenshots() {
    // SCREENSHOT_DIR is fixed at build time. mkpath creates the folder if it is missing.
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    ExportDialog e(m_host);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // Each window is shown and waited for until exposed, then grabbed and saved. The file suffix
    // selects the PNG format.
    QVERIFY(e.grab().save(dir + "/export.png"));
    AboutBox a;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QVERIFY(a.grab().save(dir + "/about.png"));
    CaptureNotice w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.grab().save(dir + "/notice.png"));
}

// QTEST_MAIN creates the application object and runs every private slot, with init and cleanup
// wrapped around each test.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
