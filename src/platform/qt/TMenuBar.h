// The frame's menu as Qt's menu bar. Items are enabled and checked as their pop-up opens.
#pragma once

#include "platform/window/TModule.h"

#include <QMenuBar>

class TDecoratedMDIFrame;

class TMenuBar : public QObject {
public:
    TMenuBar(TDecoratedMDIFrame& frame, QMenuBar& bar);

    void Show(const TMenu& menu);

private:
    QMenu* MakePopup(const TMenuItem& popup, QWidget* parent);
    void Fill(QMenu& menu, const TMenuItem& popup);
    void Prepare(QMenu& menu, const TMenuItem& popup);
    void ListWindows(QMenu& menu, const TMenuItem& popup);
    void PointAt(std::optional<int> command);

    TDecoratedMDIFrame& Frame;
    QMenuBar& Bar;
    std::vector<std::pair<TMenuItem, QMenu*>> Popups;
};
