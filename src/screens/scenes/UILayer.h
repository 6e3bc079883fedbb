#pragma once

#include <memory>

#include "framework/system/FileDialogExample.h"
#include "screens/bases/ViewBody.h"

namespace framework {
class DeBugV1;
}

namespace screens {

/// The top layer of the play scene, where toasts rise above every window. In a debug build it also carries the side
/// panel and the command bars, which can export and import the save slots.
class UILayer : public ViewBody {
public:
    UILayer();

private:
    enum class FileForm { Binary, Json };

    void addDeBug();
    void onSave() const;
    void onLoad(FileForm form);
    void onFile();

    framework::FileDialogExample myFileDialogExample{guard([this] { onFile(); })};
    FileForm form_ = FileForm::Binary;
    /// The bar with the two input fields.
    std::shared_ptr<framework::DeBugV1> myDeBugV2;
};

}  // namespace screens
