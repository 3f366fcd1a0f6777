/*
 * Turns what the user does to a Qt scroll bar into calls of the SB operations, while the fields
 * here decide where the thumb stands. Act picks the operation, which may call SetPosition;
 * UpdateWidget then copies range, page and position back to the widget. A step that the operation
 * ignores therefore leaves the thumb where it was.
 */
#include "platform/controls/TScrollBar.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"

#include <QScrollBar>

TScrollBar::TScrollBar(TWindow* parent, TOrientation orientation)
    : TControl(parent, NoId, {}, Style::None), Orientation(orientation) {}

std::unique_ptr<TPeer> TScrollBar::PerformCreate() {
    auto* bar = new QScrollBar(Orientation == TOrientation::Vertical ? Qt::Vertical : Qt::Horizontal,
                               ClientWidget(GetParent()));
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    auto peer = std::make_unique<TPeer>(bar);
    QObject::connect(bar, &QScrollBar::actionTriggered, &peer->Lifetime, [this](int action) { Act(action); });
    QObject::connect(bar, &QScrollBar::sliderReleased, &peer->Lifetime, [this, bar] {
        Dispatch([&] { SBThumbPosition(bar->sliderPosition()); });
        // The slider is up by now, so the thumb goes from where it was dropped to Position.
        UpdateWidget();
    });
    return peer;
}

void TScrollBar::Act(int action) {
    auto& bar = WidgetOf<QScrollBar>(*this);
    const int modalRuns = ModalRunCount();
    Dispatch([&] {
        switch (action) {
        case QScrollBar::SliderSingleStepSub: SBLineUp(); break;
        case QScrollBar::SliderSingleStepAdd: SBLineDown(); break;
        case QScrollBar::SliderPageStepSub: SBPageUp(); break;
        case QScrollBar::SliderPageStepAdd: SBPageDown(); break;
        case QScrollBar::SliderToMinimum: SBTop(); break;
        case QScrollBar::SliderToMaximum: SBBottom(); break;
        // A drag ends up here. Qt has already moved the slider position when it reports an action,
        // but not yet the value.
        default: SBThumbTrack(bar.sliderPosition()); break;
        }
    });
    // A message box has taken the button's release; without one the bar would go on repeating. A thumb
    // that was being dragged goes back to where the program has put it.
    if (modalRuns != ModalRunCount())
        Post([this, &bar] {
            {
                // Keeps the made-up release from emitting sliderReleased, which would call
                // SBThumbPosition.
                const QSignalBlocker quiet(bar);
                QMouseEvent release(QEvent::MouseButtonRelease, {}, QPointF(), Qt::LeftButton, {}, {});
                DeliverToWidget(bar, release);
            }
            UpdateWidget();
        });
    UpdateWidget();
}

void TScrollBar::UpdateWidget() {
    // Until the window exists the setters only store their values; SetupWindow brings them to the
    // widget.
    if (!IsWindow())
        return;
    auto& bar = WidgetOf<QScrollBar>(*this);
    const QSignalBlocker quiet(bar);
    bar.setRange(Minimum, Maximum);
    bar.setPageStep(PageMagnitude);
    // During a drag the thumb stays with the mouse.
    if (!bar.isSliderDown())
        bar.setValue(Position);
}

void TScrollBar::SetRange(int minimum, int maximum) {
    Minimum = minimum;
    // Keeps the bounds in order, as std::clamp requires: 10 and 3 become 10 and 10. A position of
    // 8 drops to 5 when the range becomes 0 to 5.
    Maximum = std::max(minimum, maximum);
    SetPosition(Position);
}

void TScrollBar::SetPosition(int position) {
    Position = std::clamp(position, Minimum, Maximum);
    UpdateWidget();
}

void TScrollBar::SetPageMagnitude(int page) {
    PageMagnitude = page;
    UpdateWidget();
}
