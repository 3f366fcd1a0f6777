// Picks a date from a drawn month whose weeks begin on Sunday. A click picks the day, and the buttons
// turn months and years.
#pragma once

#include "intldate/IntlDate.h"
#include "report/TXRDialog.h"

class CalandarInput : public TXRDialog {
public:
    // The date changes only on OK.
    CalandarInput(TWindow* parent, TJulianDate& date, const std::optional<std::string>& caption);

    // The cells count from 0, week by week.
    TRect CellRect(int cell) const;

    void Paint(TDC& dc, const TRect& dirty) override;
    void EvLButtonDown(const TMouseEvent& event) override;

protected:
    void SetupWindow() override;
    void CmOk() override;

private:
    void CmTurn(int button);
    void Move(IntlDate::Unit unit, int count);
    int CellOfDay(int day) const;
    void PaintFrame(TDC& dc) const;
    void PaintCell(TDC& dc, int cell) const;

    TJulianDate& Result;
    IntlDate Shown;
    TPoint FirstCell;
    TSize CellSize;
    TRect Frame;
};
