// Each fixture fails its test when a message box or a dialog came that the test did not look at.
#pragma once

#include "grid/GridKit.h"
#include "platform/frames/TDecoratedMDIFrame.h"
#include "platform/system/Host.h"
#include "resources/Resources.h"
#include "support/TProgram.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

template <class Script> class ScriptedTest : public testing::Test, public Script {
protected:
    ~ScriptedTest() override {
        EXPECT_THAT(this->Messages(), IsEmpty());
        EXPECT_THAT(this->Mishaps(), IsEmpty());
        HostTraits() = {};
    }

    THome Home;
};

// The whole program, for a user who is already known to it.
class ProgramTest : public ScriptedTest<TProgram> {
protected:
    ProgramTest() { Home.AddUser(); }
    ~ProgramTest() override { Stop(); }

    // Gives the report's path.
    std::string StartWith(const std::vector<TXRItem>& items, const XRHeader& header = Header()) {
        const std::string path = Home.AddReport(items, header);
        Start();
        Open(path);
        return path;
    }
};

// A main window with the program's menu and keys, and nothing that knows of expenses.
class FrameTest : public ScriptedTest<TDialogScript>, public TApplication {
protected:
    FrameTest() : TApplication(ModuleName, ProgramModule) { InitGridKit(); }
    ~FrameTest() override { SetMainWindow(nullptr); }

    void InitMainWindow() override {
        auto frame = std::make_unique<TDecoratedMDIFrame>(Name, Client);
        frame->MoveWindow(TRect::At(50, 50, 600, 400));
        frame->SetMenuDescr({LoadMenu(Menu::Main), {1, 1, 1, 0, 1, 1}});
        frame->SetAccelerators(Menu::Main);
        Furnish(*frame);
        SetMainWindow(std::move(frame));
    }
    virtual void Furnish(TDecoratedMDIFrame&) {}

    TMDIClient Client;
};

// One of the windows that make up a grid, by its class name without the prefix: "Client", "Title"...
inline TWindow& GridPart(TWindow& grid, const std::string& name) {
    return **std::ranges::find(grid.GetChildren(), "TGrid::" + name + "16", &TWindow::GetClassName);
}

template <class Record, class Field> auto Each(const std::vector<Record>& records, Field Record::*field) {
    std::vector<Field> values;
    for (const Record& record : records)
        values.push_back(record.*field);
    return values;
}
