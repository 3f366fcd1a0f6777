#include "report/ReconcileExpenses.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

namespace Col = Ctl::Report;

constexpr const char* WholeNumber = "Value must be a whole number";
constexpr const char* NineCharacters = "Value must have no more than 9 characters";
constexpr const char* SignInFront = "Value may have a sign only in front of its digits";
constexpr const char* OnePoint = "Value must have no more than one decimal point";

enum class Spot { Left, Figure };

struct TypingCase {
    // Into a field without decimals
    bool Whole;
    double Held;
    Spot At;
    const char* Keys;
    double Stored;
    // Between the click and the keys
    const char* Moves = "";
};

// Each owner clicks its number field, types the keys, leaves, and gives what it stored.
class TypedNumberTest : public ProgramTest {
public:
    using Owner = double (TypedNumberTest::*)(const TypingCase&);

    double InReportGrid(const TypingCase& typing) {
        TXRItem item = Item(0, "0", typing.Whole ? 1 : typing.Held);
        if (typing.Whole)
            item.BsnsPercent = static_cast<std::int16_t>(typing.Held);
        const std::string path = StartWith({item});
        XRGrid& grid = Grid();
        // The percentage shows beside the last column.
        if (typing.Whole)
            Press("Tab Tab Tab Tab Tab Tab Tab Tab Tab");
        const auto& column = *grid.FindColumnById(typing.Whole ? int{Col::BsnsPercent} : int{Col::Amount});
        const auto& editor = dynamic_cast<const TEdit&>(column.Control());
        const TRect cell = grid.CellRect(0, column);
        TWindow& cells = GridPart(grid, "Client");
        // The figure lies at the right of its cell.
        const int beforeLastDigit =
            cell.Left + editor.GetFormatRect(cell.Size()).Right - TDC(editor.GetFont()).GetTextWidth("0");
        const auto storedValue = [&] {
            const TXRItem stored = StoredItems(path)[0];
            return typing.Whole ? stored.BsnsPercent : stored.Amount;
        };
        OnEachShow([&] { EXPECT_EQ(storedValue(), typing.Held) << "stored by the message"; });
        Click(cells, {typing.At == Spot::Left ? cell.Left + 2 : beforeLastDigit, CenterOf(cell).Y});
        TypeAfterClick(typing);
        if (typing.Whole)
            Press("Tab");
        else
            Click(cells, CenterOf(grid.CellRect(0, *grid.FindColumnById(Col::Description))));
        OnEachShow([] {});
        return storedValue();
    }

    double InMiscInfo(const TypingCase& typing) {
        XRHeader header = Header(typing.Whole ? 0 : typing.Held);
        if (typing.Whole)
            header.DaysAway = static_cast<std::int16_t>(typing.Held);
        const std::string path = StartWith({Item(0, "0", 1)}, header);
        OnDialog([&] {
            ClickAndType(Ctl::Misc::CashAdvance, Ctl::Misc::DaysAway, typing);
            Press("Return");
        });
        Press("F11");
        const XRHeader stored = StoredHeader(path);
        return typing.Whole ? stored.DaysAway : stored.CashAdvance;
    }

    // A rate takes no decimals where the setting asks for none.
    double InCategoryMaintenance(const TypingCase& typing) {
        Home.AddUser(typing.Whole ? "SubCatPrecision=0\n" : "");
        Home.AddCategories({Subcategory("4CAR", "Mileage", typing.Held)});
        Start();
        OnDialog("Down Down Down Down Down Alt+M Alt+O");
        OnDialog([&] {
            ClickAndType(Ctl::Cat::SubConstant, Ctl::Cat::SubConstant, typing);
            Press("Return");
        });
        Press("F6");
        TCategoryList stored;
        LoadCategories(stored);
        return std::ranges::find(stored, "CAR",
                                 [](const TXRCategory& each) { return each.CategoryKey.SubKey; })
            ->SubConstant;
    }

    // What is left of the payment to spread is what the dialog took of it.
    double InReconciliation(const TypingCase& typing) {
        Home.AddReport({Item(0, "0", 1)});
        Start();
        double taken = 0;
        OnDialog([&] {
            if (typing.Held != 0)
                Enter(Format("'%g' Tab", typing.Held));
            ClickAndType(Ctl::Reconcile::Payment, Ctl::Reconcile::Payment, typing);
            Press("Tab");
            taken = ToDouble(CurrentDialog().ChildWithId(Ctl::Reconcile::Unspread)->GetText().substr(1));
            Press("Alt+O");
        });
        Press("Alt+M R");
        return taken;
    }

    // What OK writes to the report's header of the amount that the grid takes to apply to it
    double InReconcileGrid(const TypingCase& typing) {
        const std::string path = Home.AddReport({Item(0, "0", 1)});
        Start();
        OnDialog([&] {
            auto& grid = dynamic_cast<TGrid&>(*CurrentDialog().ChildWithId(Ctl::Reconcile::Grid));
            TWindow& cells = GridPart(grid, "Client");
            const TRect cell = grid.CellRect(0, *grid.FindColumnById(Ctl::Reconcile::ApplyNow));
            if (typing.Held != 0) {
                Click(cells, CenterOf(cell));
                Enter(Format("'%g' Tab", typing.Held));
            }
            Click(cells, {cell.Left + 2, CenterOf(cell).Y});
            TypeAfterClick(typing);
            Press("Alt+O");
        });
        Press("Alt+M R");
        return StoredHeader(path).AmountApplied;
    }

private:
    static void ClickAndType(int id, int wholeId, const TypingCase& typing) {
        TWindow& field = *CurrentDialog().ChildWithId(typing.Whole ? wholeId : id);
        Click(field, typing.At == Spot::Left ? TPoint{2, CenterOf(field.GetClientRect()).Y}
                                             : BeforeLastDigit(field));
        TypeAfterClick(typing);
    }

    static void TypeAfterClick(const TypingCase& typing) {
        if (*typing.Moves)
            Press(typing.Moves);
        TypeAhead(typing.Keys);
    }

    // Where a click leaves the caret between the last two digits
    static TPoint BeforeLastDigit(TWindow& field) {
        auto& line = WidgetOf<QLineEdit>(field);
        const int middle = line.height() / 2;
        for (int x = 0; x < line.width(); ++x)
            if (line.cursorPositionAt({x, middle}) == line.text().size() - 1)
                return {x, middle};
        ADD_FAILURE() << "no place for the caret before the last digit of " << field.GetText();
        return {};
    }
};

// Wherever a click leaves the caret, a zero gives way whole to the number typed, a point typed in the
// whole part ends it there, and a number without decimals says why it takes no point: the digits typed
// before it give way to the number that was there, and those after it are dropped until the message
// shows. The message leaves the edit open, and the stored value as it was.
TEST_F(TypedNumberTest, ANumberTypedAfterAClickIsTheNumberStoredInEveryOwnerOfNumbers) {
    const TypingCase cases[] = {{false, 0, Spot::Left, "45.99", 45.99},
                                {false, 0, Spot::Figure, "20", 20},
                                {false, 12.5, Spot::Left, "7.5", 7.5},
                                {true, 12, Spot::Left, "2.5", 12}};
    const std::pair<const char*, Owner> owners[] = {{"report", &TypedNumberTest::InReportGrid},
                                                    {"misc info", &TypedNumberTest::InMiscInfo},
                                                    {"category", &TypedNumberTest::InCategoryMaintenance},
                                                    {"reconciliation", &TypedNumberTest::InReconciliation}};
    for (const auto& [name, owner] : owners)
        for (const TypingCase& typing : cases) {
            // The reconciliation has no field without decimals.
            if (typing.Whole && owner == &TypedNumberTest::InReconciliation)
                continue;
            EXPECT_EQ((this->*owner)(typing), typing.Stored) << name << " " << typing.Keys;
            const std::vector<std::string> told =
                typing.Whole ? std::vector<std::string>{WholeNumber} : std::vector<std::string>{};
            EXPECT_EQ(Messages(), told) << name << " " << typing.Keys;
        }
}

// Where a digit, sign or point is refused, the keys typed before it would make another number of what is
// left, and those after it too: the number that was there comes back instead, and the message says why.
TEST_F(TypedNumberTest, AKeyThatANumberRefusesBringsBackTheNumberThatWasThere) {
    const struct {
        const char* Name;
        Owner Typing;
        TypingCase Case;
        const char* Told;
    } cases[] = {
        {"full",
         &TypedNumberTest::InReportGrid,
         {false, 1234.56, Spot::Left, "100.5", 1234.56},
         NineCharacters},
        {"full at once",
         &TypedNumberTest::InMiscInfo,
         {false, 123456.78, Spot::Left, "7.5", 123456.78},
         NineCharacters},
        {"behind a sign", &TypedNumberTest::InReconcileGrid, {false, -5, Spot::Left, "7.5", -5}, SignInFront},
        {"a second sign",
         &TypedNumberTest::InCategoryMaintenance,
         {false, 12.5, Spot::Left, "1-2", 12.5},
         SignInFront},
        {"a point over a digit",
         &TypedNumberTest::InReportGrid,
         {false, 12.5, Spot::Left, ".5", 12.5, "Right Shift+Right"},
         OnePoint},
        {"a decimal too many",
         &TypedNumberTest::InMiscInfo,
         {false, 12.5, Spot::Figure, "12", 12.5},
         "Value must have no more than 2 decimals"},
    };
    for (const auto& [name, owner, typing, told] : cases) {
        EXPECT_EQ((this->*owner)(typing), typing.Stored) << name;
        // The reconciliation tells what it applied.
        std::vector<std::string> messages = Messages();
        std::erase_if(messages, [](const std::string& message) { return message.starts_with("Applied"); });
        EXPECT_THAT(messages, ElementsAre(told)) << name;
    }
}

// By its key and by the Edit menu alike
TEST_F(TypedNumberTest, ANumberPastedAfterAClickTakesTheZerosPlace) {
    const std::string path = StartWith({Item(0, "0", 0), Item(1, "0", 0)});
    XRGrid& grid = Grid();
    TWindow& cells = GridPart(grid, "Client");
    QApplication::clipboard()->setText("12.5");
    for (const int row : {0, 1}) {
        const TRect amount = grid.CellRect(row, *grid.FindColumnById(Col::Amount));
        Click(cells, {amount.Left + 2, CenterOf(amount).Y});
        Press(row == 0 ? "Ctrl+V" : "Alt+E P");
        Click(cells, CenterOf(grid.CellRect(row, *grid.FindColumnById(Col::Description))));
    }
    EXPECT_THAT(Each(StoredItems(path), &TXRItem::Amount), ElementsAre(12.5, 12.5));
}

} // namespace
