// The untrusted-applications tip, a sheet on the main window: one row per installed
// application that is on the maker's malware list. The table reloads from the list each time
// the sheet is shown.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "app/catalogue/malware_list.h"

class QTableWidget;

namespace Ui {
class UntrustedAppsDialog;
}

namespace vendrel::ui {

class UntrustedAppsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit UntrustedAppsDialog(QWidget* parent = nullptr);
    ~UntrustedAppsDialog() override;
    void setApps(std::vector<MalwareList::UntrustedApp> apps);
    const std::vector<MalwareList::UntrustedApp>& apps() const { return apps_; }
    QTableWidget* table() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void reload();
    std::unique_ptr<Ui::UntrustedAppsDialog> form_;
    std::vector<MalwareList::UntrustedApp> apps_;
};

}  // namespace vendrel::ui
