/*
 * Converts the text tables of props, blades, boxes, ranks, tasks and enemies into JSON files, one
 * for each row. Designs and skins are loaded first, because tasks and enemies name them by id and
 * enemies add up their attributes. The other tables go through one shared reader, which handles
 * the id and the end of the line and leaves the columns between to a function for that table. A
 * table is read in full before its first file is written, but files of earlier tables stay if a
 * later one fails.
 */
#include "bake/tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

#include "bake/props.h"

namespace spinwright::bake {
namespace {

using Json = nlohmann::ordered_json;
using Rows = std::map<int, Json>;

// The numbers that the game's enumerations give these.
enum PropType { kSkin = 1, kDesign = 2, kGlue = 3 };
constexpr int kEnemyGyro = 2;

// The rows that other tables refer to.
struct Props {
    std::map<int, Design> designs;
    std::map<int, Skin> skins;
};

// Turns an id in the text into the row it names, so a wrong id is reported at the author's line.
// The result refers into `rows`, which has to outlive it.
template <class Row>
const Row& ReadReference(Line& line, const std::map<int, Row>& rows, std::string_view what) {
    const int id = line.Integer(fmt::format("the {}", what), 1, kLargestId);
    if (!rows.contains(id)) line.Fail(fmt::format("there is no {} {}", what, id));
    return rows.at(id);
}

Json AttributeJson(const Attributes& values) {
    return {{"Attack", values[0]},  {"Defence", values[1]}, {"Quality", values[2]},
            {"Balance", values[3]}, {"Speed", values[4]},   {"Refinement", values[5]}};
}

// Builds the fields that the kinds of prop share. The JSON keeps the order of insertion, so a
// kind's own fields land between the rarity and the prices; one with the name of an earlier field
// would replace its value.
Json PropRow(PropType type, const Prop& prop, const Json& own_fields) {
    Json row = {{"type", type},      {"ID", prop.id},
                {"Name", prop.name}, {"Introduce", prop.description},
                {"Count", 0},        {"RarityInt", prop.rarity}};
    row.update(own_fields);
    row["GoldPrice"] = prop.price;
    row["DiamondPrice"] = 0;
    if (type != kGlue) {
        row["Durability"] = prop.durability;
        row["attribute"] = AttributeJson(prop.attributes);
    }
    return row;
}

Json LookJson(const Look& look) {
    return {{"kind", look.kind},      {"base", look.base},         {"accent", look.accent},
            {"scale", look.scale},    {"contrast", look.contrast}, {"gloss", look.gloss},
            {"pattern", look.pattern}};
}

Json ReadBlade(int id, Line& line) {
    // Braces evaluate from left to right, so the words are consumed in the order of the columns.
    // The other readers here rely on this too, and reordering such fields changes the format of
    // the table.
    return {{"ID", id}, {"Name", line.Word("the name")}, {"Introduce", line.Word("the description")}};
}

Json ReadGlue(int id, Line& line) {
    Prop glue{.id = id,
              .rarity = ReadRarity(line),
              .name = line.Word("the name"),
              .price = line.Integer("the price", 0, kLargestAmount)};
    const int restored = line.Integer("the durability restored", 1, 100);
    glue.description = line.Word("the description");
    return PropRow(kGlue, glue, {{"PropTypeString", "Glue"}, {"FixValue", restored}});
}

Json ReadBox(int id, Line& line) {
    constexpr std::array kKinds = {"Common", "Rare", "Epic", "Legend"};
    // The choices are listed in the order of kKinds, so the position found is also the index of
    // the text to store.
    const char* kind = kKinds[line.Choice({kKinds[0], kKinds[1], kKinds[2], kKinds[3]})];
    Json row = {{"ID", id}, {"typeString", kind}, {"Name", line.Word("the name")}};
    // The stored time is sixty times the number in the table: 5 becomes 300.
    row["LockTime"] = 60 * line.Number("the lock time", 0, kLargestAmount);
    // The first push turns the still empty field into an array, which ends up with four weights in
    // the order of the columns.
    for (int rarity = 0; rarity < 4; ++rarity) row["Probability"].push_back(line.Number("a weight", 0, 1));
    const int least = line.Integer("the least gold", 0, kLargestAmount);
    // The limit has to exceed the least by at least 1, so the range is not empty. With a least of
    // 50, the smallest limit accepted is 51.
    row["Golds"] = {least, line.Integer("the gold limit", least + 1, kLargestAmount)};
    row["Introduce"] = line.Word("the description");
    return row;
}

Json ReadRank(int grade, Line& line) {
    return {{"Grade", grade},
            {"TitleName", line.Word("the title")},
            {"Score", line.Integer("the score", 0, kLargestAmount)},
            {"Introduce", line.Word("the description")}};
}

Json ReadTask(const Props& props, int id, Line& line) {
    Json row = {{"ID", id}, {"Name", line.Word("the name")}};
    row["ReachValue"] = line.Integer("the value to reach", 0, kLargestAmount);
    // Skins and designs have separate ids, so this word decides in which table the next number is
    // looked up.
    const bool gives_skin = line.Choice({"Skin", "Design"}) == 0;
    row["type"] = gives_skin ? kSkin : kDesign;
    row["PropID"] = gives_skin ? ReadReference(line, props.skins, "skin").id
                               : ReadReference(line, props.designs, "design").id;
    row["PropCount"] = line.Integer("the count", 1, kLargestAmount);
    row["Condition"] = line.Word("the condition");
    return row;
}

// Reads three designs, then three skins, and pairs them by position. Each pair becomes a part with
// its own attributes, and the sum over the parts becomes the enemy's.
Json ReadEnemy(const Props& props, int id, Line& line) {
    Json row = {{"type", kEnemyGyro}, {"ID", id}, {"Name", line.Word("the name")}};
    const double completion = line.Number("the completion", 0, 1);
    std::vector<const Design*> designs;
    for (int part = 0; part < std::ssize(kPartNames); ++part) {
        const Design& design = ReadReference(line, props.designs, "design");
        // The designs have to come in the order of kPartNames, so an existing design in the wrong
        // column is refused as well.
        if (design.part != part)
            line.Fail(fmt::format("design {} is no {} part", design.id, kPartNames[part]));
        // The pointers lead into props.designs, which is constant here, so they stay valid while
        // the skins are read.
        designs.push_back(&design);
    }
    Attributes total{};
    for (const Design* design : designs) {
        const Skin& skin = ReadReference(line, props.skins, "skin");
        Attributes own{};
        for (size_t i = 0; i < own.size(); ++i) {
            own[i] = design->attributes[i] + skin.attributes[i];
            total[i] += own[i];
        }
        // The keys count from 1 while the parts count from 0, giving ComBaseInfo1 to ComBaseInfo3.
        row[fmt::format("ComBaseInfo{}", design->part + 1)] = {{"comJson", ProfileText(design->profile)},
                                                               {"skinID", skin.id},
                                                               {"DesignID", design->id},
                                                               {"attribute", AttributeJson(own)}};
    }
    // Only the total is scaled; the parts above keep their full values. Rounding happens once,
    // after the sum, and by default takes halves to the even number: 25 at a completion of 0.5 is
    // 12.5 and becomes 12.
    for (double& value : total) value = std::nearbyint(value * completion);
    row["Introduce"] = line.Word("the description");
    row["Durability"] = 100.0;
    row["attribute"] = AttributeJson(total);
    return row;
}

// Reads a table that has one row on each line, its id first.
Rows ReadRows(const std::filesystem::path& file, const std::function<Json(int, Line&)>& read_row) {
    Rows rows;
    for (Source source(file); !source.AtEnd();) {
        Line& line = source.Next();
        const int id = line.Integer("the id", 1, kLargestId);
        // Each row becomes a file named after its id, so a second row with the same id would
        // replace the first.
        if (rows.contains(id)) line.Fail(fmt::format("id {} is taken", id));
        rows[id] = read_row(id, line);
        // A row reader has to consume its whole line; a surplus column is an error.
        line.End();
    }
    return rows;
}

}  // namespace

void BakeTables(const std::filesystem::path& tables, const std::filesystem::path& resources) {
    const Props props{ReadDesigns(tables), ReadSkins(tables)};
    // Joins the stem and the id into the file name, so the rank of grade 3 goes to
    // Data/StaticData/RankBaseData/RankInfo_3.json.
    const auto write = [&](std::string_view stem, const Rows& rows) {
        for (const auto& [id, row] : rows) {
            WriteFile(resources / fmt::format("Data/StaticData/{}{}.json", stem, id), row.dump(2));
        }
    };

    Rows designs, skins;
    for (const auto& [id, design] : props.designs) {
        designs[id] = PropRow(kDesign, design,
                              {{"designTypeString", kPartNames[design.part]},
                               {"SuitName", design.suit},
                               {"ComJson", ProfileText(design.profile)}});
    }
    for (const auto& [id, skin] : props.skins) {
        skins[id] =
            PropRow(kSkin, skin, {{"ResName", skin.resource_name}, {"MatTypeString", skin.look.kind}});
        // The look goes to a file of its own, named like the ResName in the skin's row. Skins with
        // the same resource name share that file, and the one with the highest id is written last.
        WriteFile(resources / "Materials/SkinMat" / (skin.resource_name + ".json"),
                  LookJson(skin.look).dump(2));
    }
    write("GyroDesignBaseData/GyroDesginInfo_", designs);
    write("GyroSkinBaseData/GyroSkinInfo_", skins);
    write("CutBaseData/CutInfo_", ReadRows(tables / "blades.txt", ReadBlade));
    // The game looks for glue rows under the same file head as skins.
    write("GlueBaseData/GyroSkinInfo_", ReadRows(tables / "glues.txt", ReadGlue));
    write("TreasureBoxBaseData/TreasureBoxBaseInfo_", ReadRows(tables / "boxes.txt", ReadBox));
    write("RankBaseData/RankInfo_", ReadRows(tables / "ranks.txt", ReadRank));
    // bind_front would copy its argument, so cref passes the props by reference. They live until
    // the end of this function, longer than the bound reader.
    write("TaskData/TaskInfo_", ReadRows(tables / "tasks.txt", std::bind_front(ReadTask, std::cref(props))));
    write("EnemyGyroBaseData/GyroInfo_",
          ReadRows(tables / "enemies.txt", std::bind_front(ReadEnemy, std::cref(props))));
}

}  // namespace spinwright::bake
