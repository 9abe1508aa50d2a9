// Every text of the window reads on the light and on the dark scheme: each visible label,
// button, check box, search field, list header and list row, on every page and on the sheets
// over them, measured as the WCAG contrast ratio of its text colour against what is drawn
// behind it. The text colour is the one the widget paints with (its palette after the style
// sheets, an item's own colour); the background is read from the rendered window, so panels,
// sheets and style sheet backgrounds count as they are seen. The image buttons draw their
// captions themselves: theirs is read from the rendering too.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <cmath>
#include <map>

#include "app/removal/removal_flow.h"
#include "app/ui/desktop_scheme.h"
#include "app/ui/hover_image_button.h"
#include "app/ui/untrusted_apps_dialog.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

using ui::MainWindow;

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A colour with transparency as it shows over `behind`.
QColor over(const QColor& colour, const QColor& behind) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(static_cast<float>(colour.redF() * a + behind.redF() * (1 - a)),
                            static_cast<float>(colour.greenF() * a + behind.greenF() * (1 - a)),
                            static_cast<float>(colour.blueF() * a + behind.blueF() * (1 - a)));
}

// What a person reads in one rendering of a top-level window.
class Rendering {
  public:
    explicit Rendering(QWidget* top) : top_(top), image_(top->grab().toImage()) {
        image_.setDevicePixelRatio(1.0);
        scale_ = top->devicePixelRatioF();
    }

    // The colour most of `rect` (in `w`'s coordinates) is painted in: what text sits on.
    QColor background(QWidget* w, QRect rect) const {
        std::map<QRgb, int> counts;
        forEachPixel(w, rect, [&counts](QRgb p) { ++counts[p | 0xff000000u]; });
        QRgb best = 0;
        int most = -1;
        for (const auto& [pixel, n] : counts)
            if (n > most)
                best = pixel, most = n;
        return QColor::fromRgb(best);
    }
    // The pixel of `rect` that stands out most from `behind`: the ink of a glyph's stem or a
    // box's frame, which antialiasing only ever makes fainter.
    QColor strongest(QWidget* w, QRect rect, const QColor& behind) const {
        QColor best = behind;
        double most = 1.0;
        forEachPixel(w, rect, [&](QRgb p) {
            const QColor c = QColor::fromRgb(p | 0xff000000u);
            if (const double r = contrast(c, behind); r > most)
                best = c, most = r;
        });
        return best;
    }

  private:
    template <typename F>
    void forEachPixel(QWidget* w, QRect rect, F&& f) const {
        const QRect on(w->mapTo(top_, rect.topLeft()), rect.size());
        const QRect px = QRect(QPoint(qFloor(on.left() * scale_), qFloor(on.top() * scale_)),
                               QSize(qCeil(on.width() * scale_), qCeil(on.height() * scale_)))
                             .intersected(image_.rect());
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                f(image_.pixel(x, y));
    }
    QWidget* top_;
    QImage image_;
    qreal scale_ = 1.0;
};

struct Finding {
    QString where, text;
    double ratio, needed;
};

// Large text (18 pt, or 14 pt bold) needs 3:1, other text 4.5:1.
double needed(const QFont& font) {
    const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return pt >= 18.0 || (font.bold() && pt >= 14.0) ? 3.0 : 4.5;
}

bool shown(QWidget* w, QWidget* top) {
    return w->isVisibleTo(top) && w->isVisible() && w->isEnabled() && w->width() > 0 &&
           w->height() > 0;
}

// Every text in `top` and the ratio it reads at.
std::vector<Finding> measure(QWidget* top, const QString& page) {
    std::vector<Finding> found;
    const Rendering shot(top);
    const auto name = [&page](QWidget* w, const QString& part = {}) {
        QString n = page + " / " + QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            n += " #" + w->objectName();
        return part.isEmpty() ? n : n + " / " + part;
    };
    const auto text = [&](QWidget* w, const QString& part, const QString& words, const QColor& ink,
                          QRect rect, const QFont& font) {
        const QColor behind = shot.background(w, rect);
        found.push_back({name(w, part), words, contrast(over(ink, behind), behind), needed(font)});
    };
    const auto frame = [&](QWidget* w, const QString& part, QRect box, QRect around) {
        const QColor behind = shot.background(w, around);
        const QColor ink = shot.strongest(w, box, behind);
        found.push_back({name(w, part), QStringLiteral("(its box)"), contrast(ink, behind), 3.0});
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!shown(w, top))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
                continue;
            text(w, {}, label->text(), label->palette().color(label->foregroundRole()),
                 label->rect(), label->font());
        } else if (auto* image = qobject_cast<ui::HoverImageButton*>(w)) {
            // The caption sits on the picture's fill (or on what shows through it).
            QFont font = image->font();
            font.setBold(true);
            text(w, {}, image->text(), image->captionColour(), w->rect().adjusted(4, 4, -4, -4),
                 font);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const QRect box =
                check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
            text(w, {}, check->text(), check->palette().color(check->foregroundRole()),
                 check->rect(), check->font());
            frame(w, QStringLiteral("indicator"), box, check->rect());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty())
                text(w, {}, button->text(), button->palette().color(QPalette::ButtonText),
                     button->rect().adjusted(3, 3, -3, -3), button->font());
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            const QString words =
                field->text().isEmpty() ? field->placeholderText() : field->text();
            if (words.isEmpty())
                continue;
            const QColor ink = field->palette().color(
                field->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text);
            text(w, {}, words, ink, field->rect().adjusted(2, 2, -2, -2), field->font());
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            for (int s = 0; s < header->count(); ++s) {
                if (header->isSectionHidden(s) || header->sectionSize(s) <= 0)
                    continue;
                const QString words =
                    header->model()->headerData(s, header->orientation()).toString();
                const QRect cell(header->sectionViewportPosition(s), 0, header->sectionSize(s),
                                 header->height());
                text(header->viewport(), words, words,
                     header->palette().color(QPalette::ButtonText), cell.adjusted(1, 1, -1, -1),
                     header->font());
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int t = 0; t < bar->count(); ++t)
                text(w, bar->tabText(t), bar->tabText(t),
                     bar->tabTextColor(t).isValid() ? bar->tabTextColor(t)
                                                    : bar->palette().color(QPalette::WindowText),
                     bar->tabRect(t).adjusted(2, 2, -2, -2), bar->font());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // The rows in sight, each column's text in the item's own colour or the view's.
            QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            const QPalette::ColorGroup group =
                view->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
            std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent) {
                for (int r = 0; r < model->rowCount(parent); ++r) {
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex at = model->index(r, c, parent);
                        const QRect cell = view->visualRect(at);
                        const QString words = at.data().toString();
                        if (words.isEmpty() || !cell.isValid() ||
                            !view->viewport()->rect().contains(cell.center()))
                            continue;
                        // A tile draws its name in the text colour on its own fill; a
                        // selected row in the highlighted text colour.
                        const bool tile = qobject_cast<ui::CatalogueGrid*>(view) != nullptr;
                        const bool selected =
                            view->selectionModel() && view->selectionModel()->isSelected(at);
                        const QVariant own = at.data(Qt::ForegroundRole);
                        const QColor ink =
                            selected && !tile
                                ? view->palette().color(group, QPalette::HighlightedText)
                            : own.isValid() ? own.value<QBrush>().color()
                                            : view->palette().color(group, QPalette::Text);
                        QFont font = view->font();
                        if (const QVariant f = at.data(Qt::FontRole); f.isValid())
                            font = f.value<QFont>();
                        text(view->viewport(), words.left(40), words, ink, cell, font);
                    }
                    rows(model->index(r, 0, parent));
                }
            };
            rows({});
        }
    }
    return found;
}

class WindowContrast : public WindowTest {
  protected:
    WindowContrast() {
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
    ~WindowContrast() override {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    void check(QWidget* top, const QString& page) {
        QApplication::processEvents();
        const std::vector<Finding> found = measure(top, page);
        EXPECT_FALSE(found.empty()) << page.toStdString() << ": nothing measured";
        for (const Finding& f : found) {
            SCOPED_TRACE(f.where.toStdString());
            EXPECT_GE(f.ratio, f.needed)
                << "\"" << f.text.left(60).toStdString() << "\" reads at " << f.ratio << ":1";
        }
    }
};

// Light, then dark, as the window's own scheme switch installs them: every page, the tip at
// the start, the confirmation sheet and the result.
TEST_F(WindowContrast, EveryTextReadsOnBothSchemes) {
    server.put("/qd_default_update_rw/removal_database/ml_list.txt", "dark zipper\n");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString scheme = dark ? QStringLiteral("dark ") : QStringLiteral("light ");
        addApp("Dark Zipper", "com.darkzipper.app");
        addApp("Pebblecourt", "com.pebblecourt.app");
        vol.write(vol.home() + "/Library/Caches/com.pebblecourt.app/cache.db", "cached");
        vol.write(vol.home() + "/Library/Preferences/com.pebblecourt.app.plist", "<plist/>");
        ui::DesktopScheme::apply(dark);
        startWindow();
        ui::UntrustedAppsDialog* tip = window().untrustedAppsWindow();
        ASSERT_TRUE(pumpUntil([&] { return tip->isVisible(); }, 5000));
        check(tip, scheme + "untrusted tip");
        tip->reject();

        clickTile("Pebblecourt");
        check(&window(), scheme + "Step 1");
        analyse();
        analysisForm().resultTabs->setCurrentIndex(0);
        check(&window(), scheme + "Step 2, files");
        analysisForm().resultTabs->setCurrentWidget(analysisForm().planTab);
        check(&window(), scheme + "Step 2, plan");
        click(analysisForm().completeUninstallButton);
        ASSERT_NE(window().openAlert(), nullptr);
        check(window().openAlert(), scheme + "confirmation");
        for (QAbstractButton* b : window().openAlert()->buttons())
            if (b->text() == "NO") {
                click(b);
                break;
            }
        pumpFor(20);
        answerRemoval("YES");
        ASSERT_EQ(window().currentPage(), "Step_US");
        check(&window(), scheme + "result");
        bool restored = false;
        QObject::connect(&window(), &MainWindow::restoreEnded, [&] { restored = true; });
        click(resultForm().restoreButton);
        ASSERT_TRUE(pumpUntil([&] { return restored; }, 60000));
        ASSERT_NE(window().openAlert(), nullptr);
        check(window().openAlert(), scheme + "restore report");
        window().openAlert()->close();
        window().showHistory();
        check(&window(), scheme + "History");
        click(historyForm().historyBackButton);
        click(resultForm().backToListButton);
        ASSERT_EQ(window().currentPage(), "Step_1");
        quitWindow();
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
}

// A platform palette the window keeps (no desktop scheme known) gets a highlight that white
// text reads on, and a placeholder that reads on a field, whatever it brought.
TEST(PlatformPalette, TextRolesAreMadeReadable) {
    QPalette pale = QApplication::style()->standardPalette();
    pale.setColor(QPalette::Highlight, QColor(0x9e, 0xcb, 0xff));
    pale.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 90));
    QPalette dim = ui::darkPalette();
    dim.setColor(QPalette::Highlight, QColor(0x5a, 0x9c, 0xff));
    dim.setColor(QPalette::PlaceholderText, QColor(0x3a, 0x3e, 0x45));
    const struct {
        const char* name;
        QPalette palette;
    } cases[] = {{"the style's own", QApplication::style()->standardPalette()},
                 {"a pale highlight, a faint placeholder", pale},
                 {"dark, a bright highlight, a dim placeholder", dim}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPalette p = ui::withReadableRoles(c.palette);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_GE(contrast(p.color(group, QPalette::HighlightedText),
                               p.color(group, QPalette::Highlight)),
                      4.5);
            const QColor base = p.color(group, QPalette::Base);
            EXPECT_GE(contrast(over(p.color(group, QPalette::PlaceholderText), base), base), 4.5);
        }
    }
}

}  // namespace
}  // namespace vendrel::test
