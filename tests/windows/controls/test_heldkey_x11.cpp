// A key held down in a headword list under a real X server (its own Xvfb):
// the server repeats the key, and only the final release copies the row. The
// machine is kept busy meanwhile, as that is when X11 leaves some repeat
// releases unmarked. Skipped when Xvfb or xdotool is missing.
#include "core/data/WordStore.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace quorvane;

namespace {

constexpr int kSkipped = 77; // CTest's SKIP_RETURN_CODE for this test

// Starts Xvfb on a free display and points DISPLAY at it; its pid, or 0.
pid_t startXvfb() {
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string fd = std::to_string(fds[1]);
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (pid > 0 && number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) { // it did not come up
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 0;
    }
    number.erase(number.find('\n'));
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

void xdotool(const QStringList& args) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}

} // namespace

class TestHeldKeyX11 : public QObject {
    Q_OBJECT
private slots:
    void holdingAnArrowCopiesOnlyTheFinalRow();
};

void TestHeldKeyX11::holdingAnArrowCopiesOnlyTheFinalRow() {
    WordStore store;
    for (int i = 1; i <= 3000; ++i)
        store.append("row " + std::to_string(i));
    WordListModel model(store);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* list = new WordListView(&model, &window);
    layout->addWidget(box);
    layout->addWidget(list);
    window.resize(240, 320);
    QVERIFY(list->releaseWait() > 0); // the wait is on under X11
    // what the window does on a release: copy the selected row into the search box
    connect(list, &WordListView::keyReleased, box,
            [&] { box->setText(list->rowText(list->selectedRow())); });
    QStringList copies;
    connect(box, &QLineEdit::textChanged, box, [&](const QString& t) { copies << t; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    xdotool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId())});
    list->setFocus();
    list->selectRow(1);
    QTRY_VERIFY(list->hasFocus());

    // both cores busy while the key is held
    std::atomic<bool> busy = true;
    std::vector<std::thread> load;
    for (int i = 0; i < 2; ++i)
        load.emplace_back([&busy] {
            while (busy)
                std::this_thread::yield();
        });
    // held until the list has moved on by repeats; the ceiling only catches a server that
    // does not repeat at all
    xdotool({QStringLiteral("keydown"), QStringLiteral("Down")});
    const bool repeated = QTest::qWaitFor([&] { return list->selectedRow() >= 4; }, 30000);
    xdotool({QStringLiteral("keyup"), QStringLiteral("Down")});
    busy = false;
    for (std::thread& t : load)
        t.join();
    if (!repeated)
        QSKIP("the X server did not repeat the held key");
    // the final release is reported once, after its wait
    QTRY_VERIFY_WITH_TIMEOUT(!copies.isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!list->releaseWaiting(), 20000);
    QCOMPARE(copies, QStringList{list->rowText(list->selectedRow())});
}

int main(int argc, char** argv) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::puts("SKIP: Xvfb or xdotool is not installed");
        return kSkipped;
    }
    const pid_t xvfb = startXvfb();
    if (!xvfb) {
        std::puts("SKIP: Xvfb did not start");
        return kSkipped;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        TestHeldKeyX11 test;
        result = QTest::qExec(&test, argc, argv);
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return result;
}

#include "test_heldkey_x11.moc"
