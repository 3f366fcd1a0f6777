// Construction, fonts and the number of rows.
#include "grid/TGrid.h"

#include "grid/TGridParts.h"
#include "platform/window/Desktop.h"

namespace {

constexpr int DefaultLinePoints = 9;
constexpr int DefaultSelectionBits = 128;

// Only an empty face and a height of 0 are taken from the old font. Everything else, such as the
// weight, comes from the change, even where the caller left it at its default.
TFont Changed(const TFont& font, TFont change) {
    if (change.Face.empty())
        change.Face = font.Face;
    if (change.Height == 0)
        change.Height = font.Height;
    return change;
}

} // namespace

TGrid::TGrid(TWindow* parent, int id, const TRect& place, const TGridOptions& options)
    : TControl(parent, id, place, Style::TabStop), Options(options) {
    Init();
}

TGrid::TGrid(TDialog& dialog, int id, const TGridOptions& options) : TControl(dialog, id), Options(options) {
    Init();
}

// Defined here because the header only declares the part classes, and the unique pointers need
// them complete to delete them.
TGrid::~TGrid() = default;

void TGrid::Init() {
    RowCount = std::max(Options.MaxRows, 0);
    AllowRowMove = HasGridStyle(GS_ROWMOVE);
    // At 96 pixels and 72 points to the inch, 9 points make a height of 12.
    CellFont = {.Height = MulDiv(ScreenPixelsPerInch, DefaultLinePoints, PointsPerInch),
                .Weight = FontWeight::Bold};

    if (HasGridStyle(GS_SINGLESEL)) {
        SelectionMode = TSelectionMode::CurrentRow;
    } else if (HasGridStyle(GS_MULTISEL)) {
        SelectionMode = TSelectionMode::Multiple;
        // Without a row limit there is nothing to size the bits by, so a default count stands in.
        Selection =
            TBitField(IsBounded() ? Options.MaxRows : DefaultSelectionBits, TBitField::DefaultGranularity);
    }

    CellArea = std::make_unique<Client>(*this);
    if (HasGridStyle(GS_VSCROLL))
        VScrollBar = std::make_unique<VScroll>(*this);
    if (HasGridStyle(GS_HSCROLL))
        HScrollBar = std::make_unique<HScroll>(*this);
    if (HasGridStyle(GS_ROWHEADER))
        RowHeader = std::make_unique<VerticalBar>(*this);
    // Made even without GS_TITLES, as the focus is parked on it and Realize waits for its window.
    TitleBar = std::make_unique<Title>(*this, HasGridStyle(GS_TITLES));
}

void TGrid::Create() {
    TControl::Create();
    Realize();
}

// A dialog may create the editors after the grid, so each of them calls this too. The first editor
// shows when the grid is given the focus.
bool TGrid::Realize() {
    // The setup below runs once, in the first call that finds the title bar and every column's
    // editor created. Calls before and after it return false and change nothing.
    const auto exists = [](const auto& column) { return column->Control().IsWindow(); };
    if (Realized || !TitleBar->IsWindow() || !std::ranges::all_of(Columns, exists))
        return false;
    Realized = true;

    CreateCellFont();
    for (const auto& column : Columns)
        AttachColumn(*column);
    SetVScrollRange();
    if (HScrollBar)
        HScrollBar->LineMagnitude = DialogBaseUnits.Width;
    ColumnsChanged();

    const auto shown = ShownColumns();
    const auto first = std::ranges::find_if(shown, &Column::IsActivatable);
    ActiveColumn = first == shown.end() ? nullptr : *first;
    // Assigned directly, so SelectionChanged is not called for this first selection.
    if (SelectionMode == TSelectionMode::Single || SelectionMode == TSelectionMode::CurrentRow)
        SelRow = 0;
    return true;
}

void TGrid::SetFont(const TFont& font) {
    if (!IsWindow())
        CellFont = Changed(CellFont, font);
}

void TGrid::SetTitleFont(const TFont& font) {
    // Starts from the cell font until a title font is set. From then on the titles have a full
    // font of their own, which a later SetFont does not reach.
    if (!IsWindow())
        TitleFont = Changed(GetTitleFont(), font);
}

void TGrid::SetColumnFont(int id, const TFont& font) {
    Column* column = FindColumnById(id);
    // A font with neither face nor height is ignored, so the column goes on following CellFont.
    if (column && !IsWindow() && (!font.Face.empty() || font.Height != 0))
        column->ColumnFont = Changed(CellFont, font);
}

const TFont& TGrid::GetColumnFont(int id) const {
    const Column* column = FindColumnById(id);
    return column ? column->Font() : CellFont;
}

void TGrid::CreateCellFont() {
    // Named with its class because the grid's own SetFont does nothing once the window exists.
    TControl::SetFont(CellFont);
    for (const auto& column : Columns)
        column->Control().SetFont(column->Font());
}

void TGrid::UseRowLabels(int characters) {
    if (!RowHeader || IsWindow())
        return;
    RowHeader->UseLabels(characters);
    // The layout measures it, in whatever font the grid has by then.
    RowHeaderWidth = 0;
}

void TGrid::ShowRowLabels(bool labels) {
    if (!RowHeader)
        return;
    RowHeader->ShowNumbers = !labels;
    RowHeader->Invalidate();
}

void TGrid::SetRowHeaderWidth(int width) {
    if (!RowHeader)
        return;
    RowHeaderWidth = width;
    Layout();
}

void TGrid::SetMarkerStyle(TMarkerStyle style) {
    Options.MarkerStyle = style;
    RedrawCell(CurrentRow(), RowHeaderId);
}

void TGrid::SetDefaultCellState(CellState state) {
    if (std::exchange(DefaultCellState, state) != state)
        RedrawVisibleRows();
}

void TGrid::SetRowCount(int count) {
    RowCount = count;
    // Cutting the rows to 5 with the cursor on row 7 moves it to row 4, the new last one.
    if (CurrentRow() >= count)
        GoToRow(count - 1, true);
    SetVScrollRange();
}

void TGrid::SetMaxRows(int count) {
    const int oldLimit = std::exchange(Options.MaxRows, count);
    // A negative count lifts the limit but keeps as many rows as the old limit allowed: going from
    // 20 to -1 leaves 20 rows. If the old limit was negative too, the count becomes 0.
    SetRowCount(std::max(count < 0 ? oldLimit : count, 0));
    Layout();
}

// Virtual, so a derived grid can replace single colours and leave the others to this mapping.
TColor TGrid::GetColor(TGridColor use) const {
    switch (use) {
    case TGridColor::Text: return SysColor::BtnText;
    case TGridColor::Face: return SysColor::BtnFace;
    case TGridColor::Light: return SysColor::BtnHighlight;
    case TGridColor::Dark: return SysColor::BtnShadow;
    case TGridColor::Frame: return SysColor::WindowFrame;
    default: return Color::Black;
    }
}
