// Edits one category. The fields that its kind does not have are disabled and pass through unchanged.
#pragma once

#include "grid/TGDoubleEdit.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TComboBox.h"
#include "records/TXRCategory.h"
#include "report/TXRDialog.h"

struct CATMAINTTRANSFER {
    std::string Description;
    std::string ReportLine1;
    std::string ReportLine2;
    double MinToItemize = 0;
    TComboBoxData ItemizeList;
    std::string SubKey;
    double SubConstant = 0;
    TComboBoxData MasterList;
    TCheckState SingleLineSummary = TCheckState::Unchecked;
};

class CatMaint : public TXRDialog {
public:
    CatMaint(TWindow* parent, CATMAINTTRANSFER& transfer, bool isSubcategory);

protected:
    void CmOk() override;

private:
    const bool IsSubcategory;
    TGDoubleEdit MinToItemize;
    TComboBox ItemizeList;
    TGDoubleEdit SubConstant;
    TComboBox MasterList;
    TCheckBox SingleLineSummary;
};
