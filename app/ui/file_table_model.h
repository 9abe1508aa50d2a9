// The Step 2 file table over the analysis job's handed-over list. Columns by identifier.
#pragma once

#include <QAbstractTableModel>

#include "app/analysis/analysis_job.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/outcome_text.h"

namespace vendrel::ui {

class FileTableModel : public QAbstractTableModel {
  public:
    static constexpr const char* kColumns[] = {"FileName", "FileSize", "FilePath"};
    FileTableModel(const AnalysisJob* job, QObject* parent)
        : QAbstractTableModel(parent), job_(job) {}
    void reload() {
        beginResetModel();
        endResetModel();
    }
    // The window's job goes before its views: from then on the table is empty.
    void detach() {
        beginResetModel();
        job_ = nullptr;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !job_ ? 0 : static_cast<int>(job_->numberOfRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !job_ ||
            (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::UserRole))
            return {};
        const auto row = static_cast<size_t>(index.row());
        // The sort key: sizes by their exact bytes (two sizes shown alike may differ), names
        // and folders as text.
        if (index.column() == 1 && row < job_->numberOfRows()) {
            const uint64_t bytes = job_->files().bytes(row);
            if (role == Qt::UserRole)
                return QVariant::fromValue<quint64>(bytes);
            // A file of 0 bytes, or a dangling link, shows no size.
            return bytes == 0 ? QString() : OutcomeText::size(bytes);
        }
        const auto value = job_->objectValue(kColumns[index.column()], row);
        if (!value)
            return {};
        return qs(*value);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const QString titles[] = {MainWindow::tr("Name"), MainWindow::tr("Size"),
                                  MainWindow::tr("Folder")};
        return titles[section];
    }

  private:
    const AnalysisJob* job_;
};

}  // namespace vendrel::ui
