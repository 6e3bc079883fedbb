/*
 * Turns characters into advances and images by way of choose(), which finds the first typeface
 * that has a character and remembers the answer. Advances are measured at one large size and given
 * in ems, while images are rendered for each size and cached up to a budget. A Typeface opens its
 * file in advance(), so image() may be called only on one that choose() has returned.
 */
#include "runtime/text/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <utility>

#include "runtime/core/Console.h"
#include "runtime/core/Numbers.h"
#include "runtime/raster/Resample.h"
#include "runtime/raster/Surfaces.h"

namespace runtime {
namespace {

struct TypefaceFile {
    const char* path;
    /// The face within a collection.
    long index;
    int hinting;
    /// The one size of a typeface made of pictures; 0 for outlines.
    int fixedSize = 0;
};

constexpr long kSimplifiedChinese = 2;
// These are indexes into kFiles; adding `bold` to the first two reaches the bold row after each.
constexpr std::size_t kSans = 0;
constexpr std::size_t kKai = 2;
constexpr std::size_t kEmoji = 4;
/// Each bold typeface follows its regular one.
constexpr TypefaceFile kFiles[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kSimplifiedChinese, TTF_HINTING_LIGHT},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", kSimplifiedChinese, TTF_HINTING_LIGHT},
    {"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf", 0, TTF_HINTING_NONE},
    {"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf", 0, TTF_HINTING_NONE},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0, TTF_HINTING_NONE, 109},
};

/// Sizes are counted in these parts of a pixel.
constexpr int kSizeSteps = 4;
constexpr int kMeasuringSize = 1000;
constexpr int kLargestSize = 1024;
constexpr std::size_t kImageBudgetBytes = 2 << 20;
constexpr char32_t kEmptyBox = U'□';

}  // namespace

/// One font file, opened on first use.
class Fonts::Typeface {
public:
    explicit Typeface(const TypefaceFile& file) : file_(file) {}
    ~Typeface() {
        if (font_) TTF_CloseFont(font_);
    }

    std::optional<double> advance(char32_t code) {
        int advance = 0;
        if (!open() || !TTF_GlyphIsProvided32(font_, code)) return std::nullopt;
        resize(kMeasuringSize * kSizeSteps);
        if (TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return std::nullopt;
        // At the measuring size an advance of 500 pixels is 0.5 em. A typeface of pictures is not
        // resized, so its own size divides instead.
        return static_cast<double>(advance) / (file_.fixedSize ? file_.fixedSize : kMeasuringSize);
    }

    GlyphImage image(char32_t code, int steps) {
        resize(steps);
        int left = 0;
        int height = 0;
        TTF_GlyphMetrics32(font_, code, &left, nullptr, nullptr, &height, nullptr);
        const SdlOwned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, code, {255, 255, 255, 255}));
        if (!surface) return {};
        // The surface starts at the pen, or left of it when the bearing is negative: a bearing of
        // 3 gives 0, one of -2 gives -2. Its top row lies at the ascent or at a glyph that rises
        // higher, and is negative because y runs downwards.
        GlyphImage image{pixelsOf(*surface), std::min(left, 0), -std::max(height, TTF_FontAscent(font_))};
        if (!file_.fixedSize) return image;

        // For 96 steps, which are 24 pixels, the scale is 24 / 109, so a picture 109 pixels wide
        // comes out 24 wide.
        const double scale = static_cast<double>(steps) / kSizeSteps / file_.fixedSize;
        const auto scaled = [scale](int length) { return toInt(std::round(length * scale)); };
        return {resampled(image.pixels, image.pixels.area(), scaled(image.pixels.width), scaled(image.pixels.height)),
                scaled(image.left), scaled(image.top), true};
    }

private:
    bool open() {
        // A file that failed to open is neither tried nor reported again.
        if (std::exchange(tried_, true)) return font_ != nullptr;
        font_ = TTF_OpenFontIndex(file_.path, kMeasuringSize, file_.index);
        if (font_) {
            TTF_SetFontHinting(font_, file_.hinting);
        } else {
            Console::error(std::string("cannot open the font ") + file_.path);
        }
        return font_ != nullptr;
    }

    void resize(int steps) {
        // A point is 1/72 inch, so at 18 dots per inch one point is a quarter of a pixel: 50 steps
        // make 12.5 pixels.
        constexpr int kDotsPerStep = 72 / kSizeSteps;
        if (file_.fixedSize || std::exchange(steps_, steps) == steps) return;
        TTF_SetFontSizeDPI(font_, steps, kDotsPerStep, kDotsPerStep);
    }

    TypefaceFile file_;
    TTF_Font* font_ = nullptr;
    bool tried_ = false;
    int steps_ = 0;
};

Fonts::Fonts() {
    TTF_Init();
    for (std::size_t i = 0; i < kTypefaceCount; ++i) typefaces_[i] = std::make_unique<Typeface>(kFiles[i]);
}

Fonts::~Fonts() {
    // Members would be destroyed only after this body, but the fonts must be closed before
    // TTF_Quit().
    typefaces_ = {};
    TTF_Quit();
}

const Fonts::Choice& Fonts::choose(Font font, bool bold, char32_t code) {
    const std::size_t wanted = (font == Font::Sans ? kSans : kKai) + bold;
    const std::size_t other = (font == Font::Sans ? kKai : kSans) + bold;
    // `wanted` is below kTypefaceCount, so no two keys meet: bold Kai 'A' is 65 * 5 + 3 = 328. A
    // character that no typeface has keeps its empty entry, which spares further searches.
    const auto [entry, added] = choices_.try_emplace(static_cast<std::uint32_t>(code * kTypefaceCount + wanted));
    if (!added) return entry->second;
    for (const std::size_t index : {wanted, other, kEmoji}) {
        if (const auto advance = typefaces_[index]->advance(code)) {
            entry->second = {typefaces_[index].get(), advance};
            break;
        }
    }
    return entry->second;
}

std::optional<double> Fonts::advance(Font font, bool bold, char32_t code) { return choose(font, bold, code).advance; }

const GlyphImage& Fonts::image(Font font, bool bold, char32_t code, double pixelSize) {
    // If the box is missing too, the typeface is null and a blank image is cached.
    if (!advance(font, bold, code)) code = kEmptyBox;
    Typeface* typeface = choose(font, bold, code).typeface;
    // Sizes are held between 1 and 1024 pixels, that is 4 to 4096 steps.
    const int steps = std::clamp(toInt(pixelSize * kSizeSteps + 0.5), kSizeSteps, kLargestSize * kSizeSteps);
    // Clearing before the insertion keeps the reference returned below valid, but ends those from
    // earlier calls. The total may pass the budget by the last image added.
    if (imageBytes_ > kImageBudgetBytes) {
        images_.clear();
        imageBytes_ = 0;
    }
    const auto [entry, added] = images_.try_emplace({typeface, code, steps});
    if (added && typeface) {
        entry->second = typeface->image(code, steps);
        imageBytes_ += entry->second.pixels.data.size() * sizeof(std::uint32_t);
    }
    return entry->second;
}

}  // namespace runtime
