#pragma once

#include "life/records/ParameterSheet.h"

namespace life {

/// One of the id lists that lay out the status screen and its menus.
class ConfigParameter : public ParameterSheet {
public:
    explicit ConfigParameter(int row = 0) : ParameterSheet(Sheet::Config, row) {}
    static std::shared_ptr<ConfigParameter> getData(int row) { return std::make_shared<ConfigParameter>(row); }

    IdList getIDList() const { return getIds(ConfigCol::Ids, ','); }
};

}  // namespace life
