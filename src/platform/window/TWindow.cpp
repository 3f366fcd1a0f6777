// The tree of windows, their life, place and looks.
#include "platform/window/TWindow.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/qt/Peer.h"

#include <QBitmap>

namespace {

// Starts from the widget's present palette, so colours set earlier in other roles stay. The
// disabled group is left out, which lets a disabled widget keep its grey text.
void Recolor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, TColor color) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, ToQt(color));
    widget.setPalette(palette);
}

// Without a compositor, a mask is the only way to see through a window.
void MaskUnpaintedArea(TWindow& window) {
    QImage image(WidgetOf(window).size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only Paint is called and not EvEraseBkgnd, so whatever it leaves untouched stays transparent
    // and falls outside the mask. The painter lives just inside this block because it has to be
    // finished before the image is read.
    if (QPainter painter; painter.begin(&image)) {
        TSurface surface{painter};
        TDC dc(surface, TMapMode::Pixels);
        window.Paint(dc, window.GetClientRect());
    }
    WidgetOf(window).setMask(QBitmap::fromImage(image.createAlphaMask()));
}

} // namespace

TWindow::TWindow(TWindow* parent, int id, const TRect& place, TStyle style)
    : Id(id), StyleBits(style), Place(place), Parent(parent) {
    if (Parent)
        Parent->Children.push_back(this);
}

// Children that are members of a derived class are gone by now and have unlinked themselves. Those
// still listed live on without a parent, but ReleasePeer has taken their widgets too.
TWindow::~TWindow() {
    ReleasePeer();
    Unlink();
    for (TWindow* child : Children)
        child->Parent = nullptr;
}

void TWindow::Unlink() {
    if (Parent)
        std::erase(Parent->Children, this);
}

void TWindow::SetParent(TWindow* parent) {
    if (parent == Parent)
        return;
    Unlink();
    Parent = parent;
    if (Parent)
        Parent->Children.push_back(this);
    if (Peer) {
        Peer->Widget->setParent(ClientWidget(Parent));
        // Qt hides a widget when its parent changes, so visibility has to be set again. Without a
        // parent it stays hidden, or it would come up as a window of its own.
        Peer->Widget->setVisible(Parent && IsVisible());
    }
}

// Looks at direct children only. If two share an id, the first in the list is returned.
TWindow* TWindow::ChildWithId(int id) const {
    const auto child = std::ranges::find(Children, id, &TWindow::Id);
    return child == Children.end() ? nullptr : *child;
}

TWindow& TWindow::TopLevel() {
    return IsTopLevel() ? *this : Parent->TopLevel();
}

bool TWindow::Contains(const TWindow* window) const {
    while (window && window != this)
        window = window->Enclosing();
    return window != nullptr;
}

// Windows of equal rank keep their order. The order matters beyond this list, since Tab and the
// creation of children follow it too.
void TWindow::SortChildren(const std::function<int(const TWindow&)>& rank) {
    std::ranges::stable_sort(Children, {}, [&rank](const TWindow* child) { return rank(*child); });
}

std::unique_ptr<TPeer> TWindow::PerformCreate() {
    auto* widget = new TBlankWidget(ClientWidget(Parent), HasStyle(Style::Popup) ? Qt::ToolTip : Qt::Widget);
    QWidget* client = widget;
    // A bordered window has two widgets: the outer one paints the frame, and the inner one, a
    // pixel in from the corner, is the client that Paint draws on.
    if (HasStyle(Style::Border)) {
        client = new TBlankWidget(widget);
        client->move(1, 1);
    }
    client->setMouseTracking(true);
    // Qt does not clear the background of an opaque widget, so such a window has to paint every
    // pixel of the area it is asked for.
    client->setAttribute(Qt::WA_OpaquePaintEvent, HasStyle(Style::Opaque));
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    auto peer = std::make_unique<TPeer>(widget, client);
    peer->PaintedByWindow = true;
    return peer;
}

void TWindow::Create() {
    if (Peer)
        return;
    Peer = PerformCreate();
    // The style can only add painting by the window; it never takes away what PerformCreate has
    // chosen.
    Peer->PaintedByWindow |= HasStyle(Style::OwnerPaint);
    Peer->Attach(*this);

    QWidget& widget = *Peer->Widget;
    widget.setObjectName(ToQt(GetClassName()));
    widget.setEnabled(Enabled);
    widget.hide();
    // Text, font, colour and place may have been set before there was a widget. The setters kept
    // them, and calling them again passes them on.
    SetText(Title);
    if (!IsTopLevel())
        SetFont(Font);
    if (BkgndColor)
        SetBkgndColor(*BkgndColor);
    // This may call EvSize before SetupWindow has run, so a handler has to cope with children that
    // have no widgets yet. An empty place leaves the size to Qt.
    if (Place != TRect{})
        MoveWindow(Place);

    SetupWindow();
    // SetupWindow may have destroyed the window again, hence the second look at Peer. A top-level
    // window is not shown here.
    if (Peer && !IsTopLevel())
        Show(IsVisible());
}

void TWindow::SetupWindow() {
    // A child's set-up may move its siblings to another parent.
    for (TWindow* child : std::vector(Children))
        if (child->Parent == this && !child->IsTopLevel())
            child->Create();
}

// Only the widgets go. The object keeps its text, font and place, and Create can bring it back.
void TWindow::Destroy(int) {
    ReleasePeer();
}

// A child without a widget has no say, and the first refusal ends the asking.
bool TWindow::CanClose() {
    return std::ranges::all_of(Children,
                               [](TWindow* child) { return !child->IsWindow() || child->CanClose(); });
}

void TWindow::CloseWindow() {
    if (CanClose())
        Destroy();
}

// Place holds what MoveWindow was last given, so it counts only while there is no widget to ask.
TRect TWindow::GetRect() const {
    return Peer ? TRect::At(FromQt(Peer->Widget->pos()), FromQt(Peer->Widget->size())) : Place;
}

TRect TWindow::GetClientRect() const {
    return TRect::At({}, Peer ? FromQt(Peer->Client->size()) : Place.Size());
}

TRect TWindow::GetScreenRect() const {
    if (!Peer)
        return Place;
    const QWidget& widget = *Peer->Widget;
    return FromQt(widget.isWindow() ? widget.frameGeometry()
                                    : QRect(widget.mapToGlobal(QPoint()), widget.size()));
}

void TWindow::MoveWindow(const TRect& place) {
    Place = place;
    if (!Peer)
        return;
    Peer->Widget->move(ToQt(place.TopLeft()));
    Peer->Widget->resize(ToQt(place).size());
    if (HasStyle(Style::Border) && Peer->Client != Peer->Widget)
        Peer->Client->resize(ToQt(place.Inflated(-1, -1)).size());
    NoteSize();
}

// Qt holds back the resize events of a hidden widget, but layouts are needed before anything shows.
void TWindow::NoteSize() {
    const TSize size = GetClientRect().Size();
    if (std::exchange(Peer->ReportedSize, size) != size)
        EvSize(size);
}

TPoint TWindow::ClientToScreen(TPoint point) const {
    return Peer ? FromQt(Peer->Client->mapToGlobal(ToQt(point))) : point;
}

void TWindow::Show(bool visible) {
    // Recorded even without a widget, so that Create later shows or hides the window accordingly.
    ModifyStyle(Style::Hidden, visible ? Style::None : Style::Hidden);
    if (!Peer)
        return;
    if (visible)
        RefreshColors();
    // The mask is made from what Paint draws at this moment, so a popup whose contents change
    // needs another Show.
    if (visible && HasStyle(Style::Popup))
        MaskUnpaintedArea(*this);
    Peer->Widget->setVisible(visible);
}

void TWindow::RefreshColors() {
    if (Parent && GetControlType() != TControlType::Other)
        if (const auto colors = Parent->EvCtlColor(*this, GetControlType()))
            ApplyColors(*colors);
}

void TWindow::ApplyColors(const TControlColors& colors) {
    QWidget& widget = *Peer->Widget;
    const bool isField = GetControlType() == TControlType::Edit || GetControlType() == TControlType::List;
    if (colors.Text)
        Recolor(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, *colors.Text);
    // Fields draw their background from Base, other controls from the role that Qt names for them.
    Recolor(widget, {isField ? QPalette::Base : widget.backgroundRole()}, colors.Background);
}

// The flag is the window's own: Qt disables the widgets below a disabled one, but IsEnabled of
// those children still says true.
void TWindow::Enable(bool enabled) {
    Enabled = enabled;
    if (Peer)
        Peer->Widget->setEnabled(enabled);
}

void TWindow::SetText(const std::string& text) {
    Title = text;
    if (Peer)
        Peer->Widget->setWindowTitle(ToQt(text));
}

void TWindow::SetFont(const TFont& font) {
    Font = font;
    // A top-level window would hand its font down to its menus and standard dialogs.
    if (Peer && !IsTopLevel())
        Peer->Widget->setFont(RealFont(font).Font);
}

void TWindow::SetBkgndColor(TColor color) {
    BkgndColor = color;
    Invalidate();
}

void TWindow::EvEraseBkgnd(TDC& dc) {
    if (BkgndColor)
        dc.FillRect(GetClientRect(), *BkgndColor);
}

// Unlike text or font, the cursor is not remembered, so it has to be set after Create.
void TWindow::SetCursor(int cursor) {
    if (Peer)
        Peer->Client->setCursor(LoadCursor(cursor));
}

void TWindow::Invalidate() {
    if (Peer)
        Peer->Client->update();
}

void TWindow::Invalidate(const TRect& rect) {
    if (Peer)
        Peer->Client->update(ToQt(rect));
}

void TWindow::ScrollWindow(int dx, int dy, const TRect& rect) {
    if (Peer)
        Peer->Client->scroll(dx, dy, ToQt(rect));
}
