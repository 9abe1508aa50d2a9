// The catalogue grid of Step 1: one 137 x 90 tile per installed application, in the
// catalogue's order, so a row of the model is an index into Catalogue::apps.
//
//   CatalogueModel   the records as a list model (icon, name); icons are loaded on first
//                    paint and kept, so a catalogue of hundreds of bundles shows at once
//   AppTileDelegate  draws one tile: the header colour behind a selected tile, the icon,
//                    the name elided to two lines
//   CatalogueFilter  what the grid shows of the model: the applications whose name, identifier
//                    or folder holds the search text, sorted by name, size, kind or location
//   CatalogueGrid    the view; every change that leaves a tile selected emits appChosen()
//                    (a click, a drag of the pressed pointer onto another tile, the keyboard,
//                    the window's own choice), and so does a click on the tile already
//                    selected; Return or Enter on a tile asks for its analysis (the ringed
//                    tile's when none is selected), and Tab into the grid selects the ringed
//                    tile when none is. selectedRow()
//                    is always the catalogue's index, whatever the filter shows where.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <vector>

#include "app/catalogue/installed_app.h"

namespace vendrel::ui {

// The picture of a record: its own icon file, else its workspace icon, else the built-in
// application picture. Logical paths are read on the volume; .icns needs Qt's image plugin.
QIcon appIcon(const InstalledApp& app);

class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;
    void setApps(std::vector<InstalledAppRef> apps);
    const std::vector<InstalledAppRef>& apps() const { return apps_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<InstalledAppRef> apps_;
    mutable QHash<QString, QIcon> icons_;  // by icon path: the same file is read once
};

// "1.50 MB" and the like (files::sizeText) back to bytes, for sorting; -1 when it is no size.
double sizeFromText(const QString& text);

class CatalogueFilter : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    enum class Order { Name, Size, Kind, Location };
    explicit CatalogueFilter(QObject* parent = nullptr);
    void setSearchText(const QString& text);
    void setOrder(Order order);
    Order order() const { return order_; }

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
    unsigned selections_ = 0;  // selection changes signalled so far: one signal per click
};

}  // namespace vendrel::ui
