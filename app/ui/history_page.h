// History ("History"): every recorded removal, newest first, with Restore.
// The page owns its form; MainWindow adds it to its stack of pages and fills it.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class HistoryPage;
}

namespace vendrel::ui {

class HistoryPage : public QWidget {
    Q_OBJECT
  public:
    explicit HistoryPage(QWidget* parent = nullptr);
    ~HistoryPage() override;

    Ui::HistoryPage& form() { return *form_; }
    // The form's own texts in the current language. The window calls it on a language change
    // before it sets the texts it makes in code, which this would otherwise overwrite.
    void retranslate();

  private:
    std::unique_ptr<Ui::HistoryPage> form_;
};

}  // namespace vendrel::ui
