// The numbers of commands, strings, dialogs, controls and images.
// A command's id is also that of its hint string, its tool bar image and its help topic.
#pragma once

#include "platform/window/Commands.h"

namespace Cmd {
// Both ends count, so there are 12342 - 12328 + 1 = 15 numbers for users. The help topic on users
// lists only the first of them.
constexpr int FirstUser = 12328;
constexpr int LastUser = 12342;

// The seven commands from here to DailyInfo are those that kestoWindow binds in its constructor.
constexpr int AddItem = 24201;
constexpr int DuplicateItem = 24202;
constexpr int DeleteItem = 24203;
constexpr int PrintSummary = 24204;
// Edits the copy of the user information that the open report holds; UserInfo below is a separate
// command. Both lead to the same help topic.
constexpr int ReportUserInfo = 24205;
constexpr int MiscInfo = 24206;
constexpr int DailyInfo = 24207;

// The file commands have gaps, such as 24333 and 24338, so never count up from one to reach
// another.
constexpr int FileNew = 24331;
constexpr int FileOpen = 24332;
constexpr int FileSaveAs = 24334;
constexpr int FilePrint = 24337;
constexpr int FileClose = 24339;
constexpr int PrintBlank = 24340;
constexpr int PrintSetup = 24341;

constexpr int HelpIndex = 24371;
// These ids are also help contexts, next to dialog ids such as Dlg::Calendar. The two kinds must
// therefore never share a number.
constexpr int HelpKeyboard = 24372;
constexpr int HelpCommands = 24373;
constexpr int HelpUsing = 24375;
constexpr int HelpAbout = 24376;
constexpr int HelpSearch = 24377;
constexpr int HelpIntroduction = 24378;

constexpr int Categories = 24381;
constexpr int Vendor = 24382;
constexpr int ChargeTo = 24383;
constexpr int ReportHeaders = 24384;
// The five sort commands run without a gap, from 24386 to 24390.
constexpr int SortByDate = 24386;
constexpr int SortByCategory = 24387;
constexpr int SortByVendor = 24388;
constexpr int SortByChargeTo = 24389;
constexpr int SortByAmount = 24390;
constexpr int UserInfo = 24391;
constexpr int AddUser = 24392;
constexpr int Reconcile = 24393;
} // namespace Cmd

// A menu and its accelerators share a number.
namespace Menu {
// Each number lies below the commands of its own block: 24200 before 24201 to 24207, and 24300
// before 24331 to 24393.
constexpr int Report = 24200;
constexpr int Main = 24300;
} // namespace Menu

namespace Img {
// Since a command's number is also that of its tool bar image, an image of another use must keep
// clear of the command numbers.
constexpr int CrossedBoxes = 100;
constexpr int TickedBoxes = 101;
constexpr int FlatBoxes = 102;
constexpr int ComboArrow = 103;
constexpr int ResizeCursor = 500;
constexpr int ProgramIcon = 1001;
constexpr int ReportIcon = 1002;
constexpr int HelpCursor = 24000;
} // namespace Img

// Each language's texts lie at the offsets of LanguageText from its base.
namespace LanguageBase {
// The bases are 100 apart, so an offset must stay below 100 or it would run into the next
// language.
constexpr int English = 20000;
constexpr int Dutch = 20100;
constexpr int French = 20200;
constexpr int German = 20300;
constexpr int Italian = 20400;
constexpr int Portuguese = 20500;
constexpr int Spanish = 20600;
} // namespace LanguageBase

namespace LanguageText {
// Twelve months follow from here, so the short names start at 13. March in German is 20300 + 1 + 2
// = 20303.
constexpr int January = 1;
constexpr int JanuaryAbbrev = 13;
// Seven days follow, with Monday first, and their short names from 32 to 38.
constexpr int Monday = 25;
constexpr int MondayAbbrev = 32;
constexpr int LongDate = 39;
constexpr int ShortDate = 40;
constexpr int FirstDaySuffix = 41;
// Up to RangeTitle at 98 there is room for 26 texts.
constexpr int EntryTexts = 72;
constexpr int RangeTitle = 98;
// The last offset that fits: in French it gives 20299, and 20300 is already the German base.
constexpr int RangeMessage = 99;
} // namespace LanguageText

namespace Dlg {
// The controls of a dialog are numbered from one above its own id, as 6101 follows 6100. Numbers
// from 6301 belong to the report window, which has no entry here.
constexpr int UserInfo = 6100;
constexpr int MiscInfo = 6200;
constexpr int CatSelect = 6500;
constexpr int CatMaint = 6600;
constexpr int SupSelect = 6700;
constexpr int SupMaint = 6800;
constexpr int Calendar = 6900;
constexpr int Reconcile = 7000;
constexpr int DailyInfo = 7100;
constexpr int RptHeader = 7200;
constexpr int About = 7300;
} // namespace Dlg

namespace Ctl {
namespace User {
// kestoUInfoDlg counts up from Name while it goes through UserTexts, so a name added or moved here
// must be added or moved there too. Itemize is bound apart from them and comes last.
enum { Name = 6101, Company, Address1, Address2, City, State, Zip, Dept, Itemize };
}
namespace Misc {
enum { CashAdvance = 6201, DaysAway, PercentPersonal, Reason };
}
namespace Report {
// The first run belongs to the grid and the entry fields, up to NaturePurpose at 6309.
enum { Grid = 6301, Day, Category, Vendor, ChargeTo, Amount, Description, TimePlace, NaturePurpose };
// The panel has six fields, so its values take 6323 to 6328 and its labels 6329 to 6334. A seventh
// field would give its value the number of the first label, unless FirstLabel is raised.
enum { BsnsPercent = 6320, Reimbursable, FirstValue = 6323, FirstLabel = 6329 };
} // namespace Report
namespace CatList {
enum { List = 6501, Add, Modify, Delete };
}
namespace Cat {
enum { Description = 6601, Line1, Line2, MinToItemize, Itemize, SubKey, SubConstant, Master, SingleLine };
}
namespace SupList {
enum { List = 6701, Add, Modify, Delete };
}
namespace Sup {
enum { Key = 6801, Name, Address1, Address2, City, State, Zip, Phone };
}
namespace Calendar {
enum { PreviousYear = 6901, PreviousMonth, Date, NextMonth, NextYear };
}
namespace Reconcile {
// 7002 is left out, so Payment does not follow Grid directly.
enum { Grid = 7001, Payment = 7003, Unspread, XRAmount, Applied, ApplyNow, Remaining };
}
namespace Daily {
// Grid is the last number here, 7103, though the template lists it first.
enum { Where = 7101, Who, Grid };
}
namespace Header {
// The order is not that of the dialog: the second field on the screen has the last number, 7212,
// and Reset sits among the fields at 7203. Use the names, and never walk through these by
// counting.
enum { T1L1 = 7201, S3L0, Reset, S2L0, S1C3L2, S1C3L1, S1C2L2, S1C2L1, S1C1L2, S1C1L1, S1L0, T1L2 };
}
namespace About {
enum { Version = 7301, Notice, Spare };
}
} // namespace Ctl

namespace Str {
// Messages
constexpr int CannotCreateReport = 31313;
// The strings share one range of numbers, and the hint strings of commands belong to it as well. A
// new text therefore needs a number that is used neither here nor in Cmd.
constexpr int HeaderWriteFailed = 31314;
constexpr int UInfoWriteFailed = 31315;
constexpr int ReportExists = 31316;
constexpr int NoDefaultUser = 31317;
constexpr int CannotCloseReports = 31318;
constexpr int UserAlreadyDefined = 31319;
constexpr int CannotCreateUser = 31320;
constexpr int KeyRequired = 31321;
constexpr int DescriptionRequired = 31322;
constexpr int DuplicateKey = 31323;
constexpr int NameRequired = 31324;
constexpr int LastSupportRecord = 31325;
constexpr int StdHeaderWriteFailed = 31326;
constexpr int CannotAddItem = 31328;
constexpr int LastItem = 31329;
constexpr int ConfirmDeleteItem = 31330;
constexpr int AlreadyRunning = 31331;
constexpr int NotLandscape = 31332;
constexpr int SubKeyNotFound = 31333;
constexpr int ConfirmCancelReconcile = 31334;
constexpr int ConfirmCloseReports = 31335;
constexpr int LandscapeFailed = 31336;
constexpr int SaveAsItself = 31337;
constexpr int InvalidDate = 31338;
// The jump from 31338 is due to the disk errors below, which take 31339 to 31353.
constexpr int InvalidSortCode = 31354;
constexpr int NoFilesFound = 31355;
constexpr int AppliedToReports = 31356;
constexpr int ConfirmDelete = 31357;
constexpr int CannotDeleteMaster = 31358;
constexpr int UserFileMissing = 31359;
constexpr int ConfirmCreateDirectory = 31360;
constexpr int TooManyItems = 31361;
constexpr int SaveAsOverOpenReport = 31362;
constexpr int InvalidNumber = 31364;
constexpr int TooManyDecimals = 31365;
constexpr int NotWholeNumber = 31366;
// These three are out of sequence, so look for the highest number and not the last line before
// adding one.
constexpr int NumberTooLong = 31375;
constexpr int SignNotInFront = 31376;
constexpr int SecondPoint = 31377;
constexpr int CutItemShown = 31367;
constexpr int CutItemLeftOut = 31368;

// Disk errors
constexpr int ReadingCategory = 31339;
constexpr int WritingCategory = 31340;
constexpr int OpeningCategoryFile = 31341;
constexpr int WritingSupport = 31342;
constexpr int OpeningSupportFile = 31343;
constexpr int ErrorOnRead = 31344;
constexpr int ErrorOnWrite = 31345;
constexpr int ReadingHeader = 31346;
constexpr int WritingItem = 31347;
constexpr int OpeningReport = 31348;
constexpr int InvalidReportHeader = 31349;
constexpr int WritingHeader = 31350;
constexpr int ReadingUInfo = 31351;
constexpr int WritingUInfo = 31352;
constexpr int DiskError = 31353;
// Lies between two messages above, 31362 and 31364, and not next to the other disk errors.
constexpr int WritingProfile = 31363;

// What became of a change to an open report that its file did not take
constexpr int ReportFileMoved = 31390;
// Follows the reason for the failure in the message; OpenReportAgain is added only when the
// failure is marked as Moved.
constexpr int ChangeNotStored = 31391;
constexpr int OpenReportAgain = 31392;
// Takes two amounts, the grid's first and then the stored one.
constexpr int AmountDueNotStored = 31393;
// Takes four values: the window's title, the path, the stored amount and the grid's amount.
constexpr int ConfirmCloseWithoutAmountDue = 31394;

// The ten master categories
constexpr int FirstMasterCategory = 31504;

// Labels of the printouts and dialogs
constexpr int ExpenseReport = 31600;
// Some names here also occur in Cmd, Dlg or Ctl with other numbers, so keep the Str prefix:
// Str::CashAdvance is 31628, but Ctl::Misc::CashAdvance is 6201.
constexpr int Name = 31601;
constexpr int Department = 31602;
constexpr int PeriodEnding = 31603;
constexpr int Day = 31604;
constexpr int CityAndState = 31605;
constexpr int WhoVisited = 31606;
constexpr int Daily = 31607;
constexpr int Total = 31608;
constexpr int WeeklyCategoryTotal = 31609;
constexpr int ItemizedEntertainment = 31610;
constexpr int PersonsEntertained = 31611;
constexpr int CompanyTitle = 31612;
constexpr int TimeAndPlace = 31613;
constexpr int NatureAndPurpose = 31614;
constexpr int OfEntertainment = 31615;
constexpr int Amount = 31616;
constexpr int PercentAllocated = 31617;
constexpr int ToBusiness = 31618;
constexpr int ItemizedAutomobile = 31619;
constexpr int DescriptionOfItems = 31620;
constexpr int ItemizedMiscellaneous = 31621;
constexpr int Notice = 31622;
constexpr int DaysTraveling = 31623;
constexpr int PercentPersonal = 31624;
constexpr int TotalExpenses = 31625;
constexpr int NonReimbursableExpenses = 31626;
constexpr int ReimbursableExpenses = 31627;
constexpr int CashAdvance = 31628;
constexpr int AdvanceRemaining = 31629;
constexpr int DueEmployee = 31630;
constexpr int PurposeOfTravel = 31631;
constexpr int MethodOfReimbursement = 31632;
constexpr int DeductOrMail = 31633;
constexpr int EmployeeSignature = 31634;
constexpr int ApprovedBy = 31635;
constexpr int Address = 31636;
constexpr int ExpenseReportSummary = 31637;
constexpr int NameColon = 31638;
constexpr int DeptColon = 31639;
constexpr int DateColon = 31640;
constexpr int Category = 31642;
constexpr int Vendor = 31643;
constexpr int ChargeTo = 31644;
constexpr int Percent = 31645;
constexpr int Key = 31646;
constexpr int Unknown = 31647;
constexpr int SubCategory = 31648;
constexpr int Constant = 31649;
constexpr int MasterCategory = 31650;
constexpr int ChooseEndingDate = 31651;
constexpr int EnterUserDirectory = 31652;
constexpr int Version = 31653;
constexpr int Date = 31654;
constexpr int SummaryFooter = 31655;
// Stands far outside the run of labels above, which ends at 31655.
constexpr int FileFilter = 32554;

// Keys and sections of the profile files
constexpr int KeyName = 31712;
// The keys from KeyName to KeyDept keep the order of the fields in Ctl::User.
constexpr int KeyCompany = 31713;
constexpr int KeyAddress1 = 31714;
constexpr int KeyAddress2 = 31715;
constexpr int KeyCity = 31716;
constexpr int KeyState = 31717;
constexpr int KeyZip = 31718;
constexpr int KeyDept = 31719;
constexpr int KeySummarize = 31720;
constexpr int KeyPrintFont = 31721;
constexpr int KeyPrintSizeSmall = 31722;
constexpr int KeyPrintSizeBig = 31723;
constexpr int KeyScreenFont = 31724;
constexpr int KeyScreenSize = 31725;
constexpr int KeyMaxUsers = 31726;
constexpr int KeyReimburseChar = 31727;
constexpr int KeySubCatPrecision = 31728;
constexpr int KeyEnable3d = 31729;
constexpr int KeySortItemsBy = 31730;
constexpr int KeyMaximizeFirst = 31731;
constexpr int SectionReportHeader = 31732;
// The eleven keys from here to KeyS3L0 follow the order of the fields on the screen, unlike
// Ctl::Header. The same name thus has a different offset in each: T1L2 is second here and last
// there. Match the two by name.
constexpr int KeyT1L1 = 31733;
constexpr int KeyT1L2 = 31734;
constexpr int KeyS1L0 = 31735;
constexpr int KeyS1C1L1 = 31736;
constexpr int KeyS1C1L2 = 31737;
constexpr int KeyS1C2L1 = 31738;
constexpr int KeyS1C2L2 = 31739;
constexpr int KeyS1C3L1 = 31740;
constexpr int KeyS1C3L2 = 31741;
constexpr int KeyS2L0 = 31742;
constexpr int KeyS3L0 = 31743;
constexpr int KeyICurrency = 31744;
constexpr int KeyICurrDigits = 31745;
constexpr int KeyINegCurr = 31746;
constexpr int KeySCurrency = 31747;
constexpr int KeyIDigits = 31748;
} // namespace Str
