// The window's language and what it remembers between starts: the translations (English
// included), the switch, retranslation, and the last analysis and its unchecked items.
#include "app/ui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTranslator>

#include "app/online/report_consent.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/file_table_model.h"
#include "app/ui/form_style.h"
#include "app/ui/hover_image_button.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/window_session.h"
#include "platform/plist.h"
#include "ui_analysis_page.h"
#include "ui_catalogue_page.h"
#include "ui_history_page.h"
#include "ui_main_window.h"
#include "ui_result_page.h"

namespace vendrel::ui {

namespace {

// The translation files know each window class by its own name ("MainWindow"): that is the
// context of the forms' texts, and lupdate records the same for tr() inside
// `namespace vendrel::ui {`, whose nested form it does not resolve. tr() at run time asks with
// the qualified name, so the prefix is taken off before the lookup.
class WindowTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        static constexpr std::string_view kPrefix = "vendrel::ui::";
        if (context && std::string_view(context).substr(0, kPrefix.size()) == kPrefix)
            context += kPrefix.size();
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The translator of the window's texts, when a language other than English is in use.
QTranslator* activeTranslator = nullptr;

// Installs the translation of `code` ("en" or "" for English); false when there is none.
bool installTranslation(const QString& code) {
    if (activeTranslator) {
        QCoreApplication::removeTranslator(activeTranslator);
        delete activeTranslator;
        activeTranslator = nullptr;
    }
    // English has a catalogue of its own too: it gives the readers' spelling of the fixed texts
    // the shared logic keeps for programs.
    const QString language = code.isEmpty() ? QStringLiteral("en") : code;
    auto* translator = new WindowTranslator(qApp);
    if (!translator->load(QStringLiteral(":/i18n/vendrel_%1.qm").arg(language))) {
        delete translator;
        return language == QStringLiteral("en");
    }
    QCoreApplication::installTranslator(translator);
    activeTranslator = translator;
    // Numbers in the window (sizes' decimal marks) follow the language the window speaks.
    QLocale::setDefault(QLocale(language));
    return true;
}

}  // namespace

// The window's language for a system locale: its own when the window speaks it.
QString languageFor(const QLocale& locale) {
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("en")
                                                                    : QStringLiteral("zh_CN");
    const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
    for (const auto& [known, name] : MainWindow::languages())
        if (known == code)
            return code;
    return QStringLiteral("en");
}

// The remembered language: "" follows the system.
QString rememberedLanguage() {
    const auto prefs = report_consent::preferences();
    if (!prefs)
        return {};
    const std::string* code = platform::plist::stringForKey(*prefs, "Language");
    return code ? qs(*code) : QString();
}

// ---- Language, colours ----

QList<QPair<QString, QString>> MainWindow::languages() {
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("ja"), QStringLiteral("日本語")},
            {QStringLiteral("zh_CN"), QStringLiteral("简体中文")}};
}

void MainWindow::installStartLanguage() {
    const QString remembered = rememberedLanguage();
    installTranslation(remembered.isEmpty() ? languageFor(QLocale::system()) : remembered);
}

void MainWindow::setLanguage(const QString& code) {
    const QString effective = code.isEmpty() ? languageFor(QLocale::system()) : code;
    if (!installTranslation(effective))
        installTranslation(QStringLiteral("en"));
    language_ = code;
    report_consent::updatePreferences([&code](platform::plist::Dictionary& prefs) {
        if (code.isEmpty())
            prefs.erase("Language");
        else
            prefs["Language"] = code.toStdString();
    });
    // Installing a translator sends LanguageChange to every window: retranslate() runs then.
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    switch (event->type()) {
        case QEvent::LanguageChange:
            if (form_) {
                form_->retranslateUi(this);
                cataloguePage_->retranslate();
                analysisPage_->retranslate();
                resultPage_->retranslate();
                historyPage_->retranslate();
                retranslate();
            }
            break;
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            // styleWindow() sets style sheets, which post palette changes of their own.
            if (!styling_ && flow_) {
                styling_ = true;
                styleWindow();
                catalogueForm().catalogueGrid->viewport()->update();
                styling_ = false;
            }
            break;
        default:
            break;
    }
}

void MainWindow::retranslate() {
    // The dialogs made before the switch: their Close buttons.
    for (QDialog* dialog : findChildren<QDialog*>())
        translateStandardButtons(dialog);
    const struct {
        HoverImageButton* button;
        QString caption;
        QString description;
    } buttons[] = {
        {form_->reviewsButton, tr("Reviews"), tr("Write a review of Vendrel")},
        {form_->aboutButton, tr("About"), tr("Vendrel's version and the maker's addresses")},
        {catalogueForm().runAnalysisButton, tr("Run Analysis"),
         tr("Find everything that belongs to the chosen application")},
        {catalogueForm().refreshButton, tr("Refresh"), tr("Look for installed applications again")},
        {analysisForm().backToStep1Button, tr("Back"), tr("Back to the list of applications")},
        {analysisForm().completeUninstallButton, tr("Complete Uninstall"),
         tr("Remove the checked items of the plan, after a confirmation")},
        {resultForm().backToListButton, tr("Back to the list"),
         tr("Back to the list of applications")},
    };
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setAccessibleName(b.caption);
        b.button->setAccessibleDescription(b.description);
        b.button->setToolTip(b.description);
    }
    // The buttons made in code, not in the form.
    if (auto* reset = analysisPage_->findChild<QPushButton*>(QStringLiteral("resetButton"))) {
        reset->setText(tr("Reset…"));
        reset->setToolTip(
            tr("Remove this application's settings, caches and support files, "
               "and keep the application"));
    }
    if (auto* former = cataloguePage_->findChild<QPushButton*>(QStringLiteral("formerAppsButton")))
        former->setText(tr("Leftovers of Removed Applications…"));
    analysisForm().difficultyTipLink->setText(tr("What is \"Uninstall Difficulty\"?"));
    analysisForm().difficultyTipLink->setAccessibleName(analysisForm().difficultyTipLink->text());
    form_->updateLink->setText(tr("A new version is released. Update now for free!"));
    form_->updateLink->setAccessibleName(form_->updateLink->text());
    const struct {
        QWidget* widget;
        QString name;
        QString description;
    } named[] = {
        {catalogueForm().catalogueGrid, tr("Installed applications"),
         tr("Choose one with the arrow keys; Return analyses it")},
        {catalogueForm().catalogueSearch, tr("Search applications"),
         tr("Shows the applications whose name, identifier or folder holds the text")},
        {catalogueForm().catalogueSort, tr("Sort applications"),
         tr("By name, size, kind or location")},
        {catalogueForm().showAppleCheck, catalogueForm().showAppleCheck->text(),
         tr("Lists Apple's own applications too")},
        {analysisForm().planSearch, tr("Search the files and the plan"),
         tr("Shows only the files and plan items whose name or path holds the text")},
        {analysisForm().filesTable, tr("Files inside the application"),
         tr("Click a column's header to sort by it")},
        {analysisForm().planTree, tr("Removal plan"),
         tr("Every item the removal would touch, by location; Space checks or unchecks the "
            "current item")},
        {resultForm().stayedList, tr("What stayed"),
         tr("Items still there after the removal, and why")},
        {resultForm().restoreButton, tr("Restore"),
         tr("Put the application and everything that went with it back where it was")},
        {historyForm().historyList, tr("Past removals"), tr("Choose one and press Restore")},
        {historyForm().historyRestoreButton, tr("Restore"), tr("Put the chosen removal back")},
        {historyForm().historyBackButton, tr("Back"), tr("Back to where you were")},
    };
    for (const auto& n : named) {
        n.widget->setAccessibleName(n.name);
        n.widget->setAccessibleDescription(n.description);
    }
    {
        const QSignalBlocker quiet(catalogueForm().catalogueSort);
        const int current = std::max(0, catalogueForm().catalogueSort->currentIndex());
        catalogueForm().catalogueSort->clear();
        catalogueForm().catalogueSort->addItems(
            {tr("Sort by name"), tr("Sort by size"), tr("Sort by kind"), tr("Sort by location")});
        catalogueForm().catalogueSort->setCurrentIndex(current);
    }
    selectPage(currentPage());
    updateCatalogueCount();
    showMalwareListNote();
    fileModel_->headerDataChanged(Qt::Horizontal, 0, 2);
    if (catalogue_.selected)
        showSelectedApp();
    if (analysedWords_) {
        analysedWords_();
        showRunningWarning();
    }
    updatePlanTitle();
    if (planReady_)
        fillPlan();
    if (flow_ && currentPage() == QStringLiteral("Step_US"))
        fillResult();
    if (currentPage() == QStringLiteral("History"))
        fillHistory();
    if (!menuBar()->actions().isEmpty()) {
        menuBar()->clear();
        buildMenus();
    }
}

// ---- Remember ----

void MainWindow::rememberAnalysis() {
    if (!catalogue_.selected)
        return;
    platform::plist::Array unchecked;
    for (const auto& item : plan_.items)
        if (!item.checked)
            unchecked.emplace_back(item.path);
    platform::plist::Dictionary last{{"InstallPath", catalogue_.selected->installPath.get()},
                                     {"Unchecked", std::move(unchecked)},
                                     {"PlanReady", planReady_}};
    report_consent::updatePreferences(
        [&last](platform::plist::Dictionary& prefs) { prefs["LastAnalysis"] = last; });
}

void MainWindow::forgetAnalysis() {
    report_consent::updatePreferences(
        [](platform::plist::Dictionary& prefs) { prefs.erase("LastAnalysis"); });
}

bool MainWindow::restoreLastAnalysis() {
    const auto prefs = report_consent::preferences();
    const platform::plist::Value* value =
        prefs ? platform::plist::valueForKey(*prefs, "LastAnalysis") : nullptr;
    const platform::plist::Dictionary* last = value ? value->dictionary() : nullptr;
    const std::string* path = last ? platform::plist::stringForKey(*last, "InstallPath") : nullptr;
    if (!path)
        return false;
    int row = -1;
    for (size_t i = 0; i < catalogue_.apps.size(); ++i)
        if (catalogue_.apps[i]->installPath.get() == *path)
            row = static_cast<int>(i);
    // Removed since, or hidden with Apple's applications: start at the list.
    if (row < 0)
        return false;
    std::vector<std::string> unchecked;
    if (const platform::plist::Value* list = platform::plist::valueForKey(*last, "Unchecked"))
        if (const platform::plist::Array* items = list->array())
            for (const auto& item : *items)
                if (const std::string* p = item.string())
                    unchecked.push_back(*p);
    pendingUnchecked_ = std::move(unchecked);
    // The analysed application is shown chosen: a search the session kept that hides it goes.
    if (!catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0)).isValid())
        catalogueForm().catalogueSearch->clear();
    const QModelIndex index = catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0));
    catalogueForm().catalogueGrid->setCurrentIndex(index);
    catalogueForm().catalogueGrid->scrollTo(index);
    showSelectedApp();
    runAnalysis();
    emit lastAnalysisRestored();
    return true;
}

// ---- The rest of the session ----

void MainWindow::rememberSession() const {
    if (!sessionRestored_)
        return;
    WindowSession session;
    const QString page = currentPage();
    // A result page cannot be shown again without its removal: the next start is at the list.
    session.page = page == QStringLiteral("Step_US") ? "Step_1" : page.toStdString();
    if (catalogue_.selected)
        session.selectedPath = catalogue_.selected->installPath.get();
    session.search = catalogueForm().catalogueSearch->text().toStdString();
    session.sortOrder = std::max(0, catalogueForm().catalogueSort->currentIndex());
    session.showApple = catalogueForm().showAppleCheck->isChecked();
    session.save();
}

void MainWindow::restoreCatalogueView() {
    const WindowSession session = WindowSession::load();
    catalogueForm().showAppleCheck->setChecked(session.showApple);
    catalogueForm().catalogueSort->setCurrentIndex(session.sortOrder);
    catalogueForm().catalogueSearch->setText(qs(session.search));
}

void MainWindow::restoreSession() {
    sessionRestored_ = true;
    const WindowSession session = WindowSession::load();
    // The tip or alert the start opened stays above what comes back.
    const auto keepOnTop = [this] {
        if (QMessageBox* alert = openAlert())
            alert->raise();
        else if (untrustedTip_->isVisible())
            untrustedTip_->raise();
    };
    // Without the helper an analysis would only repeat the alert the start has just shown.
    if (!helperInstallFailed_ && restoreLastAnalysis()) {
        // The analysis presents later, on Step 2; History, when that was the page, goes over it.
        if (session.page == "History")
            connect(
                this, &MainWindow::analysisPresented, this,
                [this, keepOnTop] {
                    showHistory();
                    keepOnTop();
                },
                Qt::SingleShotConnection);
        keepOnTop();
        return;
    }
    int row = -1;
    for (size_t i = 0; i < catalogue_.apps.size() && !session.selectedPath.empty(); ++i)
        if (catalogue_.apps[i]->installPath.get() == session.selectedPath)
            row = static_cast<int>(i);
    // Selected only where the restored search still shows it.
    const QModelIndex index =
        row < 0 ? QModelIndex() : catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0));
    if (index.isValid()) {
        catalogueForm().catalogueGrid->setCurrentIndex(index);
        catalogueForm().catalogueGrid->scrollTo(index);
        showSelectedApp();
    }
    if (session.page == "History")
        showHistory();
    keepOnTop();
}

}  // namespace vendrel::ui
