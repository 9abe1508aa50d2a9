// Analysis progress: application-modal while the analysis runs. Closing it early hides it;
// the analysis goes on and still turns the main window to its result.
#pragma once

#include <QDialog>
#include <memory>
#include <string_view>

namespace Ui {
class AnalysisProgressDialog;
}

namespace vendrel::ui {

class AnalysisProgressDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AnalysisProgressDialog(QWidget* parent = nullptr);
    ~AnalysisProgressDialog() override;
    void begin(const QString& appName);
    void showStageLine(std::string_view text);
    void showCountsLine(std::string_view text);
    QString stageLine() const;
    QString countsLine() const;
    bool isAnimating() const;

  private:
    std::unique_ptr<Ui::AnalysisProgressDialog> form_;
};

}  // namespace vendrel::ui
