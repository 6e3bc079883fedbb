/*
 * Compiles a clip statement into a tree of nodes by walking its indented block. fillClip and
 * compileElement call each other through addChildren, so groups nest and each counts its own
 * frames. Pictures are painted to markup on the way and handed to the sink, and the node stores
 * the index that comes back. Symbols are not looked up here; each placement is noted for a later
 * check.
 */
#include "clips/ClipCompiler.h"

#include <algorithm>

#include "clips/Elements.h"
#include "clips/Painter.h"

namespace assets {
namespace {

using runtime::pack::FrameRange;
using runtime::pack::Node;

FrameRange frameRange(const std::string& text, const Origin& origin) {
    const WholeRange range = parseRange(text, origin);
    // With both ends known to be at least 1, the casts to unsigned cannot wrap.
    if (range.first < 1 || range.last < range.first)
        throw Mistake(origin, "frames count up from 1; '" + text + "' does not");
    return {static_cast<std::uint32_t>(range.first), static_cast<std::uint32_t>(range.last)};
}

}  // namespace

Node ClipCompiler::compile(const Statement& clip) {
    const Arguments arguments(clip, "name", "frames play");
    Node root;
    // `compiling_` must be set before the block is walked, as each placement records it as its
    // host. A nested group does not change it.
    root.name = compiling_ = arguments.text("name");
    fillClip(root, clip, arguments);
    return root;
}

void ClipCompiler::fillClip(Node& clip, const Statement& statement, const Arguments& arguments) {
    clip.plays = arguments.flag("play", false);
    // The children come first because they raise frameCount: with content on 1..3,7 it is at least
    // 7, so a stated 10 lengthens the clip and a stated 5 fails. Only the end of a stated range
    // counts.
    addChildren(clip, statement.block, {});
    if (!arguments.has("frames")) return;
    const std::uint32_t stated = frameRange(arguments.text("frames"), statement.origin).last;
    if (stated < clip.frameCount) arguments.fail("it has content on frame " + std::to_string(clip.frameCount));
    clip.frameCount = stated;
}

void ClipCompiler::addChildren(Node& clip, const std::vector<Statement>& block, const Frames& frames) {
    for (const Statement& statement : block) {
        if (statement.word == "frame") {
            const Arguments arguments(statement, "numbers");
            // A group starts again with an empty list of frames, so a frame is allowed inside it.
            if (!frames.empty()) arguments.fail("a frame inside a frame needs a group around it");
            Frames own;
            for (const std::string& part : split(arguments.text("numbers"), ',')) {
                own.push_back(frameRange(part, statement.origin));
                clip.frameCount = std::max(clip.frameCount, own.back().last);
            }
            addChildren(clip, statement.block, own);
            continue;
        }
        Node child = compileElement(statement);
        child.frames = frames;
        clip.children.push_back(std::move(child));
    }
}

Node ClipCompiler::compileElement(const Statement& element) {
    const Arguments arguments = elementArguments(element);
    const std::string& word = element.word;
    Node node;
    // A dash fills the name's place among the ordered values and leaves the node unnamed.
    if (const std::string name = arguments.text("name", "-"); name != "-") node.name = name;
    node.scale = arguments.number("scale", 1);
    node.rotation = arguments.number("rotate", 0);
    node.alpha = arguments.number("alpha", 1);
    node.visible = !arguments.flag("hidden", false);
    node.takesTaps = arguments.flag("taps", word != "label");

    const bool isClip = word == "group" || word == "place";
    const Box box = isClip ? Box{arguments.number("x", 0), arguments.number("y", 0)} : boxOf(element, arguments);
    node.x = box.x;
    node.y = box.y;
    node.width = box.width;
    node.height = box.height;

    if (word == "group") {
        fillClip(node, element, arguments);
    } else if (word == "place") {
        node.kind = Node::Kind::Instance;
        node.symbol = arguments.text("symbol");
        node.startFrame = frameRange(arguments.text("frame", "1"), element.origin).first;
        placements_.push_back({compiling_, node.symbol, element.origin});
    } else if (word == "text" || word == "label") {
        node.kind = Node::Kind::Text;
        node.text = arguments.text("words", "");
        node.style = textStyleOf(arguments);
    } else if (word == "area") {
        node.kind = Node::Kind::Area;
    } else {
        // A fresh painter starts its ids at auto1, so a picture's markup does not depend on those
        // painted before it.
        const Picture picture = Painter(artFolder_).picture(element, arguments);
        node.kind = Node::Kind::Picture;
        node.picture = addPicture_(picture, element.origin);
        node.bleed = picture.bleed;
        node.crop = arguments.has("crop") ? arguments.size("crop") : 0;
    }
    return node;
}

}  // namespace assets
