#include "Services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

class DesktopUrlOpener final : public UrlOpener {
  public:
    bool openUrl(const QString& address) override {
        return QDesktopServices::openUrl(QUrl(withScheme(address), QUrl::StrictMode));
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
