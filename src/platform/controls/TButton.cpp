/*
 * Makes the Qt button and turns its clicks into commands for the parent window. The caption is
 * kept in Title, so it can be set before the widget exists.
 */
#include "platform/controls/TButton.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"

#include <QPushButton>

TButton::TButton(TWindow* parent, int id, const std::string& caption, const TRect& place, bool isDefault)
    : TControl(parent, id, place, Style::TabStop | (isDefault ? Style::DefaultButton : Style::None)) {
    Title = caption;
}

std::unique_ptr<TPeer> TButton::PerformCreate() {
    auto* button = new QPushButton(ClientWidget(GetParent()));
    button->setDefault(HasStyle(Style::DefaultButton));
    button->setMouseTracking(true);
    auto peer = std::make_unique<TPeer>(button);
    // Lifetime is the connection's context: once the peer is gone, no click can reach this object.
    QObject::connect(button, &QPushButton::clicked, &peer->Lifetime,
                     [this] { Dispatch([this] { GetParent()->SendCommand(GetId()); }); });
    return peer;
}

void TButton::SetText(const std::string& text) {
    Title = text;
    if (IsWindow())
        WidgetOf<QPushButton>(*this).setText(ToQt(text));
}
