#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A record that no rule reads, kept because it is part of every saved life.
class LegacyRecord : public ValueRecord {
public:
    double getRate1() const { return value1 / 100; }

protected:
    /// Nothing gives it a value, so that stays not-a-number.
    LegacyRecord(int sheetIndex, int row) : ValueRecord(sheetIndex, row) {
        value1 = std::numeric_limits<double>::quiet_NaN();
    }
};

/// An entry of the life's `goldList`.
class GoldParameter : public LegacyRecord {
public:
    explicit GoldParameter(int row = 0) : LegacyRecord(Sheet::Jobs, row) {}
    static std::shared_ptr<GoldParameter> getData(int row) { return std::make_shared<GoldParameter>(row); }
};

/// An entry of the life's `gameList`.
class GameParameter : public LegacyRecord {
public:
    explicit GameParameter(int row = 0) : LegacyRecord(Sheet::Roles, row) {}
    static std::shared_ptr<GameParameter> getData(int row) { return std::make_shared<GameParameter>(row); }
};

}  // namespace life
