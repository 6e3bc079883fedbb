#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// A badge that shows one of the packaged images.
class BoxIcon : public ViewBody {
public:
    static std::shared_ptr<BoxIcon> getImageIconID(int id, runtime::Point place = {});

    explicit BoxIcon(std::string_view path);
};

}  // namespace screens
