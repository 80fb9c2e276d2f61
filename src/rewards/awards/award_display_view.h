#pragma once

#include "data/tables/rows.h"
#include "framework/views/screen.h"

namespace spinwright {

// A skin row, a design row, a glue row or gold, with the amount won as its Count.
using Award = std::shared_ptr<PropInfoBase>;

// That many of a table's row. It is a copy, so the table keeps its own Count.
template <class Row>
Award AwardOf(const Row& row, int count = 1) {
    const auto award = std::make_shared<Row>(row);
    award->Count = count;
    return award;
}

// The card of one award.
class AwardDisplayItem : public Component {
public:
    // Fills the card and grows it in, with a fanfare.
    void Show(const Award& prop) { Show(prop, prop->Count); }
    void Show(const Award& prop, int count);
    void SetInfo(const Award& prop, int count);
    void ShowIntroduce() const;

    Ref<ui::Text> NameText;
    Ref<ui::Image> IconImage, BgImage;
    Ref<ui::Button> ClickBtn;

private:
    void OnCreate() override;
    void ShowSkin() const;
    void ShowDesign() const;
    void ShowGlue() const;
    void ShowGold() const;
    void ShowName(const std::string& name, AllEnum::RarityType rarity) const;
    std::string GetName(const std::string& name) const;

    Award baseInfo;
    int Count = 0;
};

// Reveals awards one at a time. It only shows them: the caller grants, saves and uploads.
class AwardDisplayView : public ViewClass {
public:
    // Shows the screen; the callback runs when the player has closed it.
    static void Open(std::vector<Award> awards, std::function<void()> callback = {});
    static Award NewGoldInfo(int count = 3000);

    // For the next showing.
    void SetAwardInfos(std::vector<Award> awards, std::function<void()> on_closed);
    // Sets one award of each kind.
    void Test();

    Template card;
    Ref<ui::GridLayout> Content;
    Ref<ui::Button> ConfirmBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { ClearInfos(); }
    SceneObject& CreateItem(const Award& prop);
    void ClearInfos();
    void CloseView();

    std::vector<Award> infoList;
    std::function<void()> callback;
    // Whether cards are still being revealed, which one is next, and the time gathered towards it.
    bool isShow = false;
    std::size_t index = 0;
    float createTimer = 0;
};

void BuildAwardDisplayView(ui::Builder& screen);

}  // namespace spinwright
