// A modal dialog built from a template. A control object made with the dialog and an id stands for
// that control of the template; the rest of the template gets plain controls.
//
// Bind ties a control to a field of the caller's transfer record: the control shows the field when the
// dialog opens, and the field takes the control's contents on OK.
#pragma once

#include "platform/controls/TControl.h"
#include "platform/window/TModule.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int templateId);
    ~TDialog() override;

    // Cmd::Ok, Cmd::Cancel or whatever else Destroy was given.
    int Execute();

    bool IsTopLevel() const override { return true; }
    void Destroy(int result = Cmd::Cancel) override;
    // Ends with Cmd::Ok after the controls have agreed and have been transferred.
    void CloseWindow() override;
    void EvClose() override { SendCommand(Cmd::Cancel); }
    bool PreProcessMsg(const TKeyEvent& key) override;
    std::optional<TControlColors> EvCtlColor(TWindow& child, TControlType type) override;
    TControlType GetControlType() const override { return TControlType::Dialog; }

    const TControlTemplate& ControlTemplate(int id) const;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
    void SetupWindow() override;
    void RefreshColors() override;

    virtual void CmOk() { CloseWindow(); }
    virtual void CmCancel() { Destroy(Cmd::Cancel); }
    void CenterOnParent();

    template <class Field> void Bind(TControl& control, Field& field) {
        Bindings.push_back({[&control, &field] { control.TransferIn(field); },
                            [&control, &field] { field = std::get<Field>(control.TransferOut()); }});
    }

private:
    struct Binding {
        std::function<void()> In, Out;
    };

    void AddPlainControls();
    void PressDefaultButton();
    bool FollowMnemonic(TKey key);

    const TDialogTemplate& Template;
    std::vector<std::unique_ptr<TControl>> PlainControls;
    std::vector<Binding> Bindings;
    std::optional<int> Result;
};
