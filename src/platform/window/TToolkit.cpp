#include "platform/window/TToolkit.h"

#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/qt/Pasting.h"
#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWindow>

#include <clocale>

namespace {

constexpr int MenuFontPoints = 9;

// Qt's own dialogs scale the application's font by its point size, which a font made in pixels does not
// have: the page set-up's preview asked for a size below zero. This is the same size in points.
QFont ApplicationFont() {
    QFont font = RealFont(TFont::OfPoints(TFont().Face, MenuFontPoints)).Font;
    font.setPointSizeF(font.pixelSize() * qreal(PointsPerInch) /
                       QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    return font;
}

class TLook : public QProxyStyle {
public:
    TLook() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ItemView_ActivateItemOnSingleClick: return false;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    // Qt caches these drawings under the identity of the widget's palette and never forgets such a key,
    // so each report window that was ever open would leave some memory behind.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto drawInSharedPalette = [&](auto copy) {
            copy.palette = QApplication::palette();
            copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
            QProxyStyle::drawComplexControl(control, &copy, painter, widget);
        };
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
            drawInSharedPalette(*slider);
        else if (control == CC_MdiControls)
            drawInSharedPalette(*option);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // The style highlights a title only while its menu is open; in the menu bar's keyboard mode the bar
    // has the focus, and its chosen title is highlighted too.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title && title->state.testFlag(State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem copy = *title;
            copy.state |= State_Sunken;
            QProxyStyle::drawControl(element, &copy, painter, widget);
        } else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The same goes for the icons of a maximized report's buttons, which the style would make anew.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        QIcon& icon = Icons[which];
        if (icon.isNull())
            icon = QProxyStyle::standardIcon(which, option, widget);
        return icon;
    }

private:
    mutable std::map<StandardPixmap, QIcon> Icons;
};

QPalette LightPalette() {
    QPalette palette(ToQt(SysColor::BtnFace), ToQt(SysColor::BtnFace));
    palette.setColor(QPalette::Base, ToQt(SysColor::Window));
    palette.setColor(QPalette::Highlight, ToQt(SysColor::Highlight));
    palette.setColor(QPalette::HighlightedText, ToQt(SysColor::HighlightText));
    palette.setColor(QPalette::Link, ToQt(SysColor::Highlight));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQt(SysColor::BtnFace));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQt(SysColor::GrayText));
    return palette;
}

bool RoutePaint(TWindow& window, QWidget& widget, const QPaintEvent& event) {
    const TPeer& peer = *window.GetPeer();
    if (!peer.PaintedByWindow)
        return false;
    QPainter painter(&widget);
    TSurface surface{painter};
    TDC dc(surface, TMapMode::Pixels);
    if (&widget != peer.Client) {
        dc.FrameRect(FromQt(widget.rect()), SysColor::WindowFrame);
        return true;
    }
    dc.SelectFont(window.GetFont());
    window.EvEraseBkgnd(dc);
    window.Paint(dc, FromQt(event.rect()));
    return true;
}

// While a modal dialog is up, only that dialog's coming and going counts.
void FollowActivation(TWindow& window, QWidget& widget, bool active) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!widget.isWindow() || (modal && modal != &widget) || QApplication::activePopupWidget())
        return;
    const bool hasFocus = window.Contains(TWindow::GetFocus());
    if (active && !hasFocus)
        window.RestoreFocus();
    else if (!active && hasFocus)
        TWindow::ClearFocus();
}

bool RouteWindowEvent(TWindow& window, QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::Paint: return RoutePaint(window, widget, static_cast<QPaintEvent&>(event));
    case QEvent::Resize: window.NoteSize(); return false;
    case QEvent::Leave: window.EvMouseLeave(); return false;
    case QEvent::WindowActivate: FollowActivation(window, widget, true); return false;
    case QEvent::WindowDeactivate: FollowActivation(window, widget, false); return false;
    case QEvent::Close:
        event.ignore();
        window.Post([&window] { window.EvClose(); });
        return true;
    default: return false;
    }
}

// Input for the layer to look at, whichever widget it is for; and the rest for its own widgets.
bool Route(QWidget& widget, QEvent& event) {
    bool consumed = true;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Dispatch([&] { consumed = RouteKey(widget, static_cast<QKeyEvent&>(event)); });
        return consumed;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        Dispatch([&] { consumed = RouteMouse(widget, static_cast<QMouseEvent&>(event)); });
        return consumed;
    case QEvent::Wheel:
        Dispatch([&] { consumed = RouteWheel(widget, static_cast<QWheelEvent&>(event)); });
        return consumed;
    case QEvent::ShortcutOverride: return RouteShortcutOverride(widget, static_cast<QKeyEvent&>(event));
    case QEvent::FocusOut: return RouteFocusOut(widget, static_cast<QFocusEvent&>(event));
    default:
        TWindow* window = WindowOwning(&widget);
        if (window)
            CatchingErrors([&] { consumed = RouteWindowEvent(*window, widget, event); });
        return window && consumed;
    }
}

} // namespace

class TToolkit::Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!receiver->isWidgetType() || !TApplication::Exists())
            return QApplication::notify(receiver, event);
        // As each field shows, since a dialog may make one later, such as the editor of a name in a list
        if (auto* field = event->type() == QEvent::Show ? qobject_cast<QLineEdit*>(receiver) : nullptr)
            if (auto* dialog = qobject_cast<QDialog*>(field->window()); dialog && !WindowOwning(dialog))
                KeepToolkitFieldToOneLine(*dialog, *field);
        return Route(static_cast<QWidget&>(*receiver), *event) || QApplication::notify(receiver, event);
    }
};

TToolkit::TToolkit(int& argc, char** argv) : Instance(std::make_unique<Application>(argc, argv)) {
    // Qt has switched to the user's locale, in which printf may write 12,50.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new TLook);
    QApplication::setPalette(LightPalette());
    QApplication::setFont(ApplicationFont());
    // The release of a key that was down goes to another window then.
    QObject::connect(Instance.get(), &QApplication::focusWindowChanged, ReleaseAllKeys);
    EndMenuBarKeyboardModeAtTitleBarClicks();
}

TToolkit::~TToolkit() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
