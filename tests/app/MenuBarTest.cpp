#include "support/Fixtures.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

class MenuBarTest : public ProgramTest {
protected:
    // The titles that the menu bar shows highlighted, without their mnemonics' marks
    std::vector<std::string> HighlightedTitles() const {
        QMenuBar& bar = *WidgetOf<QMainWindow>(*App->GetMainWindow()).menuBar();
        const QImage picture = bar.grab().toImage();
        const QColor highlight = bar.palette().color(QPalette::Highlight);
        std::vector<std::string> titles;
        for (QAction* action : bar.actions()) {
            const QRect title = bar.actionGeometry(action);
            bool lit = false;
            for (int x = title.left(); x <= title.right() && !lit; ++x)
                lit = picture.pixelColor(x, title.center().y()) == highlight;
            if (lit)
                titles.push_back(FromQt(action->text().remove('&')));
        }
        return titles;
    }

    void ClickDescription(int row) {
        Click(GridPart(Grid(), "Client"),
              CenterOf(Grid().CellRect(row, *Grid().FindColumnById(Ctl::Report::Description))));
    }
};

TEST_F(MenuBarTest, AClickEscapeOrASecondAltEndsTheKeyboardModeAndTheKeysGoToTheCell) {
    StartWith({Item(0, "0", 1), Item(1, "0", 2), Item(2, "0", 3), Item(3, "0", 4)});
    const struct {
        int Row;
        std::function<void()> End;
        std::string Typed;
    } cases[] = {{0, [this] { ClickDescription(1); }, "clicked"},
                 {2, [] { Press("Esc"); }, "escaped"},
                 {3, [] { Press("Alt"); }, "alt"}};
    for (const auto& [row, end, typed] : cases) {
        ClickDescription(row);
        Press("Alt");
        EXPECT_THAT(HighlightedTitles(), ElementsAre("File"));
        end();
        EXPECT_THAT(HighlightedTitles(), IsEmpty()) << typed;
        Enter("'" + typed + "' Tab");
    }
    EXPECT_THAT(Each(Grid().GetItems(), &TXRItem::Description), ElementsAre("", "clicked", "escaped", "alt"));
}

TEST_F(MenuBarTest, AfterAMenuIsClosedItsTitleStaysLitUntilEscape) {
    StartWith({Item(0, "0", 1)});
    Press("Alt+W Esc");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("Window"));
    Press("Ctrl+O");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("Window"));

    Press("Esc");
    EXPECT_THAT(HighlightedTitles(), IsEmpty());
    OnDialog([] {
        EXPECT_EQ(FromQt(QApplication::activeModalWidget()->windowTitle()), "Open");
        Press("Esc");
    });
    Press("Ctrl+O");
    OnDialog("Esc");
    Press("F6");
}

} // namespace
