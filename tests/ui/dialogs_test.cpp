// The windows the main window opens: About, the difficulty tip, the self-removal
// confirmation, analysis progress, reviews and the helper's password dialog, on a temporary
// volume.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/ui/admin_password_dialog.h"
#include "app/ui/hover_link.h"
#include "common/request_files.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

TEST(AboutWindow, VersionAndCopyrightComeFromTheRunningBundle) {
    struct Row {
        const char* name;
        platform::plist::Dictionary info;
        QString version, copyright;
    };
    const Row rows[] = {
        {"both",
         {{"CFBundleShortVersionString", "3.1"},
          {"NSHumanReadableCopyright", "Copyright 2026 Vendrel"}},
         "Version: 3.1",
         "Copyright 2026 Vendrel"},
        {"neither: the lines stay as loaded", {{"CFBundleName", "Vendrel"}}, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempVolume vol;
        ScopedEnv bundle("VENDREL_APP_BUNDLE", "/Applications/Vendrel.app");
        vol.makeBundle("/Applications/Vendrel.app", row.info);
        ui::AboutDialog about;
        EXPECT_EQ(about.versionLine()->text(), row.version);
        EXPECT_EQ(about.copyrightLine()->text(), row.copyright);
        EXPECT_EQ(about.mailLink()->text(), "support@vendrel.example");
        EXPECT_EQ(ui::AboutDialog::mailUrl(), "mailto:support@vendrel.example");
    }
}

TEST_F(WindowTest, ClosingAboutEndsItsModalRun) {
    startWindow();
    window().openAbout();
    ASSERT_TRUE(window().aboutWindow()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), window().aboutWindow());
    window().aboutWindow()->close();
    pumpFor(20);
    EXPECT_FALSE(window().aboutWindow()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window takes input again";
}

TEST(TipSheets, CloseDoesNothingWithoutAParentWindow) {
    ui::DifficultyTipDialog orphan;
    orphan.show();
    orphan.defaultButton()->click();
    EXPECT_TRUE(orphan.isVisible());
    QWidget parent;
    ui::DifficultyTipDialog sheet(&parent);
    parent.show();
    sheet.show();
    sheet.defaultButton()->click();
    EXPECT_FALSE(sheet.isVisible());
}

// The request always names the installed product, also when this copy runs elsewhere; the
// file goes into the running bundle.
TEST_F(WindowTest, SelfRemovalWritesTheRequestIntoTheRunningBundleAndEndsTheApplication) {
    vol.makeBundle("/Users/tester/Downloads/Vendrel.app", {{"CFBundleName", "Vendrel"}});
    ScopedEnv running("VENDREL_APP_BUNDLE", "/Users/tester/Downloads/Vendrel.app");
    startWindow();
    bool terminate = false;
    QObject::connect(&window(), &ui::MainWindow::terminateRequested, [&] { terminate = true; });
    window().askSelfRemoval();
    ASSERT_TRUE(window().selfRemovalWindow()->isVisible());
    click(window().selfRemovalWindow()->removeButton());
    EXPECT_FALSE(window().selfRemovalWindow()->isVisible());
    request_files::FolderList request;
    ASSERT_EQ(
        request_files::readFolderList("/Users/tester/Downloads/Vendrel.app/Contents", request),
        request_files::ReadStatus::Ok);
    EXPECT_EQ(request.appName, "Vendrel");
    EXPECT_EQ(request.bundleId, "com.Vendrel.Ostrand");
    EXPECT_EQ(request.installPath, "/Applications/Vendrel.app");
    EXPECT_EQ(request.userHome, vol.home());
    EXPECT_FALSE(vol.exists("/Applications/Vendrel.app/Contents/Delete_FoldersFiles.txt"));
    EXPECT_TRUE(pumpUntil([&] { return terminate; }));
}

TEST_F(WindowTest, KeepUsingClosesTheConfirmationAndWritesNothing) {
    startWindow();
    window().askSelfRemoval();
    click(window().selfRemovalWindow()->defaultButton());
    EXPECT_FALSE(window().selfRemovalWindow()->isVisible());
    EXPECT_FALSE(vol.exists("/Applications/Vendrel.app/Contents/Delete_FoldersFiles.txt"));
}

}  // namespace
}  // namespace vendrel::test

namespace vendrel::test {
namespace {

TEST_F(WindowTest, ClosingTheProgressWindowEarlyLeavesTheAnalysisRunningToStep2) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    ScopedEnv slower("VENDREL_TIME_SCALE", "0.1");  // the 2 s before the analysis: 0.2 s
    startWindow();
    clickTile("Pebblecourt");
    click(catalogueForm().runAnalysisButton);
    ui::AnalysisProgressDialog* progress = window().progressWindow();
    ASSERT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isAnimating());
    EXPECT_TRUE(pumpUntil([&] { return progress->stageLine() == "Analyzing, stage 1 of 3…"; }));
    EXPECT_EQ(QApplication::activeModalWidget(), progress);
    progress->close();
    EXPECT_FALSE(progress->isAnimating());
    EXPECT_TRUE(window().isAnalysing()) << "closing the window does not stop the job";
    ASSERT_TRUE(pumpUntil([&] { return window().currentPage() == "Step_2"; }));
    EXPECT_EQ(progress->countsLine(), "Loading the removal database…");
}

}  // namespace
}  // namespace vendrel::test

namespace vendrel::test {
namespace {

TEST(ReviewsWindow, ChecksAlertsAndThePostOffTheGuiThread) {
    TempVolume vol;
    TestServer server;
    ui::ReviewsDialog reviews;
    reviews.show();
    struct Row {
        const char* name;
        QString nameText, email, review;
        QString message, informative;  // empty message: no alert
    };
    const Row rows[] = {
        {"name too long", QString(41, 'n'), "", "Great", "Submit failed",
         "The field Name must be a string with a maximum length of 40."},
        {"e-mail too long", "", QString(41, 'e'), "Great", "Submit failed",
         "The field E-mail must be a string with a maximum length of 40."},
        {"empty review: silent", "Ann", "", "  \n ", "", ""},
        {"accepted", "Ann", "", "Great", "Submit complete",
         "Thank you to support. We have received your reviews."},
        {"again at once", "Ann", "", "Great", "Submit failed",
         "Please wait 30 seconds if you want to submit a new reivew."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reviews.nameField()->setText(row.nameText);
        reviews.emailField()->setText(row.email);
        reviews.reviewField()->setPlainText(row.review);
        bool posted = false;
        auto c = QObject::connect(&reviews, &ui::ReviewsDialog::posted, [&] { posted = true; });
        QTest::mouseClick(reviews.submitButton(), Qt::LeftButton);
        if (row.message == "Submit complete") {
            EXPECT_FALSE(reviews.submitButton()->isEnabled()) << "disabled while the post starts";
            ASSERT_TRUE(pumpUntil([&] { return posted; }));
            EXPECT_TRUE(reviews.submitButton()->isEnabled());
        }
        QObject::disconnect(c);
        QMessageBox* box = reviews.openAlert();
        if (row.message.isEmpty()) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), row.message);
        EXPECT_EQ(box->informativeText(), row.informative);
        EXPECT_EQ(buttonTitles(*box), QStringList{"OK"});
        box->close();
        pumpFor(10);
    }
    const auto posts = server.waitForPosts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].body.find("comment=Great"), std::string::npos) << posts[0].body;
    EXPECT_EQ(reviews.nameField()->text(), "Ann") << "the fields stay after a submission";
}

}  // namespace
}  // namespace vendrel::test

namespace vendrel::test {
namespace {

template <class Dialog>
QDialog* make(QWidget* parent) {
    return new Dialog(parent);
}

QPushButton* buttonTitled(const QDialog& dialog, const QString& title) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().remove('&') == title)
            return b;
    return nullptr;
}

// What each window's form leaves to code: the pictures it names drawn at the size it gives, its
// heading set off, its default button, and the button that ends it wired to the right answer.
TEST(WindowForms, PicturesHeadingsDefaultButtonAndTheButtonThatEndsIt) {
    TempVolume vol;
    ScopedEnv bundle("VENDREL_APP_BUNDLE", "/Applications/Vendrel.app");
    vol.makeBundle("/Applications/Vendrel.app", {{"CFBundleShortVersionString", "3.1"}});
    struct Row {
        const char* name;
        QDialog* (*make)(QWidget* parent);
        QString picture;  // the image shown, if any
        QString heading;
        QString defaultButton;  // empty: none
        QString endingButton;   // empty: none
        QDialog::DialogCode result;
        bool heightFromTexts;  // the form fixes only the width
    };
    const Row rows[] = {
        {"progress", &make<ui::AnalysisProgressDialog>, "", "", "", "", QDialog::Rejected, false},
        {"untrusted applications", &make<ui::UntrustedAppsDialog>, "UAPPSWARN",
         "Untrusted applications are installed", "Close", "Close", QDialog::Rejected, false},
        {"about", &make<ui::AboutDialog>, "Vendrel", "Vendrel", "Close", "Close", QDialog::Rejected,
         true},
        {"reviews", &make<ui::ReviewsDialog>, "", "Tell us what you think of Vendrel", "Submit",
         "Close", QDialog::Rejected, false},
        {"difficulty tip", &make<ui::DifficultyTipDialog>, "", "What is \"Uninstall Difficulty\"?",
         "Got it", "Got it", QDialog::Rejected, true},
        {"self-removal", &make<ui::SelfRemovalDialog>, "Warn", "Remove Vendrel and its helper?",
         "Keep Using Vendrel", "Keep Using Vendrel", QDialog::Rejected, true},
        {"password: install", &make<ui::AdminPasswordDialog>, "Vendrel",
         "Vendrel wants to install its helper tool.", "Install Helper", "Install Helper",
         QDialog::Accepted, true},
        {"password: cancel", &make<ui::AdminPasswordDialog>, "Vendrel",
         "Vendrel wants to install its helper tool.", "Install Helper", "Cancel", QDialog::Rejected,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget parent;
        parent.show();
        std::unique_ptr<QDialog> dialog(row.make(&parent));
        dialog->show();
        QString picture, heading;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (const QVariant image = label->property("imageName"); image.isValid()) {
                picture = image.toString();
                EXPECT_FALSE(label->pixmap().isNull()) << image.toString().toStdString();
                EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), label->size());
            }
            if (label->property("heading").toBool()) {
                heading = label->text();
                EXPECT_TRUE(label->font().bold());
                EXPECT_GT(label->font().pointSizeF(), dialog->font().pointSizeF());
            }
        }
        EXPECT_EQ(picture, row.picture);
        if (row.heightFromTexts) {
            QLayout* layout = dialog->layout();
            const int needed = layout->hasHeightForWidth()
                                   ? layout->totalHeightForWidth(dialog->width())
                                   : layout->totalSizeHint().height();
            EXPECT_EQ(dialog->height(), needed) << "neither squeezed nor loose";
        }
        if (!row.heading.isEmpty()) {
            EXPECT_EQ(heading, row.heading);
        }
        QString defaultTitle;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isDefault())
                defaultTitle = b->text();
        EXPECT_EQ(defaultTitle, row.defaultButton);
        if (row.endingButton.isEmpty())
            continue;
        QPushButton* ending = buttonTitled(*dialog, row.endingButton);
        ASSERT_NE(ending, nullptr);
        ending->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), row.result);
    }
}

TEST(PasswordWindow, OffersTheUserAndHidesThePassword) {
    ScopedEnv user("USER", "tester");
    ui::AdminPasswordDialog dialog;
    EXPECT_EQ(dialog.userName()->text(), "tester");
    EXPECT_EQ(dialog.password()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.password()->text().isEmpty());
}

}  // namespace
}  // namespace vendrel::test
