// "Leftovers of removed applications": the former applications whose files stayed
// (common/former_apps.h), each with its evidence, its items and their sizes, checkable as in
// the removal plan; Remove Checked carries out each one's plan (app/removal/data_removal.h),
// user items to the user's Trash, system items through the helper. Reached from Step 1 and
// from the notice that appears when an application is dragged to the Trash.
//
// The search and the removal run on the window's worker queue; the dialog is filled back on
// the main queue, and a dialog closed meanwhile is simply not filled.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "app/dispatch.h"
#include "app/removal/data_removal.h"
#include "common/former_apps.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class FormerAppsDialog;
}

namespace vendrel::ui {

class FormerAppsDialog : public QDialog {
    Q_OBJECT
  public:
    FormerAppsDialog(dispatch::MainQueue& mainQueue, dispatch::GlobalQueue& workers,
                     QWidget* parent = nullptr);
    ~FormerAppsDialog() override;

    // Searches again and shows the result; `focus` (an identifier) is expanded and selected.
    void reload(const QString& focus = {});
    // The daemon request's sender (daemon_client::sendRemovalRequest in the application).
    void setDaemonSender(std::function<executor::HelperCall(const std::string&)> send) {
        sendToDaemon_ = std::move(send);
    }

    const std::vector<former_apps::FormerApp>& apps() const { return apps_; }
    bool isBusy() const { return busy_; }
    QTreeWidget* tree() const;
    QString statusText() const;

    // On each item row: the former application's index in apps() and the item's path.
    static constexpr int kAppIndexRole = Qt::UserRole + 1;
    static constexpr int kPathRole = Qt::UserRole + 2;

  signals:
    void searched();
    void removalEnded();

  private:
    void fill(std::vector<former_apps::FormerApp> apps, const QString& focus);
    void removeChecked();
    void setBusy(bool busy);

    std::unique_ptr<Ui::FormerAppsDialog> form_;
    dispatch::MainQueue& mainQueue_;
    dispatch::GlobalQueue& workers_;
    std::function<executor::HelperCall(const std::string&)> sendToDaemon_;
    std::vector<former_apps::FormerApp> apps_;
    bool busy_ = false;
};

}  // namespace vendrel::ui
