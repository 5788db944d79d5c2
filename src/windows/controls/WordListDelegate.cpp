#include "WordListDelegate.h"

#include "WordListModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace quorvane {

namespace {
// Prepared rows kept at most, so browsing a whole list does not keep them all.
constexpr int kMaxPrepared = 4096;
} // namespace

WordListDelegate::WordListDelegate(const WordListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { forget(); });
}

void WordListDelegate::forget() const {
    m_text.clear();
    m_prepared = 0;
}

void WordListDelegate::prepare(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QPoint origin = option.rect.topLeft();
    m_layout.rowSize = option.rect.size();
    m_layout.font = option.font;
    m_layout.elide = option.textElideMode;
    m_layout.icon =
        style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, w).translated(-origin);
    // the general drawing keeps this margin inside the text rectangle
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    m_layout.text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w)
                        .translated(-origin)
                        .adjusted(margin, 0, -margin, 0);
    forget();
}

const WordListDelegate::Row& WordListDelegate::prepared(int row) const {
    if (m_text.size() != std::size_t(m_model.rowCount()) || m_prepared >= kMaxPrepared)
        forget();
    if (m_text.empty())
        m_text.resize(std::size_t(m_model.rowCount()));
    std::optional<Row>& r = m_text[std::size_t(row - 1)];
    if (!r) {
        const QString text =
            QFontMetrics(m_layout.font)
                .elidedText(m_model.rowText(row), m_layout.elide, m_layout.text.width());
        // centred by the height of this row's line, which letters from a
        // fallback font make taller, to the pixel where the general drawing puts it
        QTextLayout line(text, m_layout.font);
        line.beginLayout();
        QTextLine first = line.createLine();
        if (first.isValid())
            first.setLineWidth(m_layout.text.width()); // lays the line out
        const qreal height =
            first.isValid() ? first.height() : QFontMetricsF(m_layout.font).height();
        line.endLayout();
        r.emplace();
        r->at = QPointF(m_layout.text.left(),
                        m_layout.text.top() + qRound((m_layout.text.height() - height) / 2));
        r->text.setText(text);
        r->text.setTextFormat(Qt::PlainText);
        r->text.prepare(QTransform(), m_layout.font);
        ++m_prepared;
    }
    return *r;
}

const QPixmap& WordListDelegate::plainPicture(const QIcon& icon, const QPainter* painter) const {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    for (const Picture& p : m_pictures)
        if (p.icon == icon.cacheKey() && p.ratio == ratio && p.size == m_layout.icon.size())
            return p.pixmap;
    if (m_pictures.size() >= 8) // the list has two icons; a few ratios at most
        m_pictures.clear();
    m_pictures.push_back({icon.cacheKey(), ratio, m_layout.icon.size(),
                          icon.pixmap(m_layout.icon.size(), ratio, QIcon::Normal, QIcon::Off)});
    return m_pictures.back().pixmap;
}

void WordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    constexpr QStyle::State drawnAsBefore =
        QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
    if (!index.isValid() || (option.state & drawnAsBefore) ||
        !(option.state & QStyle::State_Enabled) || painter->transform().isScaling()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (option.rect.size() != m_layout.rowSize || option.font != m_layout.font ||
        option.textElideMode != m_layout.elide)
        prepare(option, index);
    const int row = index.row() + 1;
    const QPoint at = option.rect.topLeft();
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) { // the found row: its highlight as the style draws it
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, w);
    }
    const QIcon& icon = m_model.rowIconPicture(row);
    const QRect iconRect = m_layout.icon.translated(at);
    if (selected)
        icon.paint(painter, iconRect, option.decorationAlignment, QIcon::Selected, QIcon::Off);
    else // the icon's own drawing looks its picture up again for every row
        painter->drawPixmap(iconRect, plainPicture(icon, painter));
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(m_layout.font);
    const Row& r = prepared(row);
    painter->drawStaticText(r.at + at, r.text);
}

} // namespace quorvane
