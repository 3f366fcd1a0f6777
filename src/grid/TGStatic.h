// The grid kit's static text: the painter of a column that is never edited.
#pragma once

#include "grid/TGColors.h"
#include "grid/TGControl.h"
#include "platform/controls/TStatic.h"

class TGStatic : public TGControl<TStatic, ControlType::Static>, public TGColors {
public:
    TGStatic(TWindow* parent, int id, const std::string& title, const TRect& place)
        : TGControl(parent, id, title, place), TGColors(Kind::Flat) {}
    TGStatic(TDialog& dialog, int id) : TGControl(dialog, id), TGColors(Kind::Flat) {}

    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
};
