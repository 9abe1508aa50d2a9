// Step 2 ("Step_2"): the analysed application's summary, the files inside it and the removal
// plan, with Back and Complete Uninstall.
// The page owns its form; MainWindow adds it to its stack of pages and fills it.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class AnalysisPage;
}

namespace vendrel::ui {

class AnalysisPage : public QWidget {
    Q_OBJECT
  public:
    explicit AnalysisPage(QWidget* parent = nullptr);
    ~AnalysisPage() override;

    Ui::AnalysisPage& form() { return *form_; }
    // The form's own texts in the current language. The window calls it on a language change
    // before it sets the texts it makes in code, which this would otherwise overwrite.
    void retranslate();

  private:
    std::unique_ptr<Ui::AnalysisPage> form_;
};

}  // namespace vendrel::ui
