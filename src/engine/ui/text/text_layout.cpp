/*
 * Breaks letters into lines, shrinks them to fit a room, and paints the outcome as quads from the
 * glyph atlas. LayOutText tries one font size after another with a fresh Breaker, and cuts the
 * text off only when the smallest size still does not fit. Positions are in layout units; pixels
 * come in only when PaintText picks the glyph size and snaps the letters. Painting takes the
 * finished layout as it is and does no breaking of its own.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/per_run.h"
#include "engine/ui/text/fonts.h"

namespace spinwright::ui {
namespace {

constexpr std::u32string_view kClosing = U"，。、！？：；）】》」』”’…～％,.!?:;)]}%";
constexpr std::u32string_view kOpening = U"（【《「『“‘([{";
constexpr float kFirstLineHeight = 1.2f;
// Absorbs rounding, so that a text still fits a room of exactly its own measured size.
constexpr float kTolerance = 0.01f;

bool IsIdeographic(char32_t code) {
    // A coarse bound: everything from the CJK radicals upwards counts, full-width punctuation
    // included.
    return code >= 0x2e80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break before a blank means that a run of blanks stays at the end of its line. "a b" can
    // break only in front of the "b".
    if (after == ' ' || kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos)
        return false;
    return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

// Breaks lines at one font size.
class Breaker {
public:
    Breaker(const TextStyle& style, float size) : style_(style), size_(size) {}

    TextLayout Break(std::span<const Letter> letters, float width) const {
        std::vector<Span> spans;
        for (std::size_t at = 0;;) {
            // At least 1 unless the text is at its end or at a newline, and a newline is skipped
            // below, so the loop moves on. An empty text gives one empty line, and so does
            // whatever follows a final newline.
            const std::size_t count = LineLength(letters.subspan(at), style_.wrap ? width : kUnbounded);
            const bool more = at + count < letters.size();
            const bool forced = more && letters[at + count].code == '\n';
            spans.push_back({at, count, forced});
            if (!more) break;
            at += count + forced;
        }
        // Looks only at the last line of each paragraph. Ten Chinese characters in a room for nine
        // become 8 + 2 instead of 9 + 1.
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (i + 1 < spans.size() && !spans[i].forced) continue;
            if (IsLone(letters, spans[i]) && CanGiveLast(letters, spans[i - 1])) {
                --spans[i - 1].count;
                --spans[i].start;
                ++spans[i].count;
            }
        }
        TextLayout layout{.font_size = size_};
        for (const Span& span : spans) {
            // Blanks at a wrapped line's end are dropped, as they would shift centred and
            // right-aligned text. Those before a newline or at the end of the whole text are kept.
            std::size_t shown = span.count;
            const bool last = span.start + span.count >= letters.size();
            while (!last && !span.forced && shown > 0 && letters[span.start + shown - 1].code == ' ') --shown;
            TextLayout::Line& line = layout.lines.emplace_back();
            for (const Letter& letter : letters.subspan(span.start, shown)) Append(line, letter);
        }
        Measure(layout);
        return layout;
    }

    void CutOff(TextLayout& layout, Vec2 room) const {
        bool lost_lines = false;
        // One line is kept even when it is too high for the room.
        for (; layout.lines.size() > 1 && Height(layout.lines.size()) > room.y + kTolerance;
             lost_lines = true) {
            layout.lines.pop_back();
        }
        for (TextLayout::Line& line : layout.lines) {
            // Lines that fit are left alone, except that the last one gets an ellipsis when lines
            // below it were lost.
            if (line.width <= room.x + kTolerance && !(lost_lines && &line == &layout.lines.back())) continue;
            const Letter ellipsis{U'…'};
            while (!line.letters.empty() && line.width + Advance(ellipsis) > room.x) {
                // A letter's x less the spacing is where the one before it ended, so it must be
                // read before the letter is removed. With letters and ellipsis 20 wide, no spacing
                // and a room of 90, a line of 100 goes to 80, then 60, and ends at 80 with its
                // ellipsis.
                line.width = line.letters.back().x - Spacing();
                line.letters.pop_back();
            }
            Append(line, ellipsis);
        }
        Measure(layout);
    }

private:
    struct Span {
        std::size_t start, count;
        bool forced;
    };

    // A paragraph's last line that holds one character, and perhaps closing marks after it.
    static bool IsLone(std::span<const Letter> letters, const Span& line) {
        if (line.count == 0 || !IsIdeographic(letters[line.start].code)) return false;
        for (std::size_t i = line.start + 1; i < line.start + line.count; ++i) {
            if (kClosing.find(letters[i].code) == kClosing.npos) return false;
        }
        return true;
    }
    // Whether the line above may hand its last character down, so that the lone one has company.
    static bool CanGiveLast(std::span<const Letter> letters, const Span& line) {
        // After a forced break the lone character is a paragraph of its own. Requiring four leaves
        // at least three on the line above.
        if (line.forced || line.count < 4) return false;
        const std::size_t end = line.start + line.count;
        return IsIdeographic(letters[end - 1].code) &&
               MayBreakBetween(letters[end - 2].code, letters[end - 1].code);
    }

    float Spacing() const { return style_.letter_spacing * size_; }
    float Height(std::size_t lines) const {
        // At size 20 with a line height of 1.4, three lines take (1.2 + 2.8) * 20 = 80.
        return (kFirstLineHeight + float(lines - 1) * style_.line_height) * size_;
    }
    float Advance(const Letter& letter) const {
        if (letter.code == '\t') return size_;
        return letter.code < ' ' ? 0 : fonts_.Advance(style_.font, letter.code) * size_;
    }

    std::size_t LineLength(std::span<const Letter> letters, float width) const {
        std::size_t last_break = 0;
        float x = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (letters[i].code == '\n') return i;
            if (i > 0 && MayBreakBetween(letters[i - 1].code, letters[i].code)) last_break = i;
            x += Advance(letters[i]);
            // The first letter is taken however narrow the room, and blanks may hang over the
            // edge. A word with no break inside the room is split where it overflows. Checking
            // before the spacing is added agrees with Append, whose width has no spacing after the
            // last letter.
            if (i > 0 && letters[i].code != ' ' && x > width + kTolerance)
                return last_break > 0 ? last_break : i;
            x += Spacing();
        }
        return letters.size();
    }

    void Append(TextLayout::Line& line, const Letter& letter) const {
        const float x = line.letters.empty() ? 0 : line.width + Spacing();
        line.letters.push_back({letter, x});
        line.width = x + Advance(letter);
    }

    void Measure(TextLayout& layout) const {
        layout.size = {0, Height(layout.lines.size())};
        for (const TextLayout::Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    }

    Fonts& fonts_ = PerRun<Fonts>();
    const TextStyle& style_;
    float size_;
};

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    // Rounding down makes each step smaller: 28, 26, 24, 22 and so on, with the last one held at
    // min_size.
    for (float size = style.size;; size = std::max(style.min_size, std::floor(size * 0.95f))) {
        const Breaker breaker(style, size);
        TextLayout layout = breaker.Break(letters, room.x);
        // A single line may fill its box right up to the height of its letters.
        const float height = layout.lines.size() == 1 ? size : layout.size.y;
        if (style.min_size <= 0 || (layout.size.x <= room.x + kTolerance && height <= room.y + kTolerance))
            return layout;
        if (size <= style.min_size) {
            breaker.CutOff(layout, room);
            return layout;
        }
    }
}

void PaintText(VertexBuilder& mesh, const TextLayout& layout, const TextStyle& style, const Box2& box,
               int count) {
    Atlas& atlas = PerRun<Atlas>();
    mesh.uses_atlas = true;
    // Sizes are rounded to half pixels, so that nearly equal ones share atlas entries: 28 units at
    // 1.01 pixels each become 57 halves, or 28.5 pixels.
    const int half_pixels = std::clamp(RoundToInt(layout.font_size * mesh.pixels_per_unit * 2), 2, 2000);
    const bool has_outline = style.outline.a > 0;
    // Without a colour of its own a layer has those of the letters.
    const auto paint = [&](std::optional<Color> layer_color, bool outlined, float drop) {
        int index = 0;
        ForEachLetter(layout, style, box, [&](const Letter& letter, Vec2 origin) {
            // Blanks count towards the limit although nothing is painted for them. Newlines and
            // dropped blanks are not in the layout and do not count.
            if (index++ >= count || letter.code <= ' ') return;
            const bool bold = style.bold || letter.bold;
            // Packs outline, bold and font into the low three bits, with the size above them: 57
            // halves in bold title type give 456 + 4 + 2 = 462. The font has a single bit, so a
            // third font would run into the size.
            const std::uint64_t variant = half_pixels << 3 | int(style.font) << 2 | bold << 1 | int(outlined);
            const Atlas::Entry glyph = atlas.Find(variant << 32 | letter.code, [&] {
                return PerRun<Fonts>().Rasterise(style.font, letter.code, float(half_pixels) / 2, bold,
                                                 outlined);
            });
            // The style's alpha is set aside here because it is multiplied in below for every
            // layer. Applied twice, 0.5 would come out as 0.25.
            const Color color = layer_color.value_or(letter.color.value_or(style.color.WithAlpha(1)));
            const Vec2 corner = mesh.Snapped(origin - Vec2(0, drop)) + glyph.offset / mesh.pixels_per_unit;
            mesh.AddQuad({corner, corner + glyph.size / mesh.pixels_per_unit},
                         color.WithAlpha(color.a * Clamp01(style.color.a)), glyph.uv);
        });
    };
    // Each layer covers all letters before the next begins, so no outline falls on a neighbouring
    // letter. The shadow takes the wider shape when there is an outline.
    if (style.shadow.a > 0) paint(style.shadow, has_outline, Fonts::kShadowDrop * layout.font_size);
    if (has_outline) paint(style.outline, true, 0);
    paint(std::nullopt, false, 0);
}

}  // namespace spinwright::ui
