// The area of the main frame that holds the documents. It owns its children and answers the Window menu.
#pragma once

#include "platform/frames/TMDIChild.h"

class TMDIClient : public TWindow {
public:
    TMDIClient();
    ~TMDIClient() override;

    void AddChild(std::unique_ptr<TMDIChild> child, bool maximized);
    // In the order they were opened.
    std::vector<TMDIChild*> GetMDIChildren() const;
    TMDIChild* GetActiveMDIChild() const { return Active; }
    // Restores a minimized child too.
    void BringUp(TMDIChild& child);
    // Asks every child first, and closes none if one refuses.
    bool CloseChildren();

    void RestoreFocus() override;
    bool PreProcessMsg(const TKeyEvent& key) override;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;

private:
    friend TMDIChild;

    void Activate(TMDIChild* child);
    void RemoveChild(TMDIChild& child);
    void CmArrange(int command);
    void CeHaveChildren(TCommandEnabler& enabler) { enabler.Enabled = Active != nullptr; }
    void ArrangeIcons();

    std::vector<std::unique_ptr<TMDIChild>> MdiChildren;
    TMDIChild* Active = nullptr;
};
