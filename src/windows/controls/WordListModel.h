#pragma once
// Shows a headword store as list rows, each with the plain or the found-row icon.
#include <QAbstractListModel>
#include <QIcon>
#include <QSet>
#include <QString>

#include <vector>

namespace quorvane {

class WordStore;

class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit WordListModel(const WordStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Row numbers are 1-based like the store's. Icon 1 is the plain marker,
    // icon 2 the found-row marker.
    void setRowIcon(int row, int icon);
    int rowIcon(int row) const;
    // The picture of a row's icon.
    const QIcon& rowIconPicture(int row) const { return m_found.contains(row) ? m_mark : m_plain; }
    // A row's text, converted from ArmSCII-8 once: rows never change after loading.
    const QString& rowText(int row) const;

    // Call after the store has been filled.
    void reload();

    const WordStore& store() const { return m_store; }

    // The two pictures of ImageList2 (index 1 and 2).
    static QIcon imageListIcon(int index);

signals:
    void rowIconChanged(int row);

private:
    const WordStore& m_store;
    QSet<int> m_found;
    mutable std::vector<QString> m_text; // by row - 1; a null string is not converted yet
    QIcon m_plain, m_mark;
};

} // namespace quorvane
