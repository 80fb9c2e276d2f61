/*
 * Holds the colours, measures, text styles and surfaces of the interface as compile-time
 * constants. Styles are derived from one another, so a change to a base such as kBody or kNumber
 * reaches those built on it. A constant has to stand above the ones that use it.
 */
#pragma once

#include "engine/ui/shape.h"
#include "engine/ui/text/text_style.h"

// The look of every screen: a woodturner's workshop at a lantern-lit night market.
namespace spinwright::theme {

inline constexpr Color kInk = Color::Hex(0x0f1c26);
inline constexpr Color kPanel = Color::Hex(0x172b38);
inline constexpr Color kBrass = Color::Hex(0xd9a94e);
inline constexpr Color kGold = Color::Hex(0xffd873);
inline constexpr Color kPaper = Color::Hex(0xf6ecd6);
inline constexpr Color kMuted = Color::Hex(0x9fb3bd);
// For the one main action of a screen.
inline constexpr Color kVermilion = Color::Hex(0xe2492f);
inline constexpr Color kJade = Color::Hex(0x35c2a0);
// The second argument is the opacity. This colour is the shadow both of raised surfaces and of the
// texts derived from kAction.
inline constexpr Color kShade = Color::Hex(0x03080c, 0.55f);
inline constexpr Color kBackdrop = Color::Hex(0x04090e, 0.76f);

// Canvas units.
inline constexpr float kMargin = 24;
inline constexpr float kGap = 16;
inline constexpr float kTouchSize = 80;
inline constexpr float kButtonHeight = 92;
inline constexpr float kHeaderHeight = 136;
inline constexpr float kTabBarHeight = 132;

// Texts.
inline constexpr ui::TextStyle kBody{.size = 28, .color = kPaper};
inline constexpr ui::TextStyle kParagraph = kBody.Left().Top();
inline constexpr ui::TextStyle kSmall = kBody.Sized(24);
inline constexpr ui::TextStyle kCaption = kSmall.Tinted(kMuted);
// Starts afresh instead of from kBody: the title font and the lack of wrapping pass on to
// kHeading, kAction, kTitle and kBanner, so a long text in these needs a box wide enough for one
// line.
inline constexpr ui::TextStyle kNumber{.size = 34, .color = kPaper, .font = ui::Font::Title, .wrap = false};
inline constexpr ui::TextStyle kHeading = kNumber.Tinted(kBrass).Spaced(0.06f);
// Replaces the size of 34 and sets one field, the shadow, which kTitle and kBanner then inherit.
inline constexpr ui::TextStyle kAction = kNumber.Sized(38).Spaced(0.1f).With(&ui::TextStyle::shadow, kShade);
inline constexpr ui::TextStyle kTitle = kAction.Sized(54).Spaced(0.16f);
// For a word that fills the screen, such as a battle's result.
inline constexpr ui::TextStyle kBanner = kTitle.Sized(120).Tinted(kGold).Outlined(Color::Hex(0x4a2408));
// For a text that lies straight on a scene.
inline constexpr ui::TextStyle kOverScene = kBody.Outlined(kInk);

// A raised surface with a brass edge.
constexpr ui::ShapeStyle Raised(Color top, Color bottom, float radius, float gloss = 0) {
    // Edge, shadow and drop are the same for all raised surfaces; callers choose the two colours,
    // the radius and the gloss. The callers below pass a top lighter than the bottom, as if lit
    // from above.
    return {.radius = radius,
            .top = top,
            .bottom = bottom,
            .edge_width = 2.5f,
            .edge = Color::Hex(0xebc574),
            .edge_shade = 0.35f,
            .gloss = gloss,
            .shadow = kShade,
            .shadow_blur = 12,
            .shadow_drop = 6};
}

// Surfaces.
inline constexpr ui::ShapeStyle kPanelShape = Raised(Color::Hex(0x213d4e), Color::Hex(0x12232f), 28);
inline constexpr ui::ShapeStyle kPillShape = Raised(Color::Hex(0x1c3545), kInk, ui::kRound);
inline constexpr ui::ShapeStyle kPrimaryShape = Raised(Color::Hex(0xf4693f), Color::Hex(0xbf2f1c), 26, 0.2f);
inline constexpr ui::ShapeStyle kSecondaryShape =
    Raised(Color::Hex(0x35929a), Color::Hex(0x17505c), 26, 0.16f);
inline constexpr ui::ShapeStyle kQuietShape = Raised(Color::Hex(0x284759), Color::Hex(0x142733), 26, 0.05f);
inline constexpr ui::ShapeStyle kBrassShape = Raised(Color::Hex(0xf5d283), Color::Hex(0xc8923a), 22, 0.2f);
// Darker at the top than at the bottom, the reverse of the raised surfaces, and given no shadow,
// so it looks sunken.
inline constexpr ui::ShapeStyle kWellShape{.radius = 18,
                                           .top = Color::Hex(0x08121a),
                                           .bottom = Color::Hex(0x0e1b25),
                                           .edge_width = 1.5f,
                                           .edge = Color::Hex(0x2b4657)};
// Built without Raised: it has a muted edge in place of the brass one, and sets no shadow.
inline constexpr ui::ShapeStyle kCellShape{.radius = 20,
                                           .top = Color::Hex(0x284759),
                                           .bottom = Color::Hex(0x152936),
                                           .edge_width = 2.5f,
                                           .edge = Color::Hex(0x4d6c7e),
                                           .edge_shade = 0.25f};
// Has the radius of kCellShape, so it fits over a cell. The fill is between 8 and 30 percent
// opaque, which lets the cell show through, and the edge is twice as wide as the cell's.
inline constexpr ui::ShapeStyle kSelectionShape{.radius = 20,
                                                .top = kGold.WithAlpha(0.08f),
                                                .bottom = kGold.WithAlpha(0.3f),
                                                .edge_width = 5,
                                                .edge = kGold};

}  // namespace spinwright::theme
