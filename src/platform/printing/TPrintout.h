// A document as the printer sees it. TPrinter::Print calls, in this order: GetDialogInfo and OffersCopies,
// then after the print dialog SetPrintParams and BeginPrinting, and then HasPage and PrintPage for each page.
#pragma once

#include "platform/drawing/TDC.h"

#include <string>

struct TPageRange {
    int First = 0, Last = 0;
};

constexpr TPageRange AllPages{1, 32767};

class TPrintout {
public:
    explicit TPrintout(std::string title) : Title(std::move(title)) {}
    virtual ~TPrintout() = default;

    // The pages that the dialog lets the user choose from; none for an empty range.
    virtual TPageRange GetDialogInfo() { return AllPages; }
    // Whether the dialog lets the user choose how many copies to print
    virtual bool OffersCopies() const { return true; }
    // The context is in TMapMode::HiEnglish, and so is the size of the printable area.
    virtual void SetPrintParams(TDC& dc, TSize pageSize) {
        DC = &dc;
        PageSize = pageSize;
    }
    virtual void BeginPrinting() = 0;
    virtual bool HasPage(int page) = 0;
    virtual void PrintPage(int page) = 0;

    const std::string Title;

protected:
    TDC* DC = nullptr;
    TSize PageSize;
};
