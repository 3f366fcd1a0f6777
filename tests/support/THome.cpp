/*
 * Builds a directory of program files for a test and decodes what the program later stores there.
 * Item, Subcategory and Header make records in memory; AddCategories and AddReport encode them and
 * write through WriteFile, which creates missing directories. StoredHeader and StoredItems go the
 * other way, from a path to records. While a THome exists, KESTO_HOME names its directory.
 */
#include "support/THome.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::string_literals;

// A missing file and an empty one both give an empty string.
std::string ReadFile(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::string& path, const std::string& contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

XRHeader Header(double cashAdvance) {
    XRHeader header{{.CashAdvance = cashAdvance}};
    header.EndingYear = 1996;
    header.EndingMonth = 3;
    header.EndingDay = 10;
    return header;
}

// The key needs at least one character, since substr(1) throws on an empty one: "0" gives '0' and
// an empty rest.
TXRItem Item(int day, const std::string& categoryKey, double amount, const std::string& description) {
    return {.Day = std::int16_t(day),
            .CategoryKey = {categoryKey[0], categoryKey.substr(1)},
            .Description = description,
            .Amount = amount,
            .BsnsPercent = 100,
            .Reimbursable = 1};
}

TXRCategory Subcategory(const std::string& categoryKey, const std::string& description, double rate) {
    return {.CategoryKey = {categoryKey[0], categoryKey.substr(1)},
            .Description = description,
            .SubConstant = rate};
}

XRHeader StoredHeader(const std::string& path) {
    return Decode<XRHeader>(ReadFile(path).substr(XRHeader::Position));
}

std::vector<TXRItem> StoredItems(const std::string& path) {
    const std::string bytes = ReadFile(path);
    std::vector<TXRItem> items;
    // Stops at the last whole record, so a shorter remainder at the end of the file is ignored.
    for (std::size_t at = TXRItem::FirstSlot; at + TXRItem::RecLen <= bytes.size(); at += TXRItem::RecLen)
        if (const auto item = Decode<TXRItem>(std::string_view(bytes).substr(at)); !item.Deleted)
            items.push_back(item);
    return items;
}

THome::THome(const std::string& name) : Directory(Root.path().toStdString() + "/" + name) {
    fs::create_directories(Directory);
    // OuterHome has read the old value by now, because members are initialized before this body
    // runs.
    qputenv("KESTO_HOME", Directory.c_str());
}

THome::~THome() {
    qputenv("KESTO_HOME", OuterHome);
    // Root removes the directory after this body, so the process must not still be standing in it.
    fs::current_path(fs::temp_directory_path());
}

std::map<std::string, std::string> THome::Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Directory))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(Directory)] = ReadFile(entry.path());
    return files;
}

void THome::AddUser(const std::string& settings) const {
    Write("KESTO.ini", "[KESTO]\nUser1=" + Path("ann") + "\n" + settings);
    Write("ann/kesto.xru", "[KESTO]\nName=Ann Lee\nDept=Sales\n");
    Write("WIN.INI", "[windows]\ndevice=PDF,PDF,out.pdf\n");
}

void THome::AddCategories(const std::vector<TXRCategory>& categories) const {
    // The s suffix keeps the characters after the zero, ten in all; a plain literal would end at
    // it.
    std::string bytes = "KESTOe\0xrc"s;
    for (const TXRCategory& category : categories)
        bytes += Encode(category);
    Write("KESTO.xrc", bytes);
}

std::string THome::AddReport(const std::vector<TXRItem>& items, const XRHeader& header,
                             const XRUInfo& user) const {
    std::string bytes = "KESTOe\0xr\0"s + Encode(header) + Encode(user);
    for (const TXRItem& item : items)
        bytes += Encode(item);
    // The default header gives ann/19960310.xr; a second report with the same date overwrites the
    // first.
    const std::string name =
        Format("ann/%04d%02d%02d.xr", header.EndingYear, header.EndingMonth, header.EndingDay);
    Write(name, bytes);
    return Path(name);
}
