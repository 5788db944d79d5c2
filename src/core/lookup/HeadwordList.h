#pragma once
// What a lookup needs from a headword list: the large window's lists offer
// it, and the compact window's lookups move those same lists.

namespace quorvane {

class HeadwordList {
public:
    virtual ~HeadwordList() = default;
    // Row numbers are 1-based; 0 when no row is selected.
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
    virtual void scrollToRow(int row) = 0;
    // Icon 1 is the plain marker, icon 2 the found-row marker.
    virtual void setRowIcon(int row, int icon) = 0;
};

} // namespace quorvane
