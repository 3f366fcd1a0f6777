// The grid of a report's expense items, one row for each. It holds them all in memory and writes an
// item back to the file as soon as one of its cells has changed.
//
// The items shown are those that the file holds: a change that the file does not take goes back, and the
// file's amount due counts only the items that it holds. Whatever reads, reorders or refreshes the items
// first stores the pending edit, and stops if that is refused.
#pragma once

#include "grid/TGCheckBox.h"
#include "grid/TGComboBox.h"
#include "grid/TGDoubleEdit.h"
#include "records/Numbers.h"
#include "records/TAppData.h"
#include "records/TReportFile.h"
#include "report/TTotals.h"
#include "report/TXRGridBase.h"

class XRGrid : public TXRGridBase {
public:
    static constexpr int MaxItems = 32000;
    enum class Redraw { No, Yes };

    // Nothing when the file is refused; the user has been told why.
    static std::optional<TItems> LoadItems(TReportFile& file);
    XRGrid(kestoWindow& reportWindow, std::string path, TItems items);

    const TItems& GetItems() const { return Items; }
    // Commits the pending edit, and says whether it is stored; one that the file refused has gone back.
    bool StorePendingEdit();
    bool AddItem();
    bool DuplicateItem();
    bool DeleteRow(int row) override;
    int RowOfItem(std::int64_t filePos) const;
    void SortByColumn(SortCode code);
    void SortItems(TItems& items, Redraw redraw, SortCode code);
    TItems SortedItems();
    void ShowTotals();
    // Shows the totals, and stores the amount due that they make where the file lacks it, or says why not.
    void UpdateTotals();
    // What the items make due under the header's cash advance
    double AmountDue() const;
    // Writes the items' amount due where the file lacks it. False when it still lacks it.
    bool StoreAmountDue();

    // After the application's lists have changed
    void RefreshCategories();
    void RefreshVendors();
    void RefreshChargeTos();

    // The record on which the item is booked, and its master; null when there is none.
    static TXRCategory* FindCategory(const TXRItem& item);
    static const TXRCategory* FindMainCategory(const TXRItem& item);
    // The amount, or for a subcategory its rate times the quantity, rounded.
    static double ItemTotal(const TXRItem& item, int decimals = CentDecimals);

    enum class WithKey { No, Yes };
    enum class WithQuantity { No, Yes };
    // A printed text, and the figures that end it, which a printout never cuts
    struct TPrintText {
        std::string Text;
        std::string Figures;
    };
    static std::string CategoryDisplay(const TXRCategory& category, WithKey withKey);
    static TPrintText CategorySummaryText(const TXRCategory& category);
    static std::string DescriptionText(const TXRItem& item);
    static std::string ExtractKey(std::string_view text);
    std::string CategoryCellText(const TXRItem& item, WithQuantity withQuantity, WithKey withKey);
    TPrintText PrintDescription(const TXRItem& item, WithQuantity withQuantity);
    std::string DayText(int day) const { return DayCombo.GetString(day); }

    CellState GetCellState(int row, int id) override;

    const std::string FileName;

protected:
    void SetupWindow() override;
    TValue GetCellData(int row, int id) override;
    void SetCellData(int row, int id, const TValue& value) override;
    void CellChanged(int row, int id, const TValue& value) override;
    bool InsertRow(int) override { return AddItem(); }
    bool KeyInsert(const TKeyEvent& key) override;
    bool KeyDelete(const TKeyEvent& key) override;
    bool CanGrowTo(int& row) override { return HasItem(row); }
    bool OnTitleClick(const TMouseEvent& event, int id) override;

private:
    struct Measures;
    // What became of a change of the items, and what the user is to hear of it once the grid shows it
    struct TStoring {
        bool Stored = true;
        std::string Message;
    };

    XRGrid(kestoWindow& reportWindow, std::string path, TItems items, const Measures& measures);

    bool HasItem(int row) const { return row >= 0 && row < std::ssize(Items); }
    TXRItem InitNewItem() const;
    TXRItem CopyCurrentItem() const;
    bool InsertItem(TXRItem item);
    bool MayDelete() const;
    void ItemsChanged();

    TStoring StoreItem(TXRItem& item, const std::optional<TXRItem>& previous, double dueBefore);
    void ShowStoredValue(int row, int id);
    static void Tell(const TStoring& storing);

    void LoadCategories();
    void LoadVendors() { LoadSupport(VendorCombo, AppData().VendorList); }
    void LoadChargeTos() { LoadSupport(ChargeToCombo, AppData().ChargeToList); }
    static void LoadSupport(TGComboBox& combo, const TSupportList& list);
    static void AddComboString(TGComboBox& combo, const std::string& text);
    static std::string SupportText(TGComboBox& combo, const TSupportList& list, const std::string& key);
    static void StoreSupportKey(std::string& key, const TGComboBox& combo, const TSupportList& list);
    void StoreCategory(TXRItem& item) const;

    kestoWindow& ReportWindow;
    TItems Items;
    // While a cell's value is stored: the item as the file holds it, and the amount due before
    std::optional<TXRItem> Unedited;
    double DueBeforeEdit = 0;
    bool EditRefused = false;
    TGComboBox DayCombo;
    TGComboBox CategoryCombo;
    TGComboBox VendorCombo;
    TGComboBox ChargeToCombo;
    TGDoubleEdit AmountEdit;
    TGEdit DescriptionEdit;
    TGEdit TimePlaceEdit;
    TGEdit NaturePurposeEdit;
    TGShortEdit BsnsEdit;
    TGCheckBox ReimbursableCheck;
};
