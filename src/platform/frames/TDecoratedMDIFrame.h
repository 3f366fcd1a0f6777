// The main window: a menu bar, bars above and below, and the MDI client between them.
// Its status bar shows the hint of whatever command is pointed at: the string with the command's id.
#pragma once

#include "platform/frames/TMDIClient.h"

class TGadgetWindow;
class TMenuBar;

class TDecoratedMDIFrame : public TFrameWindow {
public:
    enum class Location { Top, Bottom };

    TDecoratedMDIFrame(const std::string& title, TMDIClient& client);
    ~TDecoratedMDIFrame() override;

    void Insert(TGadgetWindow& bar, Location location);
    void Remove(TGadgetWindow& bar);
    void Layout();

    void SetMenuDescr(TMenuDescr menu) override;
    void MergeMenus();

    void Destroy(int result = 0) override;
    TWindow& GetCommandTarget() override;
    void RestoreFocus() override { MdiClient.RestoreFocus(); }
    void EvSize(TSize) override { Layout(); }
    void EvMenuSelect(std::optional<int> command) override;
    void EvEnterIdle() override;

    TMDIClient& MdiClient;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
    void SetupWindow() override;

private:
    struct Decoration {
        TGadgetWindow* Bar;
        Location Where;
    };

    void ShowHint(const std::optional<std::string>& hint);

    std::vector<Decoration> Decorations;
    std::optional<int> PointedAt;
    std::unique_ptr<TMenuBar> MenuBar;
};
