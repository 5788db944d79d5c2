#pragma once
// Runs a modal dialog in a test without ever blocking it.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

constexpr int kLeftOpen = 77;

// Shows `d` modally and runs `step` once it is the modal window. A dialog the
// step leaves open is closed with kLeftOpen, so no test ever blocks.
inline int runModal(QDialog& d, const std::function<void()>& step) {
    bool ran = false;
    QTimer::singleShot(0, &d, [&] {
        ran = QApplication::activeModalWidget() == &d;
        if (ran)
            step();
        if (d.isVisible())
            QTimer::singleShot(0, &d, [&d] { d.done(kLeftOpen); });
    });
    const int result = d.exec();
    return ran ? result : -1;
}
