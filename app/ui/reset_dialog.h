// "Reset": an installed application's data goes (its support files, caches, preferences,
// containers, saved state, logs), the application stays (common/app_reset.h). Opened from
// Step 2 for the chosen application; shows the reset plan as a checked list, as `reset` prints
// it, and Reset carries out exactly the checked items through the data removal
// (app/removal/data_removal.h): to the user's Trash, recorded in the history, so that History
// puts them back.
//
// The plan and the reset run on the window's worker queue; the dialog is filled back on the
// main queue, and a dialog closed meanwhile is simply not filled.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "app/dispatch.h"
#include "app/removal/data_removal.h"
#include "common/removal_plan.h"

class QTreeWidget;

namespace Ui {
class ResetDialog;
}

namespace vendrel::ui {

class ResetDialog : public QDialog {
    Q_OBJECT
  public:
    ResetDialog(dispatch::MainQueue& mainQueue, dispatch::GlobalQueue& workers,
                QWidget* parent = nullptr);
    ~ResetDialog() override;

    // Plans the reset of the application installed at `installPath` and shows it.
    void plan(const std::string& installPath, const std::string& name,
              const std::string& identifier);

    const plan::Plan& currentPlan() const { return plan_; }
    bool isBusy() const { return busy_; }
    QTreeWidget* tree() const;
    QString statusText() const;
    // The last reset's outcome (its history entry puts it back).
    const outcome::Removal& outcome() const { return outcome_; }

    // On each row: the item's path.
    static constexpr int kPathRole = Qt::UserRole + 1;

  signals:
    void planned();
    void resetEnded();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fill(plan::Plan plan);
    void resetChecked();
    void setBusy(bool busy);

    std::unique_ptr<Ui::ResetDialog> form_;
    dispatch::MainQueue& mainQueue_;
    dispatch::GlobalQueue& workers_;
    plan::Plan plan_;
    outcome::Removal outcome_;
    unsigned request_ = 0;  // a plan asked for earlier is not shown
    bool busy_ = false;
};

}  // namespace vendrel::ui
