/*
 * Binds the fields of a category to the dialog's controls, for a master or for a subcategory. The
 * constructor fills in both kinds' bindings and then enables the controls that fit the kind. CmOk
 * holds the dialog open until the required texts are there.
 */
#include "report/CatMaint.h"

#include "records/Numbers.h"
#include "records/TAppData.h"
#include "report/Limits.h"

CatMaint::CatMaint(TWindow* parent, CATMAINTTRANSFER& transfer, bool isSubcategory)
    : TXRDialog(parent, Dlg::CatMaint, Cmd::Categories), IsSubcategory(isSubcategory),
      MinToItemize(*this, Ctl::Cat::MinToItemize, AmountLength, CentDecimals, 0, LargestAmount),
      ItemizeList(*this, Ctl::Cat::Itemize),
      SubConstant(*this, Ctl::Cat::SubConstant, RateLength, AppData().SubCatPrecision, 0, LargestRate),
      MasterList(*this, Ctl::Cat::Master), SingleLineSummary(*this, Ctl::Cat::SingleLine) {
    Title = std::string(isSubcategory ? "SubCategory" : "Category") + " Maintenance";
    ShowZerosAsNumbers();
    BindText(Ctl::Cat::Description, transfer.Description, Width::Line);
    BindText(Ctl::Cat::Line1, transfer.ReportLine1, Width::ShortLine);
    BindText(Ctl::Cat::Line2, transfer.ReportLine2, Width::ShortLine);
    // The caller reads the edited values from the transfer once the dialog has ended, so the
    // transfer must outlive it.
    Bind(MinToItemize, transfer.MinToItemize);
    Bind(ItemizeList, transfer.ItemizeList);
    BindText(Ctl::Cat::SubKey, transfer.SubKey, Width::Key);
    Bind(SubConstant, transfer.SubConstant);
    Bind(MasterList, transfer.MasterList);
    Bind(SingleLineSummary, transfer.SingleLineSummary);

    for (const int id : {Ctl::Cat::Line1, Ctl::Cat::Line2})
        ChildWithId(id)->Enable(!isSubcategory);
    for (const int id : {Ctl::Cat::SubKey, Ctl::Cat::SubConstant, Ctl::Cat::Master, Ctl::Cat::SingleLine})
        ChildWithId(id)->Enable(isSubcategory);
}

// The checks stop at the first missing text. A master is not asked for a key, since its key
// control is disabled and could not be filled in.
void CatMaint::CmOk() {
    if (RequireText(Ctl::Cat::Description, Str::DescriptionRequired) &&
        (!IsSubcategory || RequireText(Ctl::Cat::SubKey, Str::KeyRequired)))
        TXRDialog::CmOk();
}
