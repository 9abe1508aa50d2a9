// The catalogue grid of Step 1: one 137 x 90 tile per installed application, in the
// catalogue's order, so a row of the model is an index into Catalogue::apps.
//
//   CatalogueModel   the records as a list model (icon, name, size once measured); icons are
//                    loaded on first paint and kept, so a catalogue of hundreds of bundles
//                    shows at once
//   AppTileDelegate  draws one tile: the header colour behind a selected tile, the icon,
//                    the name elided to two lines; sorted by size, one line and the size
//   CatalogueFilter  what the grid shows of the model: the applications whose name, identifier
//                    or folder holds the search text, sorted by name, size (largest first,
//                    sizes not measured yet last), kind or location; a size that arrives
//                    re-sorts at once
//   CatalogueGrid    the view; every change that leaves a tile selected emits appChosen()
//                    (a click, a drag of the pressed pointer onto another tile, the keyboard,
//                    the window's own choice), and so does a click on the tile already
//                    selected; Return or Enter on a tile asks for its analysis (the ringed
//                    tile's when none is selected), and Tab into the grid selects the ringed
//                    tile when none is. selectedRow() is always the catalogue's index, whatever
//                    the filter shows where. When the order changes under the user, a selected
//                    tile in sight stays where it was on the screen; otherwise the list stays
//                    scrolled where it was.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "app/catalogue/installed_app.h"

namespace vendrel::ui {

// The picture of a record: its own icon file, else its workspace icon, else the built-in
// application picture. Logical paths are read on the volume; .icns needs Qt's image plugin.
QIcon appIcon(const InstalledApp& app);

class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // The bundle's size in bytes (quint64), absent until measured.
    static constexpr int kSizeRole = Qt::UserRole + 1;
    using QAbstractListModel::QAbstractListModel;
    void setApps(std::vector<InstalledAppRef> apps);
    // Sizes are kept by install path, across setApps(): a rebuilt catalogue shows at once
    // what was measured (in the background or by an analysis). The rows of that bundle say
    // they changed.
    void setSize(const QString& installPath, quint64 bytes);
    std::optional<quint64> size(int row) const;
    // Refresh: every size is measured again.
    void clearSizes();
    const std::vector<InstalledAppRef>& apps() const { return apps_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<InstalledAppRef> apps_;
    QHash<QString, quint64> sizes_;        // by install path
    mutable QHash<QString, QIcon> icons_;  // by icon path: the same file is read once
};

class CatalogueFilter : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    enum class Order { Name, Size, Kind, Location };
    explicit CatalogueFilter(QObject* parent = nullptr);
    void setSearchText(const QString& text);
    void setOrder(Order order);
    Order order() const { return order_; }
    // What a tile shows under its name: its size when sorted by size ("…" while it is
    // measured), else nothing.
    static constexpr int kSizeLineRole = Qt::UserRole + 2;
    QVariant data(const QModelIndex& index, int role) const override;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    QString search_;
    Order order_ = Order::Name;
};

class AppTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    static constexpr int kWidth = 137;
    static constexpr int kHeight = 90;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kWidth, kHeight};
    }
    // The colour behind a selected tile.
    static QColor headerColour();
};

class CatalogueGrid : public QListView {
    Q_OBJECT
  public:
    explicit CatalogueGrid(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    int selectedRow() const;  // -1 when none
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

  signals:
    void appChosen();
    void analysisRequested();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab into a grid where nothing is selected selects the tile the keyboard's ring is on: a
    // ring on a tile reads as a choice, and Run Analysis must then analyse it.
    void focusInEvent(QFocusEvent* event) override;
    // A search that hides the selected tile leaves no tile selected: the view would select a
    // neighbour, choosing an application the user never chose.
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

  private:
    void holdPlace();
    void keepPlace();
    QPersistentModelIndex anchor_;  // the selected tile in sight when the order changed
    int anchorTop_ = 0;
    int scrolled_ = 0;
    QList<QMetaObject::Connection> placeKeeping_;
    unsigned selections_ = 0;  // selection changes signalled so far: one signal per click
};

}  // namespace vendrel::ui
