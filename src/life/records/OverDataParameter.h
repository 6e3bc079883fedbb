#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// One line of the summary of a life.
class OverDataParameter : public ValueRecord {
public:
    explicit OverDataParameter(int row = 0) : ValueRecord(Sheet::Summary, row) {}
    static std::shared_ptr<OverDataParameter> getData(int row) { return std::make_shared<OverDataParameter>(row); }

    int isOpen() const { return getSheetInt(SummaryCol::Shown); }
    bool isReady() const { return isOpen() == 1; }
    /// The variant that fits the life, with its placeholder words still in it.
    std::string getInfo() const { return getVariant(SummaryCol::Text, chooseVariant()); }

private:
    int chooseVariant() const;
};

}  // namespace life
