// The help page (Help > Vendrel Help, F1): how to choose, review, remove and restore; what each
// kind of item in the removal plan means; and what to do when something goes wrong. A search
// field finds a word in it. The text is in the translation files like every other text.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class HelpDialog;
}

namespace vendrel::ui {

class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;
    Ui::HelpDialog& form() { return *form_; }
    // The help's text as HTML, in the current language.
    static QString helpHtml();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void find(const QString& text);
    std::unique_ptr<Ui::HelpDialog> form_;
};

}  // namespace vendrel::ui
