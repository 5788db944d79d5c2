#include "WordListModel.h"

#include "core/data/WordStore.h"
#include "windows/controls/ArmSciiQt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvane {

WordListModel::WordListModel(const WordStore& store, QObject* parent)
    : QAbstractListModel(parent), m_store(store), m_plain(imageListIcon(1)),
      m_mark(imageListIcon(2)) {}

QIcon WordListModel::imageListIcon(int index) {
    QPixmap pm(8, 16);
    if (index == 1) {
        pm.fill(QColor(0xC4, 0xC4, 0xC4));
    } else {
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        QPainterPath tri;
        tri.moveTo(1, 3);
        tri.lineTo(6, 8);
        tri.lineTo(1, 13);
        tri.closeSubpath();
        p.fillPath(tri, QColor(0xFF, 0, 0));
    }
    return QIcon(pm);
}

int WordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_store.rowCount();
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return rowText(row);
    case Qt::DecorationRole: return rowIconPicture(row);
    default: return {};
    }
}

void WordListModel::setRowIcon(int row, int icon) {
    if (row < 1 || row > m_store.rowCount())
        return;
    const bool changed = icon == 2 ? !m_found.contains(row) : m_found.remove(row);
    if (icon == 2)
        m_found.insert(row);
    if (changed) // not dataChanged(): a list view lays out all its rows again on that
        emit rowIconChanged(row);
}

int WordListModel::rowIcon(int row) const { return m_found.contains(row) ? 2 : 1; }

const QString& WordListModel::rowText(int row) const {
    static const QString none;
    if (row < 1 || row > m_store.rowCount())
        return none;
    if (m_text.size() != std::size_t(m_store.rowCount()))
        m_text.assign(std::size_t(m_store.rowCount()), QString());
    QString& text = m_text[std::size_t(row - 1)];
    if (text.isNull()) {
        text = fromArm(m_store.row(row));
        if (text.isNull()) // an empty row is kept as empty, not null: converted once
            text = QLatin1String("");
    }
    return text;
}

void WordListModel::reload() {
    beginResetModel();
    m_found.clear();
    m_text.clear();
    endResetModel();
}

} // namespace quorvane
