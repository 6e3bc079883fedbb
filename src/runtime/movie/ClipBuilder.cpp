#include "runtime/movie/ClipBuilder.h"

#include "runtime/core/Console.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/movie/Pack.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/text/TextField.h"

namespace runtime {
namespace {

using pack::Node;

// The outline's width as a share of the font size: text of size 20 gets an outline of 1.8.
constexpr double kOutlineShare = 0.09;

std::shared_ptr<DisplayObject> buildChild(const std::shared_ptr<Pack>& pack, const Node& node);

std::shared_ptr<Clip> buildTimeline(const std::shared_ptr<Pack>& pack, const Node& node) {
    auto clip = std::make_shared<Clip>(static_cast<int>(node.frameCount));
    for (const Node& child : node.children) {
        std::vector<FrameRange> frames;
        for (const auto [first, last] : child.frames)
            frames.push_back({static_cast<int>(first), static_cast<int>(last)});
        // `child` is a reference into the node tree that the pack keeps, so the closure holds the
        // pack too. Without it the reference could dangle by the time the frame shows.
        clip->addFrameChild([pack, &child] { return buildChild(pack, child); }, std::move(frames));
    }
    if (node.plays) clip->play();
    return clip;
}

std::shared_ptr<Clip> buildInstance(const Node& node) {
    auto clip = SymbolDomain::instance().makeClip(node.symbol);
    // With the default start frame of 1 the clip is left as buildTimeline made it, playing if its
    // symbol plays.
    if (node.startFrame != 1) clip->gotoAndStop(static_cast<int>(node.startFrame));
    return clip;
}

std::shared_ptr<Bitmap> buildBitmap(Pack& pack, const Node& node) {
    auto bitmap = std::make_shared<Bitmap>(pack.picture(node.picture, node.bleed));
    // A crop narrows the width and leaves the height alone: a node 100 wide with a crop of 40 gets
    // a box 40 wide, and the same box as its crop.
    const Rect box{0, 0, node.crop > 0 ? node.crop : node.width, node.height};
    bitmap->setBox(box);
    if (node.crop > 0) bitmap->setCrop(box);
    return bitmap;
}

std::shared_ptr<TextField> buildText(const Node& node) {
    const pack::TextStyle& stored = node.style;
    TextStyle style;
    style.font = stored.font == pack::Font::Title ? Font::Kai : Font::Sans;
    style.bold = stored.font == pack::Font::Bold;
    style.size = stored.size;
    style.color = stored.color;
    if (stored.align != pack::Align::Left) {
        style.align = stored.align == pack::Align::Center ? TextAlign::Center : TextAlign::Right;
    }
    style.verticalAlign = stored.middle ? VerticalAlign::Middle : VerticalAlign::Top;
    // Leading is stored as a length, while the line height is a multiple of the font size. A
    // leading of 4 at size 20 adds 0.2.
    style.lineHeight += stored.leading / stored.size;
    if (stored.outlined) {
        style.outlineWidth = stored.size * kOutlineShare;
        style.outlineColor = stored.outlineColor;
    }

    auto field = std::make_shared<TextField>(node.width, node.height, style);
    field->setWordWrap(stored.wraps);
    field->setShrinkToFit(stored.shrinks);
    field->setEditable(stored.editable);
    field->setText(node.text);
    return field;
}

// Serves plain areas and also stands in for a damaged element, so that buildChild always has an
// object to place.
std::shared_ptr<Shape> buildArea(const Node& node) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().fillRect({0, 0, node.width, node.height}, 0, 0);
    return shape;
}

// Catching damage here confines it to one element: a picture that cannot be opened becomes an
// empty area, and its siblings are still built.
std::shared_ptr<DisplayObject> buildUnplaced(const std::shared_ptr<Pack>& pack, const Node& node) {
    try {
        switch (node.kind) {
            case Node::Kind::Clip: return buildTimeline(pack, node);
            case Node::Kind::Instance: return buildInstance(node);
            case Node::Kind::Picture: return buildBitmap(*pack, node);
            case Node::Kind::Text: return buildText(node);
            case Node::Kind::Area: break;
        }
    } catch (const pack::Damaged& damage) {
        reportDamage(pack->path(), damage);
    }
    return buildArea(node);
}

std::shared_ptr<DisplayObject> buildChild(const std::shared_ptr<Pack>& pack, const Node& node) {
    auto object = buildUnplaced(pack, node);
    object->setName(node.name);
    object->setPosition({node.x, node.y});
    object->setScale(node.scale);
    object->setRotation(node.rotation);
    object->setAlpha(node.alpha);
    object->setVisible(node.visible);
    if (!node.takesTaps) {
        object->setMouseEnabled(false);
        // Turning off the object alone would leave a sprite's children able to take the mouse, so
        // they are turned off as well.
        if (auto* const sprite = dynamic_cast<Sprite*>(object.get())) sprite->setMouseChildren(false);
    }
    return object;
}

}  // namespace

std::shared_ptr<Clip> buildClip(const std::shared_ptr<Pack>& pack, std::size_t entry) {
    try {
        // The clip's bytes are decoded on the first call of clip(), so damage inside them surfaces
        // here. The handler returns an empty clip, which spares callers a null check.
        return buildTimeline(pack, pack->clip(entry));
    } catch (const pack::Damaged& damage) {
        reportDamage(pack->path(), damage);
        return std::make_shared<Clip>();
    }
}

void reportDamage(const std::string& path, const pack::Damaged& damage) {
    Console::error(path + " is damaged: " + damage.what());
}

}  // namespace runtime
