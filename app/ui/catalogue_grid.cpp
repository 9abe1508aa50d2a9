#include "app/ui/catalogue_grid.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/ui/form_style.h"
#include "app/ui/outcome_text.h"
#include "common/files.h"
#include "platform/paths.h"

namespace vendrel::ui {

namespace {

QIcon iconFromFile(const std::string& logicalPath) {
    const QString host = QString::fromStdString(platform::toHost(logicalPath));
    if (!QFile::exists(host))
        return {};
    QIcon icon(host);
    return icon.availableSizes().isEmpty() && icon.pixmap(64).isNull() ? QIcon() : icon;
}

}  // namespace

QIcon appIcon(const InstalledApp& app) {
    for (const auto& image : {app.largeIcon.get(), app.icon.get()}) {
        if (!image)
            continue;
        QIcon icon = iconFromFile(image->path);
        if (!icon.isNull())
            return icon;
    }
    return QIcon(QStringLiteral(":/images/GenericApp.svg"));
}

void CatalogueModel::setApps(std::vector<InstalledAppRef> apps) {
    beginResetModel();
    apps_ = std::move(apps);
    endResetModel();
}

void CatalogueModel::setSize(const QString& installPath, quint64 bytes) {
    sizes_.insert(installPath, bytes);
    const std::string path = installPath.toStdString();
    for (size_t row = 0; row < apps_.size(); ++row) {
        if (apps_[row]->installPath.get() != path)
            continue;
        // Every role: the filter re-sorts only on a change that may touch its sort role.
        const QModelIndex at = index(static_cast<int>(row), 0);
        emit dataChanged(at, at);
    }
}

std::optional<quint64> CatalogueModel::size(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= apps_.size())
        return std::nullopt;
    const auto it = sizes_.constFind(
        QString::fromStdString(apps_[static_cast<size_t>(row)]->installPath.get()));
    return it == sizes_.cend() ? std::nullopt : std::optional<quint64>(*it);
}

void CatalogueModel::clearSizes() {
    sizes_.clear();
    if (!apps_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(apps_.size());
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const InstalledApp& app = *apps_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(app.name.get());
        case Qt::ToolTipRole: {
            const QString name = QString::fromStdString(app.name.get());
            const std::optional<quint64> bytes = size(index.row());
            if (!bytes)
                return name;
            return name + QLatin1Char('\n') +
                   QCoreApplication::translate("CatalogueGrid", "Size: %1")
                       .arg(OutcomeText::size(*bytes));
        }
        case kSizeRole:
            if (const std::optional<quint64> bytes = size(index.row()))
                return QVariant::fromValue<quint64>(*bytes);
            return {};
        case Qt::AccessibleDescriptionRole:
            return QCoreApplication::translate("CatalogueGrid", "Application in %1, version %2")
                .arg(QString::fromStdString(app.installPath.get()),
                     QString::fromStdString(app.version.get()));
        case Qt::DecorationRole: {
            const auto image = app.largeIcon.get() ? app.largeIcon.get() : app.icon.get();
            const QString key = image ? QString::fromStdString(image->path) : QString();
            auto it = icons_.find(key);
            if (it == icons_.end())
                it = icons_.insert(key, appIcon(app));
            return *it;
        }
        default:
            return {};
    }
}

QColor AppTileDelegate::headerColour() {
    return Colours(QApplication::palette()).selectedTile;
}

void AppTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    // The keyboard's place in the grid: a ring in the highlight colour.
    if ((option.state & QStyle::State_HasFocus) && !(option.state & QStyle::State_Selected)) {
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
    }
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(Colours(option.palette).selectedTileBorder, 1));
        painter->setBrush(headerColour());
        painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Colours(option.palette).hoveredTile);
        painter->drawRoundedRect(r, 8, 8);
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QRect iconRect(r.center().x() - 20, r.top() + 6, 40, 40);
    icon.paint(painter, iconRect);

    const QString name = index.data(Qt::DisplayRole).toString();
    QFont f = option.font;
    f.setPointSizeF(f.pointSizeF() * 0.92);
    painter->setFont(f);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect textRect(r.left() + 4, iconRect.bottom() + 3, r.width() - 8,
                         r.bottom() - iconRect.bottom() - 3);
    const QFontMetrics fm(f);
    const QVariant sizeLine = index.data(CatalogueFilter::kSizeLineRole);
    if (sizeLine.isValid()) {
        // Sorted by size: the name on one line, the size under it.
        painter->drawText(QRect(textRect.left(), textRect.top(), textRect.width(), fm.height()),
                          Qt::AlignHCenter, fm.elidedText(name, Qt::ElideRight, textRect.width()));
        painter->setPen(Colours(option.palette).mutedText);
        painter->drawText(
            QRect(textRect.left(), textRect.top() + fm.height(), textRect.width(), fm.height()),
            Qt::AlignHCenter, sizeLine.toString());
        painter->restore();
        return;
    }
    // Two lines at most; the second is elided.
    QString first = name, second;
    if (fm.horizontalAdvance(name) > textRect.width()) {
        qsizetype cut = name.size();
        while (cut > 1 && fm.horizontalAdvance(name.left(cut)) > textRect.width())
            --cut;
        const qsizetype space = name.left(cut).lastIndexOf(QLatin1Char(' '));
        if (space > 0)
            cut = space;
        first = name.left(cut);
        second = fm.elidedText(name.mid(cut).trimmed(), Qt::ElideRight, textRect.width());
    }
    painter->drawText(QRect(textRect.left(), textRect.top(), textRect.width(), fm.height()),
                      Qt::AlignHCenter, first);
    if (!second.isEmpty())
        painter->drawText(
            QRect(textRect.left(), textRect.top() + fm.height(), textRect.width(), fm.height()),
            Qt::AlignHCenter, second);
    painter->restore();
}

CatalogueGrid::CatalogueGrid(QWidget* parent) : QListView(parent) {
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setGridSize(QSize(AppTileDelegate::kWidth, AppTileDelegate::kHeight));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    setItemDelegate(new AppTileDelegate(this));
    setSpacing(0);
    setWordWrap(true);
}

void CatalogueGrid::setModel(QAbstractItemModel* model) {
    for (const QMetaObject::Connection& c : placeKeeping_)
        disconnect(c);
    placeKeeping_.clear();
    QListView::setModel(model);
    if (!model)
        return;
    // After the view's own handlers: the layout is the view's, the place is kept here.
    placeKeeping_ = {
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                &CatalogueGrid::holdPlace),
        connect(model, &QAbstractItemModel::layoutChanged, this, &CatalogueGrid::keepPlace)};
}

void CatalogueGrid::holdPlace() {
    anchor_ = QPersistentModelIndex();
    scrolled_ = verticalScrollBar()->value();
    if (!selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const QRect tile = visualRect(selected.first());
    if (!tile.isValid() || !viewport()->rect().intersects(tile))
        return;
    anchor_ = selected.first();
    anchorTop_ = tile.top();
}

void CatalogueGrid::keepPlace() {
    // The view lays the tiles out again later; their new places are needed now.
    executeDelayedItemsLayout();
    if (anchor_.isValid()) {
        const QRect tile = visualRect(anchor_);
        if (tile.isValid()) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + tile.top() - anchorTop_);
            anchor_ = QPersistentModelIndex();
            return;
        }
    }
    verticalScrollBar()->setValue(scrolled_);
}

int CatalogueGrid::selectedRow() const {
    if (!selectionModel())
        return -1;
    const auto rows = selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return -1;
    if (const auto* filter = qobject_cast<const QSortFilterProxyModel*>(model()))
        return filter->mapToSource(rows.first()).row();
    return rows.first().row();
}

void CatalogueGrid::setSelectionModel(QItemSelectionModel* selectionModel) {
    QListView::setSelectionModel(selectionModel);
    // Whatever selected the tile, the window's chosen application follows: a pointer pressed
    // beside a tile and dragged onto it selects it without a press on the tile.
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this, [this] {
        if (selectedRow() >= 0) {
            ++selections_;
            emit appChosen();
        }
    });
}

void CatalogueGrid::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    const QModelIndex current = currentIndex();
    if (selectionModel() && current.isValid() && current.parent() == parent &&
        current.row() >= start && current.row() <= end) {
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void CatalogueGrid::focusInEvent(QFocusEvent* event) {
    // The view puts its current index (the ring) on the first tile when it has none.
    QListView::focusInEvent(event);
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        selectedRow() < 0 && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void CatalogueGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && selectedRow() < 0 && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    const int before = selectedRow();
    if (enter && before >= 0) {
        emit appChosen();
        emit analysisRequested();
        return;
    }
    QListView::keyPressEvent(event);
}

CatalogueFilter::CatalogueFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(true);
    sort(0);
}

void CatalogueFilter::setSearchText(const QString& text) {
    search_ = text.trimmed();
    invalidateFilter();
}

void CatalogueFilter::setOrder(Order order) {
    order_ = order;
    invalidate();
    sort(0);
}

namespace {

const InstalledApp* appAt(const QAbstractItemModel* model, int row) {
    const auto* catalogue = qobject_cast<const CatalogueModel*>(model);
    if (!catalogue || row < 0 || static_cast<size_t>(row) >= catalogue->apps().size())
        return nullptr;
    return catalogue->apps()[static_cast<size_t>(row)].get();
}

QString folderOf(const std::string& path) {
    return QString::fromStdString(path.substr(0, path.rfind('/')));
}

QString kindOf(const std::string& path) {
    return QString::fromStdString(path.substr(path.rfind('.') + 1));
}

}  // namespace

QVariant CatalogueFilter::data(const QModelIndex& index, int role) const {
    if (role != kSizeLineRole)
        return QSortFilterProxyModel::data(index, role);
    if (order_ != Order::Size)
        return {};
    const QVariant bytes = QSortFilterProxyModel::data(index, CatalogueModel::kSizeRole);
    return bytes.isValid() ? OutcomeText::size(bytes.value<quint64>()) : QStringLiteral("…");
}

bool CatalogueFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (search_.isEmpty())
        return true;
    const InstalledApp* app = appAt(sourceModel(), sourceRow);
    if (!app)
        return false;
    for (const std::string& text : {app->name.get(), app->bundleId.get(), app->installPath.get()})
        if (QString::fromStdString(text).contains(search_, Qt::CaseInsensitive))
            return true;
    return false;
}

bool CatalogueFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const InstalledApp* a = appAt(sourceModel(), left.row());
    const InstalledApp* b = appAt(sourceModel(), right.row());
    if (!a || !b)
        return left.row() < right.row();
    // Within equal keys the catalogue's own order (by name) decides.
    const auto tie = [&] { return left.row() < right.row(); };
    switch (order_) {
        case Order::Name:
            return tie();
        case Order::Size: {
            // Largest first; sizes not measured yet last.
            const auto* model = static_cast<const CatalogueModel*>(sourceModel());
            const std::optional<quint64> x = model->size(left.row());
            const std::optional<quint64> y = model->size(right.row());
            if (x.has_value() != y.has_value())
                return x.has_value();
            return x && *x != *y ? *x > *y : tie();
        }
        case Order::Kind: {
            const int c = QString::compare(kindOf(a->installPath.get()),
                                           kindOf(b->installPath.get()), Qt::CaseInsensitive);
            return c != 0 ? c < 0 : tie();
        }
        case Order::Location: {
            const int c = QString::compare(folderOf(a->installPath.get()),
                                           folderOf(b->installPath.get()), Qt::CaseInsensitive);
            return c != 0 ? c < 0 : tie();
        }
    }
    return tie();
}

void CatalogueGrid::mousePressEvent(QMouseEvent* event) {
    const unsigned before = selections_;
    QListView::mousePressEvent(event);
    // The tile that was already selected: the selection did not change, the click still counts.
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid() && selectionModel() && selectionModel()->isSelected(hit) &&
        selections_ == before)
        emit appChosen();
}

}  // namespace vendrel::ui
