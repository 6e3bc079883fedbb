#pragma once

#include <string>

#include "framework/gpu/Wrapper.h"
#include "runtime/scene/SceneText.h"

namespace framework {

/// A text of the GPU scene that shows a bitmap font as it was drawn: at its own size and untinted.
class STextField : public PooledWrapper<runtime::SceneText> {
public:
    explicit STextField(double width = 100, double height = 100, std::string words = "STextField",
                        std::string font = "_sans", bool isBold = false)
        : PooledWrapper(width, height) {
        text = std::move(words);
        fontName = std::move(font);
        bold = isBold;
        fontSize = kNativeSize;
        color = 0xFFFFFF;
    }
};

}  // namespace framework
