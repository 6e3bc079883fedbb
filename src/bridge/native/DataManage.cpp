/*
 * Looks the agreed key up in the build's settings at each call.
 */
#include "bridge/native/DataManage.h"

#include "framework/settings/BuildSettings.h"

namespace bridge {

std::string DataManage::agreedKey() { return framework::BuildSettings::get("native.key"); }

}  // namespace bridge
