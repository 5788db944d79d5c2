#pragma once
// The controls of a dictionary window as tests reach them: by their object names,
// which screen readers and users' scripts see too. The window itself keeps them
// to itself.
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardKeys.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

#include <array>
#include <memory>

struct WindowParts {
    quorvane::DesignCanvas* client = nullptr;
    QLineEdit* searchBox = nullptr;
    QLineEdit* armenianSearchBox = nullptr;
    QPlainTextEdit* meaningBox = nullptr;
    QPlainTextEdit* armenianMeaningBox = nullptr;
    QLineEdit* foundWord = nullptr;
    QLineEdit* armenianFoundWord = nullptr;
    quorvane::WordListView* englishHeadwords = nullptr; // null in the compact window
    quorvane::WordListView* armenianHeadwords = nullptr;
    std::array<quorvane::PictureButton*, 2> tabs{};
    std::array<quorvane::PictureImage*, 2> selectedTabs{};
    std::array<quorvane::PictureButton*, 8> toolbarButtons{};
    quorvane::PictureImage* captureImage = nullptr;
    std::array<quorvane::KeyLabel*, 41> keyLabels{};
    QWidget* window = nullptr;

    // "mnuDics": a menu of the menu bar; null when the window has none.
    QMenu* menu(const char* name) const {
        return window->findChild<QMenu*>(QString::fromLatin1(name));
    }
    // Every menu item and command of the menu bar; empty when the window has no menu.
    QList<QAction*> menuItems() const {
        QList<QAction*> out;
        for (QAction* a : window->findChildren<QAction*>())
            if (!a->objectName().isEmpty())
                out << a;
        return out;
    }

    // "mnuDic(4)": a menu item by its object name; null when the window has no menu.
    QAction* menuItem(const char* name, int index = -1) const {
        QString n = QString::fromLatin1(name);
        if (index >= 0)
            n += QStringLiteral("(%1)").arg(index);
        return window->findChild<QAction*>(n);
    }
};

inline WindowParts partsOf(const QWidget* w) {
    auto find = [w]<class T>(T*& out, const QString& name) { out = w->findChild<T*>(name); };
    WindowParts p;
    p.window = const_cast<QWidget*>(w);
    find(p.client, QStringLiteral("client"));
    find(p.searchBox, QStringLiteral("Txt_Words"));
    find(p.armenianSearchBox, QStringLiteral("Txt_Words_Arm"));
    find(p.meaningBox, QStringLiteral("Txt_Means"));
    find(p.armenianMeaningBox, QStringLiteral("Txt_Means_Arm"));
    find(p.foundWord, QStringLiteral("Txt_WordData"));
    find(p.armenianFoundWord, QStringLiteral("Txt_WordData_Arm"));
    find(p.englishHeadwords, QStringLiteral("ListViewEnglish"));
    find(p.armenianHeadwords, QStringLiteral("ListView_Arm"));
    for (int i = 0; i < 2; ++i) {
        find(p.tabs[i], QStringLiteral("Cmd_Tab(%1)").arg(i));
        find(p.selectedTabs[i], QStringLiteral("Cmd_TabSelected(%1)").arg(i));
    }
    for (int i = 0; i < 8; ++i)
        find(p.toolbarButtons[i], QStringLiteral("Cmd_Toolbar(%1)").arg(i));
    for (int i = 0; i < 41; ++i)
        find(p.keyLabels[i], QStringLiteral("lbl_Key(%1)").arg(i));
    find(p.captureImage, QStringLiteral("IMG_ReadWord_Over"));
    if (!p.captureImage)
        find(p.captureImage, QStringLiteral("IMG_S_ReadWord_Click"));
    return p;
}
inline WindowParts partsOf(const QWidget& w) { return partsOf(&w); }
template <class W> WindowParts partsOf(const std::unique_ptr<W>& w) { return partsOf(w.get()); }
