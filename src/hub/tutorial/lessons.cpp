/*
 * Holds the script of the tutorial as data: what each lesson points at, in which view, and the
 * words it shows. Three chapters build their own lists, covering the making of a gyro, the first
 * battle and the settlement after it. Lessons joins them in that order and turns the square
 * brackets in the tips into coloured text. Small helpers build the common kinds of cue, and the
 * rest are written out in full.
 */
#include "hub/tutorial/lessons.h"

#include "engine/ui/text/rich_text.h"
#include "framework/views/screen.h"

namespace spinwright {
namespace {

using enum GuideStepName;
using enum Lesson::Kind;

// Short names for the views that the cues point at. The two that only Battle_StartGame uses are
// spelled out there.
constexpr const char* kHub = UIViewName::UI_BOTTOMBAR_VIEW;
constexpr const char* kPicks = UIViewName::UI_SELECT_SKIN_AND_DESIGN_VIEW;
constexpr const char* kBench = UIViewName::UI_GENERATE_GYRO_VIEW;
constexpr const char* kFinished = UIViewName::UI_COMPLETE_GYRO_VIEW;
constexpr const char* kStands = UIViewName::UI_SHOW_BATTLE_GYRO_VIEW;
constexpr const char* kPicker = UIViewName::UI_BATTLE_SELECT_GYRO_VIEW;
constexpr const char* kMatch = UIViewName::UI_MATCHING_RESULTS_VIEW;
constexpr const char* kSettlement = UIViewName::UI_ACCOUNTING_VIEW;

// A hole around one widget, with the hand on it.
Cue Tap(const char* view, const char* widget, const char* tip) {
    // The widget is given twice, once for the hole and once as the place of the hand.
    return {view, {widget}, tip, widget};
}

Lesson Note(GuideStepName name, const char* view, const char* widget, const char* tip) {
    // The hand is left empty, since a note of kind Tell explains a widget and does not ask for a
    // tap on it.
    return {name, Tell, {{view, {widget}, tip, "", ui::Inset(-14, -8)}}};
}

Lesson HubTab(GuideStepName name, const char* tab, const char* tip) {
    Cue cue = Tap(kHub, tab, tip);
    // CircleGuide draws its circle through the corners of the target, so the width given to it
    // also decides the radius.
    cue.inset = {.left = 8, .right = 8};
    return {name, Do, {cue}, GuideType::Circle};
}

std::vector<Lesson> Making() {
    // The lessons move from the picks to the bench and on to the finished gyro. TipMoveCut and
    // TipStartGenerateGyroSelf name no widget, so their insets alone describe the area.
    return {
        HubTab(StartGenerateGyro, "GenerateTog", "欢迎来到工坊，小师傅！\n先来亲手旋一只[属于你的陀螺]吧。"),
        {SelectSkin_1,
         Do,
         {Tap(kPicks, "Right_Tog_Group/Tog_1", "陀螺分上、中、下三段。\n点右边的格子，给上部选[材质]。")}},
        {SelectDesign_1,
         Do,
         {Tap(kPicks, "Left_Tog_Group/Tog_1", "再点左边的格子，选一张[图纸]。\n图纸决定这一段的形状。")}},
        Note(Tip_Expend_SkinOrDesign, kPicks, "ShowView",
             "你的图纸和材质都列在这里。\n图纸可以反复用，[材质会消耗]，\n只有颗粒木取之不尽。"),
        {Tip_Switch_SkinOrDesign,
         Do,
         {{kPicks,
           {"Left_Tog_Group", "Right_Tog_Group"},
           "[六个格子都要选好]才能开工。\n把带加号的格子挨个点一遍吧。",
           "Plus"}}},
        {ClickBtnToGenerateGyro, Do, {Tap(kPicks, "ConfirmButton", "料备齐了，上车床！")}},

        {TipMoveCut,
         TellDrag,
         {{kBench,
           {},
           "在空白处[按住拖动]，刻刀就跟着走。\n把图纸轮廓以外的料削掉。\n削掉的补不回来，慢慢来！",
           "",
           {.left = 16, .right = 16, .top = 190, .bottom = 504}}}},
        {TipCutUIInfo,
         Tell,
         {{kBench,
           {"CutGroup", "CutSizeSlider", "CutDragSlider"},
           "这里可以换刀、调刀口[大小]。\n[阻力]越大，刀走得越慢越稳，\n修细节时把它调高。",
           "",
           ui::Inset(-18, -4)}}},
        Note(TipHideDesign, kBench, "HideTog", "想看看雕成了什么样？\n勾上它就能暂时[隐藏图纸]。"),
        Note(TipHideShakc, kBench, "ShakeTog", "下刀时会有[震动]，\n不喜欢可以在这里关掉。"),
        Note(TipNextCom, kBench, "ConfirmBtn", "雕好一段就点[确定]，换下一段。\n确定之后就不能回头改了。"),
        // Only the header stays covered, so that its return button cannot lead out of the tutorial.
        {TipStartGenerateGyroSelf,
         Do,
         {{kBench,
           {},
           "轮到你了！[拖动刻刀]照着图纸雕，\n每雕好一段点[确定]，一共三段。",
           "",
           {.left = -40, .right = -40, .top = 120, .bottom = -40}}}},

        Note(TipComplete, kFinished, "LookCompleteGyroView",
             "出炉啦！三段合在一起，\n就是你[亲手旋的陀螺]。"),
        Note(TipAttribute, kFinished, "CompleteMsg",
             "雕得越像图纸，[完成度]越高，\n图纸和材质的[属性]就发挥得越足。"),
        Note(TipCompleteRadar, kFinished, "RadarControl", "[六项属性]都画在这张图上，\n撑得越满，陀螺越强。"),
        Note(TipDurability, kFinished, "DurabilitySlider",
             "每次出战都会磨掉一点[耐久]，\n磨光了要用胶水修好才能再战。"),
        Note(ModifyGyroName, kFinished, "ChangeNameBar",
             "好陀螺要有个响亮的[名字]。\n收下之前，都可以在这里改。"),
        {CompleteView_ToMainScene,
         DoFreely,
         {Tap(kFinished, "ConfirmButton", "满意就[收下陀螺]吧！\n想先改名，就点一下别处收起提示。")}},
    };
}

std::vector<Lesson> Battle() {
    // Kept in a variable because three lessons use it: alone in Battle_ClickStand, and as the
    // second cue, after the one for the picker, in Battle_SelectGyro and Battle_OkBtn.
    const Cue main_stand = Tap(kStands, "main", "点中间的[主将台]，\n派一只陀螺出战。");
    return {
        HubTab(IntoBattle, "BattleTog", "有了陀螺，就去会会别的匠人。\n到[对战]场上试试身手！"),
        {Battle_ClickStand, Do, {main_stand}},
        {Battle_SelectGyro,
         Do,
         {{kPicker, {"Left View"}, "选中你刚做好的[陀螺]。", "Left View/GyroName"}, main_stand}},
        // The list stays within reach, since a worn-out gyro has to be exchanged for another.
        {Battle_OkBtn,
         Do,
         {{kPicker, {"Left View", "ConfirmButton"}, "就是它了！点[确定]让它上台。", "ConfirmButton"},
          main_stand}},
        {Battle_StartGame,
         Do,
         {{UIViewName::UI_MATCHING_VIEW, {}, "", "", ui::Inset(-100)},
          Tap(UIViewName::UI_READYPLAYVIEW_VIEW, "HighLadderBtn",
              "来一场[天梯赛]：一对一，\n转到最后的就是赢家。")}},
        Note(MatchResult_UserInfo, kMatch, "Page/Player", "找到对手了！\n下面是[你]和你的出战陀螺。"),
        Note(MatchResult_EnemyInfo, kMatch, "Page/Enemy", "上面是[对手]。\n比比属性，看看自己差在哪一项。"),
        {MatchResult_StartGame,
         Do,
         {Tap(kMatch, "ConfirmBtn",
              "开战后[按住战斗盘拖动]，松手发射。\n拖动的方向还会分配[属性加成]"
              "：\n拖向哪一角，哪项属性就更强。")}},
    };
}

// The mode menu has no way back during the tutorial, so the boxes are explained here and not at their shelf.
std::vector<Lesson> Settlement() {
    // Accounting_GetBox has two cues with different words, BoxImage for a box just won and BoxWell
    // for a defeat. Every other lesson in this chapter has a single cue.
    return {
        Note(Accounting_GetCoin, kSettlement, "Bg/Coin", "不论输赢都有[金币]拿，\n结束得越快，给得越多。"),
        Note(Accounting_Durability, kSettlement, "DSlider_1",
             "这一战磨掉了一点[耐久]。\n记得常去[收藏]里修一修。"),
        {Accounting_GetBox,
         Tell,
         {{kSettlement, {"BoxImage"}, "旗开得胜，赢到一个[宝箱]！\n每赢一场都有机会再添一个。"},
          {kSettlement, {"BoxWell"}, "胜败是常事，别灰心！\n打赢一场就能得到一个[宝箱]。"}}},
        Note(MainScene_SelectBox, kSettlement, "BoxWell",
             "得到的宝箱都存在[大厅]的宝箱位，\n位置有限，记得及时打开。"),
        Note(OpenBoxTip_1, kSettlement, "BoxWell", "宝箱要等[倒计时]走完才能开，\n越稀有的等得越久。"),
        Note(OpenBoxTip_2, kSettlement, "BoxWell", "等不及的话，\n看一段[视频]也能提前打开。"),
        Note(CloseAwardUI, kSettlement, "BoxWell", "箱子里有新的[图纸]和[材质]，\n用它们能旋出更强的陀螺。"),
        {Accounting_ReturnMainScene,
         Tell,
         {Tap(kSettlement, "ReturnBtn", "恭喜，你[出师]了！\n回大厅去，旋一只更好的陀螺吧。")}},
    };
}

// Words in square brackets are stressed.
std::string Stressed(std::string tip) {
    // Each round removes one pair of brackets and searches again from the front. The coloured text
    // must therefore contain no opening bracket of its own, or the loop would not end. Every '['
    // in a tip needs a ']' after it.
    for (auto open = tip.find('['); open != std::string::npos; open = tip.find('[')) {
        const auto length = tip.find(']', open) - open;
        // In "pick [oak] now" open is 5 and length is 4, so five characters from the '[' are
        // replaced, and the three from position 6, "oak", are what gets coloured.
        tip.replace(open, length + 1, ui::Colored(tip.substr(open + 1, length - 1), theme::kGold));
    }
    // A tip without brackets, the empty one included, comes back unchanged.
    return tip;
}

}  // namespace

std::vector<Lesson> Lessons() {
    std::vector<Lesson> lessons;
    // The order of the chapters here is the order of the lessons in the result. The elements of a
    // braced list are const, so the lessons are copied out of it and not moved.
    for (const auto& chapter : {Making(), Battle(), Settlement()})
        lessons.insert(lessons.end(), chapter.begin(), chapter.end());
    // Done once on the joined list, so the chapters can keep plain brackets in their texts. The
    // loops take references because the tips are changed in place.
    for (Lesson& lesson : lessons) {
        for (Cue& cue : lesson.cues) cue.tip = Stressed(cue.tip);
    }
    return lessons;
}

}  // namespace spinwright
