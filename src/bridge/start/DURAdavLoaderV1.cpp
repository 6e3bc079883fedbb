/*
 * Starts the bridge while the start document is constructed, after its bases have put up the
 * loading clip and connected the key handler.
 */
#include "bridge/start/DURAdavLoaderV1.h"

#include "bridge/native/TOQCallJava.h"

namespace bridge {

DURAdavLoaderV1::DURAdavLoaderV1() { TOQCallJava::instance().init(); }

}  // namespace bridge
