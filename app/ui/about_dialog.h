// About: the version and copyright from the running bundle's Info.plist, the maker's site and
// support address as links. Application-modal; closing it ends the modal run.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;

namespace Ui {
class AboutDialog;
}

namespace vendrel::ui {

class HoverLink;

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kSupportAddress = "support@vendrel.example";
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;
    QLabel* versionLine() const;
    QLabel* copyrightLine() const;
    HoverLink* siteLink() const;
    HoverLink* mailLink() const;
    // The addresses the links open.
    static QString siteUrl();
    static QString mailUrl();

  private:
    std::unique_ptr<Ui::AboutDialog> form_;
};

}  // namespace vendrel::ui
