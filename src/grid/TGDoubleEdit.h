// A number editor with a fixed number of decimals, which it shows and takes alike whatever it was asked
// for. It hands over the number that it shows, or the one that it was given while the user has left it.
#pragma once

#include "grid/TGNumberEdit.h"

class TGDoubleEdit : public TGNumberEdit<double> {
public:
    TGDoubleEdit(TWindow* parent, int id, double value, const TRect& place, int textLength, int precision,
                 double minimum, double maximum)
        : TGNumberEdit(parent, id, value, place, textLength, minimum, maximum),
          Precision(FixedPointDecimals(precision)) {}
    TGDoubleEdit(TDialog& dialog, int id, int textLength, int precision, double minimum, double maximum)
        : TGNumberEdit(dialog, id, textLength, minimum, maximum), Precision(FixedPointDecimals(precision)) {}

    std::string FormatNumber(double value) const override { return FixedPoint(value, Precision); }
    int Decimals() const override { return Precision; }
    TValue TransferOut() override;
    void EvKillFocus(TWindow* gaining) override;

    const int Precision;

protected:
    virtual void Reformat();
};
