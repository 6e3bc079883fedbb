#pragma once

#include "bridge/start/MenuExit.h"
#include "bridge/start/MobileDocumentLoaderCore.h"

namespace bridge {

/// A loading document with the key and exit handler.
class AndroidDocumentCoreNoStaisics : public MobileDocumentLoaderCore {
private:
    MenuExit menuExit_;
};

/// The start module's document, the first thing that the application shows. It also starts the bridge.
class DURAdavLoaderV1 : public AndroidDocumentCoreNoStaisics {
public:
    DURAdavLoaderV1();
};

}  // namespace bridge
