// Step 1 ("Step_1"): the installed applications with their search, order and filter, and
// the chosen one's details above Run Analysis.
// The page owns its form; MainWindow adds it to its stack of pages and fills it.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CataloguePage;
}

namespace vendrel::ui {

class CataloguePage : public QWidget {
    Q_OBJECT
  public:
    explicit CataloguePage(QWidget* parent = nullptr);
    ~CataloguePage() override;

    Ui::CataloguePage& form() { return *form_; }
    // The form's own texts in the current language. The window calls it on a language change
    // before it sets the texts it makes in code, which this would otherwise overwrite.
    void retranslate();

  private:
    std::unique_ptr<Ui::CataloguePage> form_;
};

}  // namespace vendrel::ui
