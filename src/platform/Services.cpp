#include "Services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QString& address) override {
        const QUrl url(withScheme(address), QUrl::StrictMode);
        if (QDesktopServices::openUrl(url))
            return true;
        // without a desktop session (no display) Qt has no handler: ask xdg-open
        // directly, the address as one argument, no shell between
        return url.isValid() &&
               QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
    }
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

class RealProcessControl final : public ProcessControl {
public:
    [[noreturn]] void exitNow(int code) override {
        // at once: no window is closed and nothing is saved on this path
        std::fflush(nullptr);
        std::_Exit(code);
    }
    void pause(int milliseconds) override {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
};

} // namespace

Services& services() {
    static DesktopUrlOpener urls;
    static QtMessageBoxes boxes;
    static RealProcessControl process;
    static Services s{&urls, &boxes, &process};
    return s;
}

QString withScheme(const QString& address) {
    if (address.contains(QStringLiteral("://")) || address.startsWith(QStringLiteral("mailto:")) ||
        address.startsWith(QStringLiteral("file:")))
        return address;
    return QStringLiteral("https://") + address;
}

} // namespace quorvane
