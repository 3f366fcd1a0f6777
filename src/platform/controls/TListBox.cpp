/*
 * Backs the list box with a Qt list widget. PerformCreate builds it, and the other methods reach
 * it through List, so the control must have been created before they are called. The lines and the
 * selection live in the widget alone. SetTabStop swaps in a delegate that paints the columns of a
 * line.
 */
#include "platform/controls/TListBox.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TTabbedLineDelegate : public QStyledItemDelegate {
public:
    TTabbedLineDelegate(int tabStop, QObject* parent) : QStyledItemDelegate(parent), TabStop(tabStop) {}

    // The width of 0 keeps a long line from widening the list's contents; only the height counts.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {0, option.fontMetrics.height() + Margin};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);

        QRect rect = option.rect.adjusted(Margin, 0, 0, 0);
        for (const QString& column : index.data().toString().split('\t')) {
            painter->drawText(rect, Qt::AlignVCenter | Qt::TextSingleLine, column);
            // The stop is measured from the start of the column before, not from the line's start.
            // With a stop of 60, a column 30 wide puts the next one at 60, while one 70 wide
            // pushes it to 74.
            rect.adjust(std::max(TabStop, option.fontMetrics.horizontalAdvance(column) + Margin), 0, 0, 0);
        }
    }

private:
    static constexpr int Margin = 4;
    int TabStop;
};

// A click below the last line, or one with Ctrl on the selected line, leaves the selection as it is.
class TOneLineList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        // The base class decides whether an event selects at all; whatever it answers but
        // NoUpdate, a deselection included, becomes the selection of this line alone.
        return index.isValid() && QListWidget::selectionCommand(index, event) != QItemSelectionModel::NoUpdate
                   ? QItemSelectionModel::ClearAndSelect
                   : QItemSelectionModel::NoUpdate;
    }
};

QListWidget& List(const TListBox& list) {
    return WidgetOf<QListWidget>(list);
}

} // namespace

std::unique_ptr<TPeer> TListBox::PerformCreate() {
    auto* list = new TOneLineList(ClientWidget(GetParent()));
    auto peer = std::make_unique<TPeer>(list);
    QObject::connect(list, &QListWidget::doubleClicked, &peer->Lifetime,
                     [this] { Post([this] { NotifyParent(TNotify::DoubleClick); }); });
    return peer;
}

void TListBox::SetTabStop(int dialogUnits) {
    // A view does not own its delegate, so the list is also its parent and deletes it.
    List(*this).setItemDelegate(new TTabbedLineDelegate(DialogUnitsX(dialogUnits), &List(*this)));
}

void TListBox::InsertString(int index, const std::string& text) {
    List(*this).insertItem(index, ToQt(text));
}

void TListBox::DeleteString(int index) {
    // takeItem hands the item over to the caller, so it is deleted here. Qt may move the selection
    // to a neighbouring line, which the next call undoes.
    delete List(*this).takeItem(index);
    List(*this).clearSelection();
}

int TListBox::GetSelIndex() const {
    // Asks for the selection and not for the current row, which can remain set when no line is
    // selected.
    const auto selected = List(*this).selectedItems();
    return selected.empty() ? -1 : List(*this).row(selected.front());
}

void TListBox::SetSelIndex(int index) {
    List(*this).setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}
