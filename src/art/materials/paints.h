#pragma once

#include "engine/render/material.h"

namespace spinwright::art {

// The kinds of surface that scenery has. Each is one shared material, coloured by the vertices.
enum class Finish {
    Timber,
    // Only for the meshes of art/models/room.cpp, which say where their joints are.
    Boards,
    Cloth,
    Stone,
    // Only for flagstones, which say where their joints are as the market's do.
    Paving,
    Varnish,
    Lacquer,
    // Lacquer with a brass ring let into it, which stays whole however thin it looks: only for the tops of
    // pedestals, whose texture coordinates run from 0 to 1 across them.
    Inlay,
    Metal,
    // Lit from inside.
    Paper,
    // Only for the meshes of Cord, which it draws whole and soft-edged however thin they look.
    Cord,
    // Unlit.
    Glow,
    Shadow,
    Halo,
};

const std::shared_ptr<Material>& MaterialOf(Finish finish);

struct Paint {
    Finish finish;
    Color color;

    constexpr Paint Shaded(float factor) const { return {finish, color * Color{factor, factor, factor}}; }
};

namespace paint {

inline constexpr Paint kPlanks{Finish::Timber, Color::Hex(0x80553a)};
inline constexpr Paint kBeam{Finish::Timber, Color::Hex(0x63402c)};
inline constexpr Paint kPanel{Finish::Timber, Color::Hex(0x2c5066)};
inline constexpr Paint kOak{Finish::Varnish, Color::Hex(0xc98d52)};
inline constexpr Paint kRosewood{Finish::Varnish, Color::Hex(0x7d3f26)};
inline constexpr Paint kRedLacquer{Finish::Lacquer, Color::Hex(0xc93622)};
inline constexpr Paint kInkLacquer{Finish::Lacquer, Color::Hex(0x1a3242)};
inline constexpr Paint kJade{Finish::Lacquer, Color::Hex(0x35b294)};
inline constexpr Paint kPorcelain{Finish::Lacquer, Color::Hex(0xe6e6dc)};
inline constexpr Paint kBrass{Finish::Metal, Color::Hex(0xe6b655)};
inline constexpr Paint kSteel{Finish::Metal, Color::Hex(0xc4ced8)};
inline constexpr Paint kRedPaper{Finish::Paper, Color::Hex(0xec4026)};
inline constexpr Paint kAmberPaper{Finish::Paper, Color::Hex(0xee8a30)};
inline constexpr Paint kRedCloth{Finish::Cloth, Color::Hex(0xcc3c28)};
inline constexpr Paint kBlueCloth{Finish::Cloth, Color::Hex(0x1f4258)};
inline constexpr Paint kLinen{Finish::Cloth, Color::Hex(0xf6ecd6)};
inline constexpr Paint kLeaf{Finish::Cloth, Color::Hex(0x4f9e62)};
inline constexpr Paint kStone{Finish::Stone, Color::Hex(0x7d8890)};

}  // namespace paint
}  // namespace spinwright::art
