// The frame of one report. While it is active, the Expense Report menu and its keys are there.
#pragma once

#include "platform/frames/TMDIChild.h"
#include "report/kestoWindow.h"

class kestoMDIChild : public TMDIChild {
public:
    kestoMDIChild(TMDIClient& parent, std::unique_ptr<kestoWindow> report);

    std::string GetClassName() const override { return "XRChild"; }

    const std::unique_ptr<kestoWindow> Report;
};
