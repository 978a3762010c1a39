// The tool's own colours while the desktop's colours change under its shown windows: the
// on-line editor's red "No Communication" panel in black, the main window's teal, and the
// grids' cells in the window's colour of the scheme now in use.
#include "tests/forms/online/online_fixture.h"
#include "tests/support/theme_change.h"

#include "zktools/model/link_lock.h"

#include "zkcomm/zkcomm.h"

#include <QLabel>
#include <QTableWidget>

#include <map>

namespace online_test {
namespace {

using zk::testing::kThemeChanges;
using zk::testing::Painted;
using zk::testing::PixelAt;
using zk::testing::ScopedThemeChange;
using zk::testing::ThemeChange;

// Teal expected at the main window's client area; the last test checks that no dark-scheme role
// shares it.
const QColor kTeal(0x00, 0x80, 0x80);

struct CaseName {
    // Each parameterized case is named after its theme change.
    std::string operator()(const ::testing::TestParamInfo<ThemeChange>& row) const {
        return row.param.name;
    }
};

// A point of an empty value cell well clear of its text and the grid lines.
QColor ValueCellBackground(QTableWidget& grid, int row) {
    // Column 1 holds the values, and row is zero-based here, as the model index takes it.
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    return PixelAt(*grid.viewport(), QPoint(cell.right() - 4, cell.center().y()));
}

QColor DarkWindow() {
    // Tests compare against this colour to prove the scheme change has taken hold.
    return zk::testing::DarkPalette().color(QPalette::Window);
}

QColor WindowColour(const QWidget& widget) {
    // Reads the top-level window's palette, so a grid cell is compared with the colour its window
    // now has.
    return widget.window()->palette().color(QPalette::Window);
}

// Counts pixels exactly equal to black over the inclusive area: for a rectangle at (0,0) of width
// and height 10, right and bottom are 9, so 100 pixels are checked.
int BlackPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    return count;
}

class OwnColoursTest : public OnlineFormTest, public ::testing::WithParamInterface<ThemeChange> {};

TEST_P(OwnColoursTest, RedPanelTealAndWindowColouredCellsHoldOverTheOnlineEditor) {
    CreateWindows();
    // A link that does not answer keeps the red panel up.
    ASSERT_EQ(UseParallelPort(0), LinkOk);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    QWidget* client = MainForm->findChild<QWidget*>(QStringLiteral("pnlClient"));
    ASSERT_NE(client, nullptr);
    Open([&] {
        ASSERT_TRUE(OnlineForm->Panel1->isVisible());
        // The window colour must differ from the dark one before the change, so equality
        // afterwards shows that this change made it.
        ASSERT_NE(WindowColour(*OnlineForm), DarkWindow()) << "an earlier change was not undone";
        // The change lasts until the end of this lambda, so every check below runs under the new
        // scheme.
        const ScopedThemeChange change(GetParam().kind);
        ASSERT_EQ(WindowColour(*OnlineForm), DarkWindow()) << "the scheme did not change";

        QLabel& panel = *OnlineForm->Panel1;
        const QImage painted = Painted(panel);
        // Shrinking by 2 keeps the sampled corners off the panel's frame.
        const QRect inside = panel.contentsRect().adjusted(2, 2, -2, -2);
        EXPECT_EQ(painted.pixelColor(inside.topLeft()), QColor(Qt::red));
        EXPECT_EQ(painted.pixelColor(inside.bottomRight()), QColor(Qt::red));
        // Over 50 black pixels inside the red area shows the caption's text is drawn in black.
        EXPECT_GT(BlackPixels(painted, inside), 50) << "the caption is not black";

        EXPECT_EQ(PixelAt(*client, QPoint(4, 4)), kTeal);

        // Checks the first and last rows of the grid.
        for (int row : {0, OnlineForm->StringGrid1->rowCount() - 1}) {
            EXPECT_EQ(ValueCellBackground(*OnlineForm->StringGrid1, row), WindowColour(*OnlineForm))
                << "row " << row;
        }
    });
}

TEST_P(OwnColoursTest, NvEditorCellsTakeTheWindowColourOfTheNewScheme) {
    CreateWindows();
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    OpenNvEditor([&] {
        {
            ASSERT_NE(WindowColour(*EditForm), DarkWindow()) << "an earlier change was not undone";
            const ScopedThemeChange change(GetParam().kind);
            ASSERT_EQ(WindowColour(*EditForm), DarkWindow()) << "the scheme did not change";
            QTableWidget& grid = *EditForm->StringGrid1;
            for (int row : {0, 5}) {
                EXPECT_EQ(ValueCellBackground(grid, row), WindowColour(*EditForm)) << "row " << row;
            }
        }
        EditForm->btnClose->click();
    });
}

// The checks above tell the roles apart only where the scheme does.
TEST(TestScheme, EveryRoleHasAColourOfItsOwn) {
    const QPalette dark = zk::testing::DarkPalette();
    std::map<QRgb, int> roleOf;
    // A repeated colour makes emplace fail, and the message names both roles that share it.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole)
            continue;
        const QRgb colour = dark.color(static_cast<QPalette::ColorRole>(role)).rgb();
        const auto [at, added] = roleOf.emplace(colour, role);
        EXPECT_TRUE(added) << "roles " << at->second << " and " << role << " share a colour";
    }
    // None of the tool's own colours may match a role, so the pixel checks cannot pass by picking
    // up a scheme colour.
    for (const QColor own : {QColor(Qt::red), QColor(Qt::black), kTeal})
        EXPECT_FALSE(roleOf.contains(own.rgb())) << own.name().toStdString();
}

// One case of each test is run for each entry of kThemeChanges.
INSTANTIATE_TEST_SUITE_P(ThemeChanges, OwnColoursTest, ::testing::ValuesIn(kThemeChanges),
                         CaseName());

} // namespace
} // namespace online_test
