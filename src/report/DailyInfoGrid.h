// Seven rows, one for each day of a report's week: where the employee went and whom he or she saw.
#pragma once

#include "records/XRHeader.h"
#include "report/TXRGridBase.h"

class DailyInfoGrid : public TXRGridBase {
public:
    DailyInfoGrid(TDialog& dialog, DailyInfoData& data, const IntlDate& endingDate);

protected:
    TValue GetCellData(int row, int id) override;
    void SetCellData(int row, int id, const TValue& value) override;

private:
    std::string* FieldOf(int row, int id) const;

    DailyInfoData& Data;
    const IntlDate EndingDate;
};
