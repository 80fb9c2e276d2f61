/*
 * Gives platform::FieldList the names and members of each kind of table row. Skins, designs and
 * glues start with the list of their shared base and then add their own fields. The other rows
 * derive straight from platform::Record and list everything themselves. A member that is missing
 * from its list stays unknown to whatever works through the list.
 */
#include "data/tables/rows.h"

namespace spinwright {

void PropInfoBase::ListFields(platform::FieldList& fields) {
    // For a row that comes through StaticTable::GetInfoById, the table's own kind replaces this
    // value after reading.
    fields.Add("type", type);
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Introduce", Introduce);
    fields.Add("Count", Count);
    fields.Add("RarityInt", RarityInt);
}

void GyroSkinBaseInfo::ListFields(platform::FieldList& fields) {
    // Without this call the ID, the name and the other shared fields would drop out of the list.
    PropInfoBase::ListFields(fields);
    fields.Add("ResName", ResName);
    // Listed as plain text. MatType() parses it at each call, so a name that fits no enumerator
    // throws there and not while the fields are listed.
    fields.Add("MatTypeString", MatTypeString);
    fields.Add("GoldPrice", GoldPrice);
    fields.Add("DiamondPrice", DiamondPrice);
    fields.Add("Durability", Durability);
    fields.Add("attribute", attribute);
}

void GyroDesignBaseInfo::ListFields(platform::FieldList& fields) {
    PropInfoBase::ListFields(fields);
    fields.Add("designTypeString", designTypeString);
    fields.Add("SuitName", SuitName);
    fields.Add("ComJson", ComJson);
    fields.Add("GoldPrice", GoldPrice);
    fields.Add("DiamondPrice", DiamondPrice);
    fields.Add("Durability", Durability);
    fields.Add("attribute", attribute);
}

void GlueBaseInfo::ListFields(platform::FieldList& fields) {
    PropInfoBase::ListFields(fields);
    fields.Add("PropTypeString", PropTypeString);
    fields.Add("GoldPrice", GoldPrice);
    fields.Add("DiamondPrice", DiamondPrice);
    fields.Add("FixValue", FixValue);
}

void CutBaseInfo::ListFields(platform::FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Introduce", Introduce);
}

void GyroComBaseInfo::ListFields(platform::FieldList& fields) {
    // Begins with a small c, unlike the ComJson of a design.
    fields.Add("comJson", comJson);
    fields.Add("skinID", skinID);
    fields.Add("DesignID", DesignID);
    fields.Add("attribute", attribute);
}

void GyroBaseInfo::ListFields(platform::FieldList& fields) {
    // A GyroType, not a PropType. This row is no PropInfoBase, so the table does not stamp it.
    fields.Add("type", type);
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Introduce", Introduce);
    fields.Add("ComBaseInfo1", ComBaseInfo1);
    fields.Add("ComBaseInfo2", ComBaseInfo2);
    fields.Add("ComBaseInfo3", ComBaseInfo3);
    fields.Add("Durability", Durability);
    fields.Add("attribute", attribute);
}

void RankBaseInfo::ListFields(platform::FieldList& fields) {
    // Takes the place of an ID, which this row lacks: StaticTable::SaveInfo names the resource by
    // it.
    fields.Add("Grade", Grade);
    fields.Add("TitleName", TitleName);
    fields.Add("Score", Score);
    fields.Add("Introduce", Introduce);
}

void TaskInfo::ListFields(platform::FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Condition", Condition);
    fields.Add("ReachValue", ReachValue);
    // TaskInfo is no PropInfoBase either, so this stays as it was read.
    fields.Add("type", type);
    fields.Add("PropID", PropID);
    fields.Add("PropCount", PropCount);
}

void TreasureBoxBaseInfo::ListFields(platform::FieldList& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
    fields.Add("Introduce", Introduce);
    fields.Add("typeString", typeString);
    fields.Add("LockTime", LockTime);
    fields.Add("Probability", Probability);
    fields.Add("Golds", Golds);
}

}  // namespace spinwright
