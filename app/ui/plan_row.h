// A row of Step 2's plan tree: an item's own row, or a line under it (what its removal does,
// why it is left unchecked). A header click sorts each location's rows by a column
// (QTreeWidgetItem::sortChildren, which moves the rows and keeps their checks, their data and
// the view's spans); the groups keep the plan's order.
//
// Rows sort by their item, by the column and order of the header's sort indicator (none: the
// plan's order): an item's lines follow it in either direction, sizes compare as bytes (an
// action, which has none, goes last either way), texts in the reader's collation with numbers
// as numbers, and equal keys keep the plan's order.
#pragma once

#include <QTreeWidgetItem>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vendrel::ui {

class PlanRow : public QTreeWidgetItem {
  public:
    static constexpr int kSizeColumn = 1;
    // An item's row: its index in the plan and its size.
    PlanRow(QTreeWidgetItem* group, size_t item, std::optional<uint64_t> size);
    // The `line`th line (from 1) under the item's row `owner`, in the same group.
    PlanRow(QTreeWidgetItem* group, const PlanRow* owner, int line);

    bool operator<(const QTreeWidgetItem& other) const override;

  private:
    // Whether this row comes before `other` on the screen, sorted by `column` in `order`.
    bool before(const PlanRow& other, int column, Qt::SortOrder order) const;

    const PlanRow* owner_;  // this row, or the item's row a line belongs to
    size_t item_ = 0;
    std::optional<uint64_t> size_;
    int line_ = 0;
};

}  // namespace vendrel::ui
