// Step 3 ("Step_US"): what a removal did, what stayed and why, with Restore.
// The page owns its form; MainWindow adds it to its stack of pages and fills it.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ResultPage;
}

namespace vendrel::ui {

class ResultPage : public QWidget {
    Q_OBJECT
  public:
    explicit ResultPage(QWidget* parent = nullptr);
    ~ResultPage() override;

    Ui::ResultPage& form() { return *form_; }
    // The form's own texts in the current language. The window calls it on a language change
    // before it sets the texts it makes in code, which this would otherwise overwrite.
    void retranslate();

  private:
    std::unique_ptr<Ui::ResultPage> form_;
};

}  // namespace vendrel::ui
