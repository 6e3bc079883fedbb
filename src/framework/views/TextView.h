#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

/// A view of one text field.
class TextView : public ViewContainer {
public:
    /// What every text view shares.
    struct Settings {
        /// The size and alignment that setSize() and onCenter() have set so far; each of them applies both.
        struct TextFormat {
            std::optional<double> size;
            bool centred = false;
        };

        TextFormat myTextFormat;
        /// Whether new text views take their field from the library clip, rather than making a plain one.
        bool isEmbedFonts = true;
    };
    static Settings& settings() { return runtime::runLong<Settings>(); }

    /// `className` names a library clip with the field "txt".
    explicit TextView(std::string_view className = "TextFieldUI");

    runtime::TextField& txt() const { return *field_; }

    /// Makes the field editable, with a background and a border.
    void setInputType();
    /// Makes the border orange, now or when the field gets one.
    void setBackground();
    /// Outlines the text in black.
    void setGlowFilter();
    void onCenter();
    void onRight();
    void onLeft();
    void setSize(double size = 12);
    void toWhiteColor() { txt().setTextColor(0xFFFFFF); }
    void toBlackColor() { txt().setTextColor(0x000000); }
    void colorR() { txt().setTextColor(0xFF0000); }
    void colorG() { txt().setTextColor(0x00FF00); }
    void colorN() { txt().setTextColor(0x06DBF9); }

private:
    void applyTextFormat();

    std::shared_ptr<runtime::TextField> field_;
    runtime::Rgb borderColor_ = 0x000000;
};

}  // namespace framework
