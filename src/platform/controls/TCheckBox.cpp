/*
 * Wraps a Qt check box whose clicks switch between two states, while the program can set a third.
 * Clicks and Toggle both go through nextCheckState, whereas SetCheck sets the state directly.
 */
#include "platform/controls/TCheckBox.h"

#include "platform/qt/Peer.h"

#include <QCheckBox>

namespace {

class TCheckWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // The whole rectangle takes clicks, not only the mark and its text.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void nextCheckState() override {
        // An indeterminate box becomes unchecked. Qt's own version would let clicks come round to
        // the partial state once the program has set it.
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    }
};

} // namespace

TCheckBox::TCheckBox(TWindow* parent, int id, const std::string& title, const TRect& place)
    : TControl(parent, id, place, Style::TabStop) {
    Title = title;
}

std::unique_ptr<TPeer> TCheckBox::PerformCreate() {
    return std::make_unique<TPeer>(new TCheckWidget(ClientWidget(GetParent())));
}

TCheckState TCheckBox::GetCheck() const {
    switch (WidgetOf<QCheckBox>(*this).checkState()) {
    case Qt::Unchecked: return TCheckState::Unchecked;
    case Qt::PartiallyChecked: return TCheckState::Indeterminate;
    default: return TCheckState::Checked;
    }
}

void TCheckBox::SetCheck(TCheckState state) {
    WidgetOf<QCheckBox>(*this).setCheckState(state == TCheckState::Unchecked       ? Qt::Unchecked
                                             : state == TCheckState::Indeterminate ? Qt::PartiallyChecked
                                                                                   : Qt::Checked);
}

void TCheckBox::Toggle() {
    // Acts like a click by the user, so a disabled box does not change.
    WidgetOf<QCheckBox>(*this).click();
}

void TCheckBox::SetText(const std::string& text) {
    Title = text;
    if (IsWindow())
        WidgetOf<QCheckBox>(*this).setText(ToQt(text));
}
