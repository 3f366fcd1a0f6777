// What every part of the program shares: the settings, the user table and the three master lists.
// It is a plain base of the application object, so that nothing below app/ needs to know that object.
#pragma once

#include "platform/drawing/Tools.h"
#include "records/ReportHeaders.h"
#include "records/TUserEntry.h"
#include "records/TXRCategory.h"
#include "records/TXRSupport.h"

class kestoWindow;

enum class SortCode { Default, Date, Category, Vendor, ChargeTo, Amount };

// The orders from Date on, as the menu's commands and the grid's first columns have them
constexpr SortCode SortCodeAt(int position) {
    return static_cast<SortCode>(static_cast<int>(SortCode::Date) + position);
}

class TAppData {
public:
    TAppData();
    TAppData(const TAppData&) = delete;
    virtual ~TAppData();

    // The printouts read the report window, so it cannot start one by itself.
    virtual void PrintSummary(kestoWindow& report) = 0;

    std::string ProgramDir;
    // The executable's own file name
    std::string ExeName;
    std::string IniPath;

    std::string PrintFont;
    int PrintSizeSmall = 0;
    int PrintSizeBig = 0;
    std::string ScreenFont;
    int ScreenSize = 0;
    TReportHeaders ReportHeaders;
    std::string ReimburseChar;
    int SubCatPrecision = 0;
    bool Enable3d = false;
    SortCode SortItemsBy = SortCode::Date;
    bool MaximizeFirst = false;
    int MaxUsers = 0;

    std::string VersionText;
    std::string NoticeText;
    TFont ScreenFontObject;
    TTextMetrics ScreenMetrics;
    bool HelpUsed = false;

    // MaxUsers entries. The used ones come first, the current user before all.
    std::vector<TUserEntry> UserTable;
    TCategoryList CategoryList;
    TSupportList VendorList;
    TSupportList ChargeToList;
};

TAppData& AppData();
