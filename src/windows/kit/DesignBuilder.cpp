/*
 * Creates a dictionary window's controls from its design table. buildControls walks the design's
 * controls in order, makeControl makes the widget for each kind, and the common properties are
 * set: name, twips geometry, background, accessibility, tooltip, visibility and stacking. file
 * then stores the widget in the matching DictionaryControls field by its design name. Tab order is
 * collected along the way and chained once all controls exist.
 */
#include "DesignBuilder.h"

#include "DictionaryControls.h"
#include "SearchBoxPaste.h"
#include "core/design/Twips.h"
#include "core/lookup/Dictionary.h"
#include "platform/WebSite.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

namespace quorvane {

// A negative index marks a single control, so "Txt_Words" stays bare while index 3 of
// "Cmd_Toolbar" gives "Cmd_Toolbar(3)".
QString controlName(const char* name, int index) {
    QString n = QString::fromLatin1(name);
    if (index >= 0)
        n += QStringLiteral("(%1)").arg(index);
    return n;
}

QAction* DictionaryControls::menuItem(const char* name, int index) const {
    // Null when no item carries that name, as QMap::value then returns a default-constructed
    // pointer.
    return menuItems.value(controlName(name, index));
}

QPixmap designPicture(const char* name) {
    if (!name)
        return {};
    // Through QImage: QPixmap's own loader would keep every picture in its cache
    // for the whole run, also those the windows let go of.
    const QString png = QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
    // The .png wins when both files exist; when neither does, the QImage is null and so is the
    // returned pixmap.
    if (QFile::exists(png))
        return QPixmap::fromImage(QImage(png));
    return QPixmap::fromImage(QImage(QStringLiteral(":/images/%1.jpg").arg(QLatin1String(name))));
}

QFont designFont(qreal points, bool bold) {
    QFont f;
    // Families are tried in order, so a system without Arial falls back to the next listed face it
    // has.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Armenian")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QColor designColour(const DesignColour& c, const QPalette& palette) {
    // A system colour follows the palette passed in; only SystemColour::None uses the fixed rgba
    // value.
    switch (c.system) {
    case SystemColour::WindowBackground: return palette.color(QPalette::Base);
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::TooltipBackground: return palette.color(QPalette::ToolTipBase);
    case SystemColour::None: break;
    }
    return QColor::fromRgba(c.rgb);
}

namespace {

// Point size shared by the search, word-data and meaning boxes and the headword lists.
constexpr qreal kBoxPoints = 9.75;

void setBackground(QWidget* w, const DesignColour& c) {
    QPalette p = w->palette();
    // Only the Base role changes, which is the role the boxes and lists fill their content area
    // with.
    p.setColor(QPalette::Base, designColour(c, p));
    w->setPalette(p);
}

QWidget* makeControl(const ControlDesign& c, QWidget* client, const Dictionary& dictionary) {
    // Returns null for a kind outside the enum.
    switch (c.kind) {
    case ControlKind::SearchBox:
    case ControlKind::WordDataBox: {
        auto* e = new QLineEdit(client);
        e->setFrame(false);
        // fills itself with its own colour, so the window beneath need not repaint per key
        e->setAutoFillBackground(true);
        e->setBackgroundRole(QPalette::Base);
        e->setFont(designFont(kBoxPoints));
        if (c.kind == ControlKind::WordDataBox) {
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignCenter);
            e->setText(QStringLiteral(" Word found "));
        } else {
            SearchBoxPaste::installOn(e);
        }
        return e;
    }
    case ControlKind::MeaningBox: {
        auto* e = new QPlainTextEdit(client);
        e->setReadOnly(true);
        e->setFrameShape(QFrame::NoFrame);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setFont(designFont(kBoxPoints));
        return e;
    }
    case ControlKind::HeadwordList: {
        // Which store a list shows depends only on its design name; any other list name shows the
        // Armenian headwords.
        const bool english = QLatin1String(c.name) == QLatin1String("ListViewEnglish");
        const WordStore& store =
            english ? dictionary.englishHeadwords : dictionary.armenianHeadwords;
        auto* l = new WordListView(new WordListModel(store), client);
        // The model is created without a parent and handed to the view here, so it is deleted with
        // the view.
        l->model()->setParent(l);
        l->setFont(designFont(kBoxPoints));
        return l;
    }
    case ControlKind::PictureButton: {
        auto* b = new PictureButton(client);
        // The normal face is loaded at once, since it shows as soon as the button does.
        b->setPicture(designPicture(c.picture));
        // the other faces wait until the pointer brings them up
        b->setLaterPictures([name = c.hover] { return designPicture(name); },
                            [name = c.down] { return designPicture(name); });
        return b;
    }
    case ControlKind::Image: return new PictureImage(designPicture(c.picture), client);
    }
    return nullptr;
}

void file(DictionaryControls& out, const ControlDesign& c, QWidget* w) {
    // Matches exact design names; a control whose name is not listed is filed only if it is an
    // image, as the capture image, and a later such image replaces an earlier one.
    const QLatin1String n(c.name);
    auto is = [&n](const char* s) { return n == QLatin1String(s); };
    if (is("Txt_Words"))
        out.searchBox = static_cast<QLineEdit*>(w);
    else if (is("Txt_Words_Arm"))
        out.armenianSearchBox = static_cast<QLineEdit*>(w);
    else if (is("Txt_Means"))
        out.meaningBox = static_cast<QPlainTextEdit*>(w);
    else if (is("Txt_Means_Arm"))
        out.armenianMeaningBox = static_cast<QPlainTextEdit*>(w);
    else if (is("Txt_WordData"))
        out.foundWord = static_cast<QLineEdit*>(w);
    else if (is("Txt_WordData_Arm"))
        out.armenianFoundWord = static_cast<QLineEdit*>(w);
    else if (is("ListViewEnglish"))
        out.englishHeadwords = static_cast<WordListView*>(w);
    else if (is("ListView_Arm"))
        out.armenianHeadwords = static_cast<WordListView*>(w);
    else if (is("Cmd_Tab"))
        out.tabs.at(size_t(c.index)) = static_cast<PictureButton*>(w);
    else if (is("Cmd_TabSelected"))
        out.selectedTabs.at(size_t(c.index)) = static_cast<PictureImage*>(w);
    else if (is("Cmd_Toolbar"))
        out.toolbarButtons.at(size_t(c.index)) = static_cast<PictureButton*>(w);
    else if (c.kind == ControlKind::Image)
        out.captureImage = static_cast<PictureImage*>(w);
}

} // namespace

void buildControls(const WindowDesign& design, QWidget* client, const Dictionary& dictionary,
                   DictionaryControls& out) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlDesign& c : design.controls) {
        QWidget* w = makeControl(c, client, dictionary);
        w->setObjectName(controlName(c.name, c.index));
        w->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
        // Picture buttons and images paint their own pictures, so they get no Base colour.
        if (c.kind != ControlKind::PictureButton && c.kind != ControlKind::Image)
            setBackground(w, c.background);
        if (c.accessibleName)
            w->setAccessibleName(QString::fromUtf8(c.accessibleName));
        if (c.accessibleDescription)
            w->setAccessibleDescription(QString::fromUtf8(c.accessibleDescription));
        if (c.toolTip)
            w->setToolTip(QLatin1String(c.toolTip) == QLatin1String("@home")
                              ? webPageAddress(WebPage::Home)
                              : QString::fromUtf8(c.toolTip));
        w->setVisible(c.visible);
        // windowed controls lie above the images
        if (c.kind == ControlKind::Image)
            w->lower();
        else
            w->raise();
        // Controls with a negative tabOrder or no focus policy are left out of the chain.
        if (c.tabOrder >= 0 && w->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(c.tabOrder, w);
        file(out, c, w);
    }
    // std::sort is not stable, so two controls with equal tabOrder numbers may end in either
    // order.
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each widget is chained after the one before it; e.g. orders 2, 0, 5 sort to 0, 2, 5 and give
    // the chain 0 → 2 → 5.
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

} // namespace quorvane
