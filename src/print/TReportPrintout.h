// What the form and the summary share. Both are laid out in thousandths of an inch, with y running down
// from the top of the printable area.
#pragma once

#include "platform/printing/TPrinter.h"
#include "report/kestoWindow.h"

class TReportPrintout : public TPrintout {
protected:
    static constexpr int ReasonLines = 4;
    // How far a text keeps from a line beside it, heavy or thin
    static constexpr int ClearOfLines = 15;

    TReportPrintout(TPrinter& printer, std::string title) : TPrintout(std::move(title)), Printer(printer) {}

    static TFont PrintFont(int points);
    static std::string NonReimbursableLabel(bool withMark);

    void TextAt(TPoint topLeft, std::string_view text);
    void Rule(TPoint from, TPoint to);

    TPrinter& Printer;
};
