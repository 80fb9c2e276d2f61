/*
 * Reads the tables of designs and skins into maps by id. Each entry spans several lines, and the
 * readers take the words of a line strictly in the order in which they stand there. Input that
 * breaks a rule is reported through the line on which it was found.
 */
#include "bake/props.h"

#include <fmt/format.h>

namespace spinwright::bake {
namespace {

// Expects the line's remaining words to be exactly these, so whatever else the line holds must be
// read first.
void ReadParticulars(Line& line, Prop& prop) {
    prop.name = line.Word("the name");
    prop.price = line.Integer("the price", 0, kLargestAmount);
    prop.durability = line.Number("the durability", 0, 100);
    for (double& value : prop.attributes) value = line.Number("an attribute", 0, 100);
    prop.description = line.Word("the description");
    line.End();
}

std::string ReadColor(Line& line) {
    std::string word = line.Word("a colour");
    // Only lower-case digits pass: #d9a94e is accepted, #D9A94E is not.
    if (word.size() != 7 || word[0] != '#' || word.find_first_not_of("0123456789abcdef", 1) != word.npos) {
        line.Fail(fmt::format("expected a colour like #d9a94e, not '{}'", word));
    }
    return word;
}

Look ReadLook(Line& line) {
    constexpr std::array kKinds = {"wood", "stone", "metal", "gem"};
    // Values in braces are evaluated from left to right, so the order of the fields is also the
    // order of the words in the table. Choice gives an index, which leads back to the word.
    Look look{.kind = kKinds[line.Choice({kKinds[0], kKinds[1], kKinds[2], kKinds[3]})],
              .base = ReadColor(line),
              .accent = ReadColor(line),
              .scale = line.Number("the scale", 0.5, 2),
              .contrast = line.Number("the contrast", 0, 1),
              .gloss = line.Number("the gloss", 0, 1),
              .pattern = line.Integer("the pattern", 0, 2)};
    line.End();
    return look;
}

template <class Row>
Row& AddRow(std::map<int, Row>& rows, int id, const Line& line) {
    // An id that is already present is left unchanged and reported, so one entry cannot overwrite
    // another.
    const auto [row, added] = rows.try_emplace(id);
    if (!added) line.Fail(fmt::format("id {} is taken", id));
    row->second.id = id;
    return row->second;
}

}  // namespace

int ReadRarity(Line& line) {
    // C becomes 1, B 2, A 3 and S 4.
    return line.Choice({"C", "B", "A", "S"}) + 1;
}

std::map<int, Design> ReadDesigns(const std::filesystem::path& tables) {
    std::map<int, Design> designs;
    for (Source source(tables / "designs.txt"); !source.AtEnd();) {
        Line& head = source.Next("suit");
        const int first_id = head.Integer("the first id", 1, kLargestId);
        const int rarity = ReadRarity(head);
        const std::string suit = head.Word("the suit's name");
        head.End();
        for (int part = 0; part < std::ssize(kPartNames); ++part) {
            // A suit states only its first id: with 10, its first part is 10 and the next 11.
            // These ids must be free as well.
            Design& design = AddRow(designs, first_id + part, head);
            design.rarity = rarity;
            design.suit = suit;
            design.part = part;
            ReadParticulars(source.Next(kPartNames[part]), design);
            // The last part keeps the top of the blank, where it meets the part above, and the
            // others keep the bottom.
            const bool is_foot = part + 1 == std::ssize(kPartNames);
            design.profile = ReadOutline(source.Next("outline"), is_foot ? Flush::Top : Flush::Bottom);
        }
    }
    return designs;
}

std::map<int, Skin> ReadSkins(const std::filesystem::path& tables) {
    std::map<int, Skin> skins;
    for (Source source(tables / "skins.txt"); !source.AtEnd();) {
        Line& head = source.Next("skin");
        // The id, the rarity and the particulars share one line, so these reads must stay in this
        // order.
        Skin& skin = AddRow(skins, head.Integer("the id", 1, kLargestId), head);
        skin.rarity = ReadRarity(head);
        ReadParticulars(head, skin);
        Line& look = source.Next("look");
        skin.resource_name = look.Word("the resource name");
        skin.look = ReadLook(look);
    }
    return skins;
}

}  // namespace spinwright::bake
