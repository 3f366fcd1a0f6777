/*
 * Checks how the grid lays out, paints and scrolls its rows and columns. The tests show a grid,
 * act on it with keys, clicks, drags or direct calls, and then compare rectangles, stored cells or
 * pictures of the painted windows. The grid paints a cell itself until the cell is entered, when
 * the column's editor is placed over it. Several tests therefore compare the two states, or check
 * that an open editor keeps its place and its text while the layout changes.
 */
#include "grid/GridFixture.h"
#include "grid/TGDialog.h"
#include "platform/controls/TScrollBar.h"

#include <QScrollBar>
#include <QTest>

namespace {

// Searches only the grid's direct children and returns the first bar of that orientation, or null
// when there is none. A caller that dereferences the result at once relies on the grid having such
// a bar.
TScrollBar* ScrollBarOf(const TGrid& grid, TOrientation orientation) {
    for (TWindow* child : grid.GetChildren())
        if (auto* bar = dynamic_cast<TScrollBar*>(child); bar && bar->Orientation == orientation)
            return bar;
    return nullptr;
}

// A bar that does not exist and one that is merely hidden both count as not shown, so the tests do
// not depend on how the grid puts a bar away.
bool ShowsScrollBar(const TGrid& grid, TOrientation orientation) {
    const TScrollBar* bar = ScrollBarOf(grid, orientation);
    return bar && bar->IsVisible();
}

TEST_F(GridTest, TextDoesNotJumpWhenItsCellIsEntered) {
    Show();
    for (TGEdit* edit : std::initializer_list<TGEdit*>{&Grid->Text, &Grid->Double, &Grid->Short}) {
        const TRect cell = CellRect(1, edit->GetId());
        // Taken before the click, while the grid itself still paints the cell. Afterwards the
        // editor covers the same area, and its ink has to coincide with this.
        const QRect painted = InkOf(PictureOf(Part("Client"), cell));
        ClickCell(1, edit->GetId());
        EXPECT_EQ(edit->GetRect(), cell);
        // Read-only, it shows no caret.
        WidgetOf(*edit).setProperty("readOnly", true);
        EXPECT_EQ(InkOf(PictureOf(Part("Client"), cell)), painted) << edit->GetId();
    }
}

// The titles' own style bit centres them as well, so a bar that shows them at all centres every one.
TEST_F(GridTest, TheTitlesAreCentredOverColumnsOfEveryAlignment) {
    Show();
    // Guards the premise: if the usual style asked for centred titles, the test could not show
    // that they are centred without that bit.
    ASSERT_FALSE(Usual & GS_CENTERTITLES);
    for (const int id : {TextId, DoubleId, ShortId}) {
        const TGrid::Column& column = *Grid->FindColumnById(id);
        // Within the title's frame, give or take a letter's bearing
        const TRect title{column.X + 2, 2, column.Right() - 1, Part("Title").GetClientRect().Bottom - 1};
        const QRect ink = InkOf(PictureOf(Part("Title"), title));
        // QRect::right is the last pixel inside, so the blank on the right is width - 1 - right.
        // In a title 58 wide with ink from 10 to 47, both sides come to 10.
        EXPECT_NEAR(ink.left(), title.Width() - 1 - ink.right(), 2) << column.TitleText;
    }
}

TEST_F(GridTest, ANumberThatDoesNotFitIsNotShownInPart) {
    Show();
    // Both numbers have twelve digits but begin and end differently, so a leading or trailing part
    // left visible would make the pictures differ. The last check rules out that both cells are
    // simply blank.
    Grid->Cells = {{{1, DoubleId}, 123456789012.0}, {{2, DoubleId}, 987654321098.0}};
    EXPECT_EQ(PictureOf(Part("Client"), CellRect(1, DoubleId)),
              PictureOf(Part("Client"), CellRect(2, DoubleId)));
    EXPECT_FALSE(InkOf(PictureOf(Part("Client"), CellRect(1, DoubleId))).isEmpty());
}

TEST_F(GridTest, DraggingATitlesEdgeResizesItsColumnUnderAnOpenEdit) {
    Show(3, {Usual | GS_RESIZECOLUMNS});
    Type("wide");
    // The mouse is driven step by step through the top window's handle, not with Drag, so that the
    // grid can be examined while the button is down: the editor is hidden during the drag and
    // returns after it.
    QWidget& frame = *WidgetOf(Part("Title")).window();
    const QPoint edge = WidgetOf(Part("Title")).mapTo(&frame, QPoint(60, 5));
    const QPoint end = edge + QPoint(200, 0);
    QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(frame.windowHandle(), end);
    Settle();
    EXPECT_FALSE(Grid->Text.IsVisible());
    QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, end);
    Settle();
    EXPECT_TRUE(Grid->Text.IsVisible());
    // The drag ends at x 260, and that pixel still belongs to the column, hence 261. The editor is
    // one pixel narrower than its column.
    EXPECT_EQ(Grid->GetColumnWidth(TextId), 261);
    EXPECT_EQ(Grid->Text.GetRect().Width(), 260);
    EXPECT_TRUE(ShowsScrollBar(*Grid, TOrientation::Horizontal));

    // The pointer moves 290 pixels to the left, which would leave 261 - 290 = -29; the column
    // stops at 9 instead. The Tab below then stores the text that was typed before either drag.
    Drag(Part("Title"), {260, 5}, {-30, 5});
    EXPECT_EQ(Grid->GetColumnWidth(TextId), 9);
    EXPECT_FALSE(ShowsScrollBar(*Grid, TOrientation::Horizontal));
    Press("Tab");
    EXPECT_EQ(Grid->Cells[Cell(0, TextId)], TValue("wide"s));
}

TEST_F(GridTest, TheActiveColumnIsScrolledWhollyIntoViewAndLeavesNoGap) {
    Show();
    Grid->SetColumnWidth(TextId, 400);
    const int edge = Part("Client").GetClientRect().Right;
    Press("Ctrl+End");
    EXPECT_EQ(Grid->Button.GetRect().Right, edge);
    Grid->SetColumnWidth(TextId, 300);
    // Asks for far more than there is to scroll. Narrowing the first column by 100 could have
    // opened a gap on the right, so the last column has to end at the client's edge again.
    Grid->ScrollHorz(1000);
    EXPECT_EQ(Grid->Button.GetRect().Right, edge);
    Press("Ctrl+Home");
    EXPECT_EQ(Grid->Text.GetRect().Left, 0);
}

TEST_F(GridTest, HidingAddingAndRemovingColumnsMovesTheOthers) {
    Show();
    const TRect before = CellRect(0, DoubleId);
    Type("kept");
    // The current column is among those hidden, so its typed text is stored and the current cell
    // moves to the first column still shown. A hidden column has no title, but its values stay.
    Grid->HideShowColumns(true, {TextId, ComboId});
    EXPECT_EQ(At(), Cell(0, DoubleId));
    EXPECT_EQ(CellRect(0, DoubleId).Left, 0);
    EXPECT_EQ(Grid->GetColumnTitle(TextId), std::nullopt);
    EXPECT_EQ(Grid->Cells[Cell(0, TextId)], TValue("kept"s));
    Grid->HideShowColumns(false, {TextId, ComboId});
    EXPECT_EQ(CellRect(0, DoubleId), before);

    TGDateEdit late(&*Grid, 30, "", TSampleGrid::Size, 0);
    Grid->AddColumn(late, "Late");
    Press("Ctrl+End");
    // One pixel separates neighbouring cells, so the new column starts one past the right edge of
    // the last. Removing it while it is current moves the current cell to the column before it.
    EXPECT_EQ(late.GetRect().Left, CellRect(0, ButtonId).Right + 1);
    Grid->RemoveColumnById(30, true);
    EXPECT_EQ(At(), Cell(0, ButtonId));
}

TEST_F(GridTest, AThumbDragThatTheEditorRefusesLeavesTheThumbAtTheCurrentRow) {
    Show(100);
    Enter("Tab Tab '101'");
    TScrollBar& bar = *ScrollBarOf(*Grid, TOrientation::Vertical);
    const TRect track = bar.GetClientRect();
    // The arrow is taken to be as tall as the bar is wide, so width + 2 lands on the thumb while
    // row 0 is current. The typed 101 exceeds the editor's limit of 100, so the row cannot be left
    // and the thumb has to come back from the middle to 0.
    const int x = track.Width() / 2;
    // From the thumb, just below the arrow
    Drag(bar, {x, track.Width() + 2}, {x, track.Height() / 2});
    EXPECT_THAT(Messages(), ElementsAre("Value must be between 0.00 and 100.00"));
    EXPECT_EQ(Grid->CurrentRow(), 0);
    EXPECT_EQ(WidgetOf<QScrollBar>(bar).sliderPosition(), 0);
}

TEST_F(GridTest, ABoundedGridShowsItsScrollBarOnlyWhileRowsAreOutOfSight) {
    Show(7, {.Style = Usual | GS_FIXEDROWS | GS_CLIPCOLUMNS, .MaxRows = 7});
    EXPECT_EQ(Grid->GetVisibleRows(), 7);
    EXPECT_FALSE(ShowsScrollBar(*Grid, TOrientation::Vertical));
    EXPECT_EQ(Part("Client").GetClientRect().Right, CellRect(0, ButtonId).Right);

    Enter("Ctrl+PgDown 'typed'");
    // Too low for seven rows. The current row is the last, so it comes to rest against the lower
    // edge, still open and with its unsaved text.
    Grid->MoveWindow(TRect::At(0, 0, 590, 100));
    EXPECT_TRUE(ShowsScrollBar(*Grid, TOrientation::Vertical));
    EXPECT_EQ(Grid->Text.GetRect().Bottom, Part("Client").GetClientRect().Bottom);
    EXPECT_EQ(Grid->Text.GetText(), "typed");
}

TEST_F(GridTest, WhenFewerRowsFitTheCurrentRowComesBackInTheTopBand) {
    Show(100);
    const int row = Grid->GetVisibleRows() - 1;
    Grid->GoToRow(row, true);
    Type("!");
    // The current row is the lowest visible one, so half the height would put it out of sight.
    // With more rows below, it becomes the top row, unlike the last row of the bounded grid above.
    Grid->MoveWindow(TRect::At(0, 0, 590, Grid->GetRect().Height() / 2));
    EXPECT_EQ(Grid->GetTopRow(), row);
    EXPECT_EQ(Grid->Text.GetRect().Top, 0);
    EXPECT_EQ(Grid->Text.GetText(), "!");
}

TEST_F(GridTest, AClosedListKeepsItsOwnHeightAtTheTopOfATallerRow) {
    Show();
    Grid->SetRowHeight(40);
    const QImage cell = PictureOf(Part("Client"), CellRect(1, ComboId));
    const int height = Grid->Combo.CellHeight();
    // The button's left edge. Probes that use height lie within the closed list itself, while
    // those that use cell.height() lie in the rest of the 40-pixel row below it.
    const int button = cell.width() - 2 * DialogBaseUnits.Width - 1;
    const struct {
        QPoint At;
        TColor Color;
    } pixels[] = {{{button, height / 2}, SysColor::BtnText},
                  {{button + 1, height / 2}, SysColor::BtnHighlight},
                  {{cell.width() - 1, height / 2}, SysColor::BtnText},
                  {{cell.width() - 2, height / 2}, SysColor::BtnShadow},
                  {{cell.width() - 3, height / 2}, SysColor::BtnShadow},
                  {{cell.width() - 4, height / 2}, SysColor::BtnFace},
                  // The 3-D look takes the button's last line.
                  {{button + 4, height - 2}, SysColor::BtnText},
                  {{button + 4, height - 1}, SysColor::BtnFace},
                  {{button + 4, cell.height() - 2}, SysColor::BtnFace},
                  {{1, cell.height() - 2}, SysColor::BtnFace}};
    for (const auto& [at, color] : pixels)
        EXPECT_EQ(cell.pixelColor(at), ToQt(color)) << at.x() << "," << at.y();
}

TEST_F(GridTest, AStaticTextHangsFromTheTopAndAnEditsTextEndsAtAWord) {
    Show();
    Grid->SetRowHeight(40);
    const int middle = CellRect(1, StaticId).Height() / 2;
    EXPECT_LT(InkOf(PictureOf(Part("Client"), CellRect(1, StaticId))).bottom(), middle);
    EXPECT_GT(InkOf(PictureOf(Part("Client"), CellRect(1, TextId))).bottom(), middle);

    Grid->Cells[Cell(1, TextId)] = "Taxi airportlounges"s;
    Grid->Cells[Cell(2, TextId)] = "Taxi"s;
    // The cells were changed directly, so the grid has to be told to paint them. The second word
    // does not fit and must vanish wholly, leaving the picture of plain Taxi. Row 0 is current, so
    // no editor covers rows 1 and 2.
    Grid->RedrawVisibleRows();
    EXPECT_EQ(PictureOf(Part("Client"), CellRect(1, TextId)), PictureOf(Part("Client"), CellRect(2, TextId)));
}

TEST_F(GridTest, TheLookFollowsTheHostsVersion) {
    const struct {
        THostTraits Host;
        bool Ctl3d;
        TColor Background;
    } cases[] = {{{3, 10}, false, SysColor::Window},
                 {{4, 0}, false, SysColor::Window},
                 {{3, 95}, false, SysColor::BtnFace},
                 {{3, 10}, true, SysColor::BtnFace}};
    for (const auto& [host, ctl3d, background] : cases) {
        // The order matters: the host's traits first, then the kit's initialisation, then the 3-D
        // look, and only then Show, so that the grid appears under the look of this case.
        HostTraits() = host;
        InitGridKit();
        if (ctl3d)
            EnableCtl3d();
        Show();
        EXPECT_EQ(PictureOf(Part("Client"), CellRect(1, TextId)).pixelColor(0, 0), ToQt(background));
        ClickCell(1, CheckId);
        EXPECT_EQ(PictureOf(Grid->Check, Grid->Check.GetClientRect()).pixelColor(0, 0),
                  ToQt(ctl3d || host.MinorVersion == 95 ? SysColor::BtnFace : SysColor::Window));

        TGDialog dialog(GetMainWindow(), Dlg::About);
        TGStatic own(dialog, Ctl::About::Notice);
        own.SetColors(Color::White, Color::Blue);
        // Registered before Execute, which returns only when the dialog is closed, as the Return
        // pressed here does. The dialog follows the look, while colours set on a control by hand
        // win over it.
        OnDialog([&] {
            EXPECT_EQ(PictureOf(dialog, dialog.GetClientRect()).pixelColor(0, 0), ToQt(background));
            EXPECT_EQ(PictureOf(own, own.GetClientRect()).pixelColor(0, 0), ToQt(Color::Blue));
            Press("Return");
        });
        dialog.Execute();
    }
}

} // namespace
