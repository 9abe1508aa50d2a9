#include "app/ui/help_dialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QTextBrowser>

#include "app/ui/form_style.h"
#include "ui_help_dialog.h"

namespace vendrel::ui {

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::HelpDialog>()) {
    form_->setupUi(this);
    form_->helpText->setHtml(helpHtml());
    form_->helpText->setAccessibleName(tr("Help text"));
    form_->helpSearch->setAccessibleName(tr("Search the help"));
    connect(form_->helpSearch, &QLineEdit::textChanged, this, &HelpDialog::find);
    connect(form_->helpSearch, &QLineEdit::returnPressed, this,
            [this] { form_->helpText->find(form_->helpSearch->text()); });
}

HelpDialog::~HelpDialog() = default;

void HelpDialog::find(const QString& text) {
    // Each new word is looked for from the top; Return goes on to the next place.
    form_->helpText->moveCursor(QTextCursor::Start);
    if (!text.isEmpty())
        form_->helpText->find(text);
}

void HelpDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form_->retranslateUi(this);
        translateStandardButtons(this);
        form_->helpText->setHtml(helpHtml());
    }
    QDialog::changeEvent(event);
}

QString HelpDialog::helpHtml() {
    QString html;
    const auto section = [&html](const QString& heading, const QString& body) {
        html += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading, body);
    };
    section(tr("Choose"),
            tr("Step 1 lists the applications installed on this Mac. Type in the search field to "
               "narrow the list, sort it by name, size, kind or location, or drop an application "
               "from the Finder onto the window. Select one and press Run Analysis."));
    section(tr("Review"),
            tr("Step 2 shows the removal plan: every item the removal would touch, grouped by "
               "location, with its size and who removes it. Items that only the application's "
               "name links to it start unchecked, with the reason; check or uncheck any item. "
               "Nothing you leave unchecked is touched."));
    section(tr("Remove"),
            tr("Complete Uninstall asks for confirmation. The checked items go to the Trash: "
               "those in your home folder to your Trash, system items to the administrator's "
               "Trash. If you choose to delete at once in the confirmation, they are deleted and "
               "cannot be put back."));
    section(tr("Restore"),
            tr("Step 3 tells what went and what stayed, and why. Restore puts the whole removal "
               "back where it was. The History page (View menu) lists every past removal with "
               "its own Restore."));
    section(tr("The kinds of items in the plan"),
            tr("<b>Application</b>: the application bundle itself. <b>Preferences, caches, "
               "support files, containers</b>: settings and data the application kept for you; "
               "removing them loses those settings. <b>Launch agents and daemons</b>: programs "
               "the application had the system start; removing one stops the service after a "
               "restart. <b>Privileged helpers and extensions</b>: system components installed "
               "with an administrator's approval; the helper removes them, and a restart "
               "completes it. <b>Receipts</b>: the installer's records of what it installed. "
               "<b>Command-list actions</b>: steps from the maker's removal database, run by "
               "the helper."));
    section(tr("When something goes wrong"),
            tr("<b>Could not be removed</b>: quit the application (and anything it started), "
               "then remove it again. <b>Needs administrator rights</b>: make sure Vendrel's "
               "helper is installed; an administrator approves it at Vendrel's start. "
               "<b>Still running</b>: restart the Mac. <b>Not a place applications are removed "
               "from</b>: move the application to the Applications folder first. <b>Restore "
               "could not put an item back</b>: something now occupies its place; move it aside "
               "and restore again, or take the item from the Trash yourself."));
    section(tr("Reports to the maker"),
            tr("Only if you allowed it at the first start (Vendrel menu, Report Removals to the "
               "Maker), Vendrel sends the name of each removed application and your macOS "
               "version. The reviews form sends only what you type into it."));
    return html;
}

}  // namespace vendrel::ui
