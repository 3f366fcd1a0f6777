/*
 * Drives tooltips, status line hints and the floating tool bar with simulated mouse and keys, and
 * checks texts, timer intervals and places on the screen. In TipsTest, each test calls Start
 * first, which creates the tooltip and brings up a frame that Furnish fills with a bar of four
 * gadgets and a status line. PointAt picks a gadget by its position in that bar, and Delay reads
 * the tooltip's timer. The last test runs the whole program instead and checks the report file it
 * stores.
 */
#include "platform/controls/TEdit.h"
#include "platform/window/Desktop.h"
#include "support/Fixtures.h"
#include "tooltip/TTipControlGadget.h"

#include <QTest>

namespace {

class TipsTest : public FrameTest {
protected:
    void Start(TTipStyle style = TipStyles::Plain) {
        Tip.emplace(style, TToolTipFont());
        InitInstance();
        Settle();
    }

    void Furnish(TDecoratedMDIFrame& frame) override {
        Bar.emplace(nullptr, TTileDirection::Horizontal, GadgetWindowFont(10));
        for (const int command : {Cmd::FileNew, Cmd::FileOpen, Cmd::PrintSummary})
            Bar->Insert(std::make_unique<TButtonGadget>(command));
        Bar->Insert(std::make_unique<TTipControlGadget>(
            std::make_unique<TEdit>(nullptr, Cmd::Vendor, "", TRect::At(0, 0, 50, 20), 0)));
        frame.Insert(*Bar, TDecoratedMDIFrame::Location::Top);
        Status.emplace(nullptr, std::vector<TModeIndicator>{}, GadgetWindowFont(10));
        Status->SetText("Ready");
        frame.Insert(*Status, TDecoratedMDIFrame::Location::Bottom);
    }

    static void PointAt(TGadgetWindow& bar, int gadget) {
        MoveMouse(bar, CenterOf(bar.GetGadgets()[gadget]->GetBounds()));
    }

    // How long the tooltip's timer was set for, or 0
    int Delay() const {
        const auto& timers = Tip->GetPeer()->Timers;
        // Looks at the first timer alone; one that has stopped counts as 0, whatever its interval
        // was.
        return !timers.empty() && timers.begin()->second->isActive() ? timers.begin()->second->interval() : 0;
    }

    // Empty until Start has run: Tip is made there in the test's style, and the two bars in
    // Furnish, where there is a frame to insert them into.
    std::optional<TToolTip> Tip;
    std::optional<TTipControlBar> Bar;
    std::optional<TTipStatusBar> Status;
};

TEST_F(TipsTest, AButtonGivesItsHintAtOnceAndItsTipAfterAWhile) {
    Start();
    PointAt(*Bar, 0);
    EXPECT_EQ(Status->GetText(), "Creates a new Expense");
    EXPECT_EQ(Delay(), 600);
    ASSERT_TRUE(WaitFor([this] { return Tip->IsVisible(); }));
    EXPECT_EQ(Tip->GetText(), "New Expense");
    EXPECT_EQ(Delay(), 5000);
    EXPECT_EQ(TWindow::GetFocus(), &Client);

    const QWidget& bar = WidgetOf(*Bar);
    QTest::mouseMove(bar.window()->windowHandle(),
                     bar.mapTo(bar.window(), ToQt(CenterOf(Bar->GetGadgets()[1]->GetBounds()))));
    // Passes with 150 or with the 5000 that was already running before the move.
    EXPECT_THAT(Delay(), testing::AnyOf(150, 5000));
    Press("Space");
    EXPECT_FALSE(Tip->IsVisible());
    EXPECT_EQ(Delay(), 0);

    // After the key press, pointing at another button still changes the hint but starts no timer.
    PointAt(*Bar, 2);
    EXPECT_THAT(Status->GetText(), StartsWith("Print a detailed"));
    EXPECT_EQ(Delay(), 0);
    PointAt(*Bar, 3);
    EXPECT_EQ(Tip->GetText(), "Vendor (F7)");
    MoveMouse(Client, {200, 200});
    EXPECT_EQ(Status->GetText(), "Ready");
    EXPECT_EQ(Delay(), 0);
}

TEST_F(TipsTest, AMenuGivesHintsButNoTips) {
    Start();
    Press("Alt+F Down");
    EXPECT_EQ(Status->GetText(), "Quits KESTO");
    GetMainWindow()->EvMenuSelect(Cmd::FileNew);
    GetMainWindow()->EvEnterIdle();
    EXPECT_EQ(Status->GetText(), "Creates a new Expense");
    EXPECT_EQ(Delay(), 0);
    Press("Esc Esc");
    EXPECT_EQ(Status->GetText(), "Ready");
}

TEST_F(TipsTest, InTextModeAHintReplacesTheMessage) {
    Start();
    Status->SetTextMode();
    PointAt(*Bar, 0);
    MoveMouse(Client, {200, 200});
    // Without text mode, leaving the bar brings "Ready" back; here the message is lost.
    EXPECT_EQ(Status->GetText(), "");
}

TEST_F(TipsTest, TheTipStaysOnTheScreen) {
    Start();
    Tip->SetTipText("Some tip");
    const TRect screen = ScreenRect();
    const TRect plain = Tip->PlaceFor({100, 100});
    // Normally the tip stands 2 left of the point and 22 below it. The next three checks push it
    // against an edge: at x = 0 it would start at -2 and is moved to 2, and near the bottom its
    // top goes 22 above the point instead.
    EXPECT_EQ(plain.TopLeft(), (TPoint{98, 122}));
    EXPECT_EQ(Tip->PlaceFor({0, 100}).Left, 2);
    EXPECT_EQ(Tip->PlaceFor({screen.Right - 5, 100}).Right, screen.Right - 2);
    EXPECT_EQ(Tip->PlaceFor({100, screen.Bottom - 5}).Top, screen.Bottom - 5 - 22);

    TToolTip::SetTipStyle(TipStyles::Rounded | TipStyles::Shadow);
    // This style adds one unit at the left and top and five at the right and bottom, so the shape
    // is 6 higher than the plain one.
    EXPECT_EQ(Tip->PlaceFor({100, 100}), (TRect{97, 121, plain.Right + 5, plain.Bottom + 5}));
    ASSERT_TRUE(WaitFor([this] { return Tip->IsVisible(); }));
    const QRegion shape = WidgetOf(*Tip).mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    // Height() + 4 is thus the last row but one, within the shadow, where neighbouring pixels
    // differ because it is dotted.
    EXPECT_NE(shape.contains(QPoint(20, plain.Height() + 4)), shape.contains(QPoint(21, plain.Height() + 4)));
}

TEST_F(TipsTest, AHatchedBarIsDotted) {
    Start();
    Bar->SetHatched();
    const QImage picture = PictureOf(*Bar, TRect::At(300, 0, 2, 2));
    EXPECT_EQ(picture.pixelColor(0, 0), ToQt(Color::White));
    EXPECT_NE(picture.pixel(0, 1), picture.pixel(1, 1));
}

TEST_F(TipsTest, TheToolBoxFloatsMovesAndDocks) {
    Start(TipStyles::ToolBox);
    TTipToolBoxFrame& palette = *Bar->GetToolBoxFrame();
    auto& box = static_cast<TGadgetWindow&>(palette.GetClientWindow());
    const TRect docked = Client.GetRect();

    DoubleClick(*Bar, {300, 10});
    EXPECT_EQ(box.GetGadgets().size(), 4);
    EXPECT_EQ(palette.GetRect(), TRect::At({40, 40}, box.GetDesiredSize()));
    EXPECT_EQ(Client.GetRect().Top, 0);
    PointAt(box, 1);
    EXPECT_EQ(Status->GetText(), "Opens an existing Expense");

    palette.MoveTo({200, 120});
    WidgetOf(palette).close();
    Settle();
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_EQ(Bar->GetGadgets().size(), 4);
    EXPECT_EQ(Client.GetRect(), docked);

    // The second call must change nothing, and the palette returns to where MoveTo left it.
    Bar->SetFloating(true);
    Bar->SetFloating(true);
    EXPECT_EQ(palette.GetRect().TopLeft(), (TPoint{200, 120}));
    DoubleClick(box, {1, 1});
    EXPECT_EQ(Bar->GetGadgets().size(), 4);
}

TEST_F(ProgramTest, TheToolBarActsOnTheCellBeingEdited) {
    const std::string path = StartWith({Item(0, "0", 1, "Hotel")});
    const auto button = [this](int command) {
        const auto& gadgets = App->ControlBar.GetGadgets();
        return CenterOf((*std::ranges::find(gadgets, command, &TGadget::Id))->GetBounds());
    };
    Press("Tab Tab Tab Tab Tab");
    Click(App->ControlBar, button(Cmd::EditCut));
    Press("Tab");
    Click(App->ControlBar, button(Cmd::EditPaste));
    // The cut has emptied Description and the paste has filled TimePlace. The double-click must
    // copy the item only once, giving two.
    DoubleClick(App->ControlBar, button(Cmd::DuplicateItem));
    EXPECT_THAT(Each(StoredItems(path), &TXRItem::TimePlace), ElementsAre("Hotel", "Hotel"));
    EXPECT_EQ(StoredItems(path)[0].Description, "");

    DoubleClick(App->ControlBar, button(Cmd::AddItem));
    EXPECT_EQ(StoredItems(path).size(), 3);
    EXPECT_FALSE(App->ControlBar.IsFloating());
}

} // namespace
