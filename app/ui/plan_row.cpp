#include "app/ui/plan_row.h"

#include <QCollator>
#include <QHeaderView>
#include <QTreeWidget>

namespace vendrel::ui {

namespace {

const QCollator& collator() {
    static const QCollator c = [] {
        QCollator made;
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return c;
}

}  // namespace

PlanRow::PlanRow(QTreeWidgetItem* group, size_t item, std::optional<uint64_t> size)
    : QTreeWidgetItem(group), owner_(this), item_(item), size_(size) {}

PlanRow::PlanRow(QTreeWidgetItem* group, const PlanRow* owner, int line)
    : QTreeWidgetItem(group), owner_(owner), item_(owner->item_), line_(line) {}

bool PlanRow::operator<(const QTreeWidgetItem& other) const {
    const auto* row = dynamic_cast<const PlanRow*>(&other);
    const QTreeWidget* tree = treeWidget();
    if (!row || !tree)
        return QTreeWidgetItem::operator<(other);
    // Descending, the tree asks whether the other row comes first (other < this).
    const Qt::SortOrder order = tree->header()->sortIndicatorOrder();
    const int column = tree->header()->sortIndicatorSection();
    return order == Qt::AscendingOrder ? before(*row, column, order)
                                       : row->before(*this, column, order);
}

bool PlanRow::before(const PlanRow& other, int column, Qt::SortOrder order) const {
    const PlanRow& a = *owner_;
    const PlanRow& b = *other.owner_;
    if (&a == &b)
        return line_ < other.line_;
    const bool descending = order == Qt::DescendingOrder;
    if (column < 0) {
        // No column: the plan's own order.
    } else if (column == kSizeColumn) {
        if (a.size_.has_value() != b.size_.has_value())
            return a.size_.has_value();
        if (a.size_ && *a.size_ != *b.size_)
            return descending ? *a.size_ > *b.size_ : *a.size_ < *b.size_;
    } else if (const int c = collator().compare(a.text(column), b.text(column)); c != 0) {
        return descending ? c > 0 : c < 0;
    }
    return a.item_ < b.item_;
}

}  // namespace vendrel::ui
