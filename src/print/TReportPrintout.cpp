/*
 * Holds the font, label and drawing helpers that both printouts share, and turns their downward y
 * into the upward one of the drawing context.
 */
#include "print/TReportPrintout.h"

#include "resources/Resources.h"

TFont TReportPrintout::PrintFont(int points) {
    return TFont::OfPoints(AppData().PrintFont, points, FontWeight::Normal, HiEnglishPerInch);
}

std::string TReportPrintout::NonReimbursableLabel(bool withMark) {
    return LoadString(Str::NonReimbursableExpenses) + (withMark ? "  (" + AppData().ReimburseChar + ")" : "");
}

// A y of 250 is drawn at -250.
void TReportPrintout::TextAt(TPoint topLeft, std::string_view text) {
    if (!text.empty())
        DC->TextOut({topLeft.X, -topLeft.Y}, text);
}

void TReportPrintout::Rule(TPoint from, TPoint to) {
    DC->Line({from.X, -from.Y}, {to.X, -to.Y});
}
