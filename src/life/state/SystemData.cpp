/*
 * Keeps one selection per run; starting afresh assigns over it in place, dropping the records it
 * held.
 */
#include "life/state/SystemData.h"

#include "runtime/core/RunScope.h"

namespace life {

SystemData& SystemData::instance() { return runtime::runLong<SystemData>(); }

void SystemData::init() { instance() = SystemData(); }

std::shared_ptr<YesNoData> SystemData::addYesNoData() { return myYesNoData = std::make_shared<YesNoData>(); }

}  // namespace life
