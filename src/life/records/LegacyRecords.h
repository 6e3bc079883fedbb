#pragma once

#include "life/records/ParameterCore1.h"

namespace life {

/// A record that no rule reads, kept because it is part of every saved life.
class LegacyRecord : public ValueRecord {
public:
    double getRate1() const { return value1 / 100; }

protected:
    LegacyRecord(int sheetIndex, int row);
    /// Takes the value that the life holds for this row; with none it stays not-a-number.
    void init();
};

/// An entry of the life's `goldList`.
class GoldParameter : public LegacyRecord {
public:
    explicit GoldParameter(int row = 0) : LegacyRecord(Sheet::Jobs, row) {}
    static std::shared_ptr<GoldParameter> getData(int row);
};

/// An entry of the life's `gameList`.
class GameParameter : public LegacyRecord {
public:
    explicit GameParameter(int row = 0) : LegacyRecord(Sheet::Roles, row) {}
    static std::shared_ptr<GameParameter> getData(int row);
};

}  // namespace life
