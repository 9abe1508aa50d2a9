// The first start: four short pages (what Vendrel does; the helper and why it needs an
// administrator; the Trash and Restore; whether removals may be reported to the maker). The
// last page asks the question and the answer is saved at once (report_consent), shared with
// `Vendrel settings --report`. Closing the window without an answer sends nothing and asks
// again at the next start.
//
// The window shows it before the helper is installed, so the user knows why a password is
// asked for; the Help menu opens it again, then without the question when it was answered.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class FirstStartDialog;
}

namespace vendrel::ui {

class FirstStartDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FirstStartDialog(QWidget* parent = nullptr);
    ~FirstStartDialog() override;

    Ui::FirstStartDialog& form() { return *form_; }
    int pageCount() const;
    int currentPage() const;
    // Starts at the first page; `ask` shows the report question on the last page, otherwise
    // the last page ends with Done.
    void restart(bool ask);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showPage(int index);
    void answer(bool allowed);

    std::unique_ptr<Ui::FirstStartDialog> form_;
    bool ask_ = true;
};

}  // namespace vendrel::ui
