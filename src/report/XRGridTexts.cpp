// An item's category, its total and its texts, and the lists of the three columns that choose a record.
//
// Entry i of such a list is record i of the application's list. After them come the "n/a" entries of
// keys that have no record.
#include "report/XRGrid.h"

namespace {

// ExtractKey reads the key back out of these brackets, so the two must change together.
std::string KeyedText(const std::string& key, const std::string& name) {
    return "[" + key + "] " + name;
}

std::string UnknownKeyText(const std::string& key) {
    return KeyedText(key, "n/a");
}

std::string RateText(const TXRCategory& category) {
    return " @ " + FmtWholeOrReal(category.SubConstant, AppData().SubCatPrecision);
}

std::string QuantityText(double quantity) {
    return " * " + FmtWholeOrReal(quantity, CentDecimals);
}

// The selection follows its text, and does not count as the user's choice.
void Refill(TGComboBox& combo, const std::vector<std::string>& entries) {
    // The text has to be read before TransferIn replaces the entries.
    const std::string shown = combo.GetText();
    combo.TransferIn(TComboBoxData{entries});
    combo.SetText(shown);
    combo.SaveInitialValue();
}

} // namespace

// A subcategory is found by its subkey alone, ignoring case and the master code, so an item still
// finds it after it has moved to another master. A main category must match the whole key. The
// pointer leads into the application's list, not to a copy.
TXRCategory* XRGrid::FindCategory(const TXRItem& item) {
    const TCategoryKey& key = item.CategoryKey;
    for (TXRCategory& category : AppData().CategoryList)
        if (key.IsSub() ? EqualsIgnoreCase(category.CategoryKey.SubKey, key.SubKey)
                        : category.CategoryKey == key)
            return &category;
    return nullptr;
}

const TXRCategory* XRGrid::FindMainCategory(const TXRItem& item) {
    // A temporary item with nothing but the master code makes FindCategory look for the main
    // category.
    return FindCategory({.CategoryKey = {item.CategoryKey.MasterCode}});
}

double XRGrid::ItemTotal(const TXRItem& item, int decimals) {
    if (!item.CategoryKey.IsSub())
        return RoundTo(item.Amount, decimals);
    const TXRCategory* category = FindCategory(item);
    // Amount is a quantity here: a rate of 0.25 and a quantity of 30 give 7.50. Without a record
    // there is no rate, so the item adds 0 to the totals.
    return category ? RoundTo(category->SubConstant * item.Amount, decimals) : 0;
}

std::string XRGrid::CategoryDisplay(const TXRCategory& category, WithKey withKey) {
    // A main category is shown without a key even when one is asked for; only subcategories have
    // the bracketed key and the rate.
    if (!category.CategoryKey.IsSub())
        return category.Description;
    const std::string& name = category.Description;
    return (withKey == WithKey::Yes ? KeyedText(category.CategoryKey.SubKey, name) : name) +
           RateText(category);
}

XRGrid::TPrintText XRGrid::CategorySummaryText(const TXRCategory& category) {
    // The second part becomes Figures, so it stays whole when the name is shortened. A count of 3,
    // a rate of 2 and a quantity of 40 read " = 3 @ 2 * 40".
    return {category.Description,
            " = " + FmtInt(category.SumCount) + RateText(category) + QuantityText(category.SumQuantity)};
}

std::string XRGrid::CategoryCellText(const TXRItem& item, WithQuantity withQuantity, WithKey withKey) {
    const TXRCategory* category = FindCategory(item);
    if (!category) {
        std::string text = UnknownKeyText(item.CategoryKey.SubKey);
        // The added entry lies beyond the records, where StoreCategory recognises it by its index.
        AddComboString(CategoryCombo, text);
        return text;
    }
    const bool quantity = item.CategoryKey.IsSub() && withQuantity == WithQuantity::Yes;
    return CategoryDisplay(*category, withKey) + (quantity ? QuantityText(item.Amount) : "");
}

std::string XRGrid::DescriptionText(const TXRItem& item) {
    // The total only takes the place of the description on display; the stored text stays in the
    // item.
    return item.CategoryKey.IsSub() ? FmtReal(ItemTotal(item), CentDecimals) + " Totaled" : item.Description;
}

// A subcategory's name is followed by its rate, and its quantity where that is asked for.
XRGrid::TPrintText XRGrid::PrintDescription(const TXRItem& item, WithQuantity withQuantity) {
    // Figures stays empty here, so the whole description may be cut to fit.
    if (!item.CategoryKey.IsSub())
        return {item.Description};
    const TXRCategory* category = FindCategory(item);
    if (!category)
        return {CategoryCellText(item, withQuantity, WithKey::No)};
    return {category->Description,
            RateText(*category) + (withQuantity == WithQuantity::Yes ? QuantityText(item.Amount) : "")};
}

std::string XRGrid::SupportText(TGComboBox& combo, const TSupportList& list, const std::string& key) {
    if (const TXRSupport* support = FindSupport(list, key))
        return KeyedText(support->Key, support->Name);
    AddComboString(combo, UnknownKeyText(key));
    return UnknownKeyText(key);
}

std::string XRGrid::ExtractKey(std::string_view text) {
    // From "[AB] Taxi" the text after the bracket is "AB] Taxi", and cutting at the closing
    // bracket leaves "AB". Without an opening bracket the key is empty; without a closing one the
    // rest of the text is taken.
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos)
        return {};
    text.remove_prefix(open + 1);
    return std::string(text.substr(0, text.find(']')));
}

void XRGrid::StoreCategory(TXRItem& item) const {
    const TCategoryList& list = AppData().CategoryList;
    // With 12 records, indexes 0 to 11 are records and take over the full key. From 12 on they are
    // "n/a" entries, whose text holds only a subkey, so the master code stays. With no selection
    // the item is unchanged.
    if (const int index = CategoryCombo.GetSelIndex(); index >= list.Count())
        item.CategoryKey.SubKey = ExtractKey(CategoryCombo.GetText());
    else if (index >= 0)
        item.CategoryKey = list[index].CategoryKey;
}

void XRGrid::StoreSupportKey(std::string& key, const TGComboBox& combo, const TSupportList& list) {
    // As in StoreCategory, an index past the records means an "n/a" entry, and no selection keeps
    // the old key.
    if (const int index = combo.GetSelIndex(); index >= 0)
        key = index < list.Count() ? list[index].Key : ExtractKey(combo.GetText());
}

void XRGrid::AddComboString(TGComboBox& combo, const std::string& text) {
    // Cells are read again at each redraw, so without this check the same unknown key would be
    // added over and over.
    if (combo.FindString(text) < 0)
        combo.AddString(text);
}

void XRGrid::LoadCategories() {
    std::vector<std::string> entries;
    for (const TXRCategory& category : AppData().CategoryList)
        entries.push_back(CategoryDisplay(category, WithKey::Yes));
    // Refilling drops the "n/a" entries; each returns when a cell with such a key is next read.
    Refill(CategoryCombo, entries);
}

void XRGrid::LoadSupport(TGComboBox& combo, const TSupportList& list) {
    std::vector<std::string> entries;
    for (const TXRSupport& support : list)
        entries.push_back(KeyedText(support.Key, support.Name));
    // This entry comes right after the records and reads "[] n/a". Choosing it makes
    // StoreSupportKey store an empty key, which is how the user clears a vendor or charge-to.
    entries.push_back(UnknownKeyText({}));
    Refill(combo, entries);
}
