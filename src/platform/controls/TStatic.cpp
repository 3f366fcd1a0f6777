/*
 * Shows a text in a Qt label, or paints an icon or a frame when the template asks for a picture.
 * PerformCreate makes a label in both cases, but marks a picture as painted by the window and
 * leaves its background unfilled.
 */
#include "platform/controls/TStatic.h"

#include "platform/qt/Peer.h"

#include <QLabel>

TStatic::TStatic(TWindow* parent, int id, const std::string& text, const TRect& place, TStyle style)
    : TControl(parent, id, place, style) {
    Title = text;
}

std::unique_ptr<TPeer> TStatic::PerformCreate() {
    auto* label = new QLabel(ClientWidget(GetParent()));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(Template != nullptr);
    label->setAlignment(Qt::AlignVCenter | (HasStyle(Style::AlignRight)    ? Qt::AlignRight
                                            : HasStyle(Style::AlignCenter) ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft));
    // Only a label with a buddy underlines its mnemonic.
    if (Template && Template->Text.find('&') != std::string::npos)
        label->setBuddy(label);
    // Mouse events pass through the label to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(!IsPicture());

    auto peer = std::make_unique<TPeer>(label);
    peer->PaintedByWindow = IsPicture();
    return peer;
}

void TStatic::SetText(const std::string& text) {
    Title = text;
    // Before the window exists, only Title takes the text.
    if (IsWindow())
        WidgetOf<QLabel>(*this).setText(ToQt(text));
}

void TStatic::Paint(TDC& dc, const TRect&) {
    // Template is read unchecked, so this is only for pictures, which IsPicture grants only with a
    // template.
    if (Template->Kind == TControlKind::Icon)
        dc.DrawImage(GetId(), GetClientRect());
    else
        dc.FrameRect(GetClientRect(), SysColor::BtnShadow);
}
