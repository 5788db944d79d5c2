#pragma once
// Draws the rows of a headword list. A row that is not the focused current row
// and not under the pointer is its icon and its text, laid out once per row size
// and font and drawn from text prepared once per row: the list repaints all its
// visible rows on every jump, and the general item drawing shapes every row's
// text again each time. Other rows are drawn by the general delegate, so they
// look as before.
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

namespace quorvane {

class WordListModel;

class WordListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit WordListDelegate(const WordListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // Where a row's icon and text go, relative to the row's top left corner.
    struct Layout {
        QSize rowSize;
        QFont font;
        Qt::TextElideMode elide = Qt::ElideRight;
        QRect icon;
        QRect text;
    };
    // A row's text, elided to fit, ready to draw, and where it goes in the row.
    struct Row {
        QStaticText text;
        QPointF at;
    };
    void prepare(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    const Row& prepared(int row) const;
    void forget() const;
    const QPixmap& plainPicture(const QIcon& icon, const QPainter* painter) const;

    const WordListModel& m_model;
    mutable Layout m_layout;
    mutable std::vector<std::optional<Row>> m_text; // by row - 1
    mutable int m_prepared = 0;
    struct Picture {
        qint64 icon;
        qreal ratio;
        QSize size;
        QPixmap pixmap;
    };
    mutable std::vector<Picture> m_pictures; // the row icons as drawn, by picture and scale
};

} // namespace quorvane
