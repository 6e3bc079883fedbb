/*
 * Parses the workbook's bytes into a new XLSData that replaces any earlier one.
 */
#include "life/managers/GameAssetsManage.h"

#include "framework/data/XLSData.h"

namespace life {

void GameAssetsManage::init() {
    myXLSData = std::make_shared<framework::XLSData>();
    myXLSData->loadByteArray(xls);
}

}  // namespace life
