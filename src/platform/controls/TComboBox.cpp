/*
 * Wraps a Qt combo box that is placed with the height of its open list but shown at the height of
 * the closed box. The constructors save the full height before they shrink the window, and the
 * popup later derives its number of rows from it. Entries and selection live in the Qt widget, so
 * the list methods need a created one; only the text has a copy in Title. With owner-drawn items,
 * a delegate hands measuring and painting back to the TComboBox.
 */
#include "platform/controls/TComboBox.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

constexpr int ClosedHeight = DialogUnitsY(12);

class TComboWidget : public QComboBox {
public:
    TComboWidget(QWidget* parent, int fullHeight) : QComboBox(parent), FullHeight(fullHeight) {}

    // The list is as wide as its entries, also under a narrow box.
    void showPopup() override {
        // A full height of 120 with a line height of 16 shows up to 7 entries. The minimum of 1
        // keeps a very low box from having no rows.
        setMaxVisibleItems(std::max(1, FullHeight / fontMetrics().height()));
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + ScrollBarThickness + 2 * view()->frameWidth());
        QComboBox::showPopup();
    }

protected:
    // Where Up and Down belong to a grid, these two are the way through a closed list.
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        // An editable box needs these keys for its caret. An empty list must not get to the clamp,
        // whose upper bound of -1 would lie below the lower one.
        if (step == 0 || isEditable() || count() == 0)
            QComboBox::keyPressEvent(event);
        else
            setCurrentIndex(std::clamp(currentIndex() + step, 0, count() - 1));
    }

private:
    int FullHeight;
};

class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
    TOwnerDrawDelegate(TComboBox& owner, QObject* parent) : QStyledItemDelegate(parent), Owner(owner) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Qt determines the width and the owner the height, so an owner that does not override
        // MeasureItem gets rows of height 0.
        return {QStyledItemDelegate::sizeHint(option, index).width(), Owner.MeasureItem()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        TSurface surface{*painter};
        TDC dc(surface, TMapMode::Pixels);
        dc.SelectFont(Owner.GetFont());
        TDrawItem item{dc, FromQt(option.rect), index.row(), option.state.testFlag(QStyle::State_Selected),
                       !option.state.testFlag(QStyle::State_Enabled)};
        // Only one of the two is called and Qt's own painting is left out, so ODASelect has to
        // draw the complete entry too.
        CatchingErrors([&] { item.Selected ? Owner.ODASelect(item) : Owner.ODADrawEntire(item); });
    }

private:
    TComboBox& Owner;
};

QComboBox& Box(const TComboBox& combo) {
    return WidgetOf<QComboBox>(combo);
}

} // namespace

TComboBox::TComboBox(TWindow* parent, int id, const TRect& place, TStyle style, int textLength)
    : TControl(parent, id, place, style | Style::TabStop), FullHeight(place.Height()),
      TextLength(textLength) {
    TakeClosedHeight();
}

// FullHeight has to be read from the rectangle here, before TakeClosedHeight overwrites its
// height.
TComboBox::TComboBox(TDialog& dialog, int id, int textLength)
    : TControl(dialog, id), FullHeight(GetRect().Height()), TextLength(textLength) {
    TakeClosedHeight();
}

void TComboBox::TakeClosedHeight() {
    MoveWindow(TRect::At(GetRect().TopLeft(), {GetRect().Width(), ClosedHeight}));
}

std::unique_ptr<TPeer> TComboBox::PerformCreate() {
    auto* box = new TComboWidget(ClientWidget(GetParent()), FullHeight);
    box->setEditable(!HasStyle(Style::DropDownList));
    // Otherwise Enter in the edit field would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // TextLength is one more than the characters allowed: 11 admits 10.
    if (box->isEditable() && TextLength > 0)
        box->lineEdit()->setMaxLength(TextLength - 1);
    auto peer = std::make_unique<TPeer>(box);
    if (HasStyle(Style::OwnerDrawItems))
        box->setItemDelegate(new TOwnerDrawDelegate(*this, &peer->Lifetime));
    return peer;
}

void TComboBox::AddString(const std::string& text) {
    // Counted before the entry goes in. With later entries the selection must stay as it is.
    const bool first = GetCount() == 0;
    Box(*this).addItem(ToQt(text));
    // Qt selects the first entry that a list gets.
    if (first)
        SetSelIndex(-1);
}

void TComboBox::ClearList() {
    Box(*this).clear();
}

int TComboBox::GetCount() const {
    return Box(*this).count();
}

std::string TComboBox::GetString(int index) const {
    return FromQt(Box(*this).itemText(index));
}

int TComboBox::FindString(const std::string& prefix) const {
    // An empty prefix would match the first entry, whatever it is.
    return prefix.empty() ? -1 : Box(*this).findText(ToQt(prefix), Qt::MatchStartsWith);
}

int TComboBox::FindExactString(const std::string& text) const {
    // Qt's default match compares the whole text, including its case.
    return Box(*this).findText(ToQt(text));
}

int TComboBox::GetSelIndex() const {
    return Box(*this).currentIndex();
}

void TComboBox::SetSelIndex(int index) {
    Box(*this).setCurrentIndex(index);
}

bool TComboBox::IsDropped() const {
    const QWidget* popup = QApplication::activePopupWidget();
    // Qt makes the popup a child of its combo box, which tells this list from another one that is
    // open.
    return IsWindow() && popup && popup->parentWidget() == &Box(*this);
}

void TComboBox::HideList() {
    if (IsDropped())
        Box(*this).hidePopup();
}

void TComboBox::ChooseHighlighted() {
    // Hiding the list alone would keep the old selection. Without a highlighted entry it is kept
    // here as well.
    if (const QModelIndex highlighted = Box(*this).view()->currentIndex(); highlighted.isValid())
        SetSelIndex(highlighted.row());
    HideList();
}

std::string TComboBox::GetText() const {
    return IsWindow() ? FromQt(Box(*this).currentText()) : Title;
}

void TComboBox::SetText(const std::string& text) {
    Title = text;
    if (!IsWindow())
        return;
    // If March is the first entry that begins with "Ma", then "Ma" selects it and GetText gives
    // "March".
    SetSelIndex(FindString(text));
    if (GetSelIndex() < 0)
        Box(*this).setEditText(ToQt(text));
}

void TComboBox::TransferIn(const TValue& value) {
    const auto data = ValueAs<TComboBoxData>(value);
    ClearList();
    for (const std::string& text : data.Strings)
        AddString(text);
    // Has to come last: the entry must exist by then, and adding the first one clears the
    // selection.
    SetSelIndex(data.SelIndex);
}

TValue TComboBox::TransferOut() {
    // A text typed into the edit field is not part of the value, only the entries and the index.
    TComboBoxData data{{}, GetSelIndex()};
    for (int index = 0; index < GetCount(); ++index)
        data.Strings.push_back(GetString(index));
    return data;
}
