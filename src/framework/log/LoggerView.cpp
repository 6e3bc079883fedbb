/*
 * Builds the whole view in the constructor, from the given text or from the log as it stands at
 * that moment. Lines logged later do not appear in a view that is already open.
 */
#include "framework/log/LoggerView.h"

#include "framework/log/Logger.h"
#include "framework/views/ButtonView.h"
#include "framework/world/WorldManage.h"

namespace framework {

LoggerView::LoggerView(std::optional<std::string_view> text) {
    const runtime::Rect area = WorldManage::designArea();
    txt().setStyle({.color = 0x000000, .lineHeight = 1.75});  // The two empty lines clear the button.
    txt().setShrinkToFit(false);
    txt().setWordWrap(true);
    txt().setSelectable(true);
    txt().setWidth(area.width);
    txt().setHeight(area.height - 20);
    txt().setBackground(0x808040);
    // Presence decides here and not content: an empty text that was given still takes the first
    // form.
    txt().setHtmlText(text ? "\r\r \t\t      1.LoggerView v 1.0 \r" + std::string(*text)
                           : "\r\r 2.LoggerView v 1.0 \r" + Logger::instance().getLogerString());
    addView<ButtonView>("onExit", [this] { onClick(); })->setY(30);
}

}  // namespace framework
