/*
 * Drives the widgets as a player would, through pointer, wheel, key and text events, and checks
 * what their handlers report. Each event gets a frame of its own, and positions are read from the
 * layout after a frame has run. Handlers append to the trace, so an empty trace means that nothing
 * reacted. Text layout and rich text are tested directly, without events.
 */
#include "art/kit/builder.h"
#include "engine/engine_test.h"
#include "engine/input/input.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui.h"

namespace spinwright {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public EngineTest {
protected:
    void Feed(Input::Event event) {
        Input::Push(std::move(event));
        Frames();
    }
    // Presses, moves in equal parts and releases. With zero steps the loop is skipped, so nothing
    // is divided by zero and the result is a tap.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Frames();
        Feed(Input::PointerButton{from, true});
        for (int step = 1; step <= steps; ++step)
            Feed(Input::PointerMove{Lerp(from, to, 1.0f * step / steps)});
        Feed(Input::PointerButton{to, false});
    }
    void Tap(const Component& widget) { Drag(Middle(widget), Middle(widget), 0); }
    // Runs a frame first so that the box reflects changes just made to the layout.
    Vec2 Middle(const Component& widget) {
        Frames();
        return ui::Rect::Of(widget.Object()).ScreenBox().Center();
    }
    // Returns the button it was given so that it can wrap the call that builds one. The handler
    // keeps a reference to the button and reads its name at the click.
    ui::Button& Noting(ui::Button& button) {
        button.clicked.Add([this, &button] { trace.push_back(button.Object().Name()); });
        return button;
    }

    ui::Builder screen = ui::AddCanvas(SceneObject::Create("Canvas"));
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenUsableUncoveredAndReleasedOnIt) {
    ui::Button& button = Noting(screen.Button("ok", "确定"));
    // A click needs both ends on the button: this drag leaves it before the release, and the next
    // one only ends on it.
    Drag(Middle(button), {20, 20}, 3);
    Drag({20, 20}, Middle(button), 3);
    button.SetInteractable(false);
    Tap(button);
    button.SetInteractable(true);
    // Built after the button, the backdrop covers it and takes the tap.
    ui::Graphic& backdrop = screen.Backdrop();
    Tap(button);
    EXPECT_THAT(trace, IsEmpty());

    backdrop.SetActive(false);
    Tap(button);
    EXPECT_THAT(trace, ElementsAre("ok"));
}

TEST_F(WidgetsTest, TogglesAndSlidersRunTheirHandlersWhenTheValueChanges) {
    const ui::Builder row = screen.TabRow("Tabs", ui::TopBand(0, 100));
    ui::Toggle &a = row.Chip("a", "木"), &b = row.Chip("b", "石");
    for (ui::Toggle* tab : {&a, &b}) {
        tab->changed.Add(
            [this, tab](bool on) { trace.push_back(tab->Object().Name() + (on ? " on" : " off")); });
    }
    a.SetOn(true);
    // The toggle is already on, so the handler does not run a second time.
    a.SetOn(true);
    // Tapping one tab switches the other off first, which is why its mark comes before the new
    // one.
    Tap(b);
    ui::Slider& slider = screen.Slider("Size", ui::Center, {.max = 4, .whole_numbers = true});
    slider.changed.Add([this](float value) { trace.push_back(fmt::format("{}", value)); });
    // Pressing the middle sets 2 and the move to the right sets 4. The 9 set afterwards is clamped
    // to 4, which is no change and leaves no mark.
    Drag(Middle(slider), {1080, 0}, 1);
    slider.SetValue(9);
    EXPECT_THAT(trace, ElementsAre("a on", "a off", "b on", "2", "4"));
}

TEST_F(WidgetsTest, AListScrollsByDragInertiaAndWheelAndMasksItsCells) {
    ui::List& list = screen.ScrollGrid("List", ui::Sized(400, 400), {.columns = 2, .cell_height = 100});
    list.Cell("Cell", [this](ui::Builder& cell) { Noting(cell.TapArea("Area")); });
    // Sixty cells in two columns make 30 rows, far more than the 400 high view holds.
    for (int i = 0; i < 60; ++i) list.AddCell();
    SceneObject& last = *list.CellParent().Children().back();
    // The middle of the list lies between the two columns, so the point is shifted by half a
    // column.
    const Vec2 on_a_cell = Middle(list) + Vec2(100, 30);
    EXPECT_FALSE(ui::VisibleBox(last));
    // This point is 370 below the middle, outside the 400 high view, where hidden cells must not
    // take hits.
    EXPECT_EQ(ui::HitTest(on_a_cell - Vec2(0, 400)), nullptr);

    Drag(on_a_cell, on_a_cell + Vec2(0, 200), 5);
    const float at_release = list.Scroll().Offset();
    Wait(3);
    EXPECT_GT(at_release, 100);
    // The list moves on after the release, so this growth comes from inertia alone.
    EXPECT_GT(list.Scroll().Offset(), at_release + 50);
    EXPECT_THAT(trace, IsEmpty()) << "a drag is no click";

    // The drag ended 230 above the middle, just outside the list, so the pointer must return
    // before the wheel can act on it.
    Feed(Input::PointerMove{on_a_cell});
    Feed(Input::WheelTurn{-100});
    Wait(3);
    // The bar reads 0 at the end of the list, where the last cell can be tapped.
    EXPECT_NEAR(list.Scroll().Bar()->Value(), 0, 1e-3f);
    Tap(last.Child("Area").Require<ui::Button>());
    EXPECT_THAT(trace, ElementsAre("Area"));
}

TEST_F(WidgetsTest, AnInputFieldTakesCompositionAndPasteAndShowsThemLiterally) {
    ui::InputField& field = screen.Input("Name", "名字", ui::Center, 6);
    field.edit_ended.Add([this](const std::string& text) { trace.push_back(text); });
    Feed(Input::TypedText{"unfocused"});
    Tap(field);
    Feed(Input::ComposedText{"qing"});
    // Text still being composed is shown but is not yet part of the field's value.
    EXPECT_EQ(ui::VisibleTexts().back().text, "qing");
    EXPECT_EQ(field.GetText(), "");

    Feed(Input::TypedText{"青岚"});
    Feed(Input::KeyChange{Key::Backspace, true});
    // The line break is dropped and the limit of 6 counts characters, not bytes: 青, the three of
    // the tag, p and a.
    Feed(Input::TypedText{"<b>\npasted"});
    EXPECT_EQ(ui::VisibleTexts().back().text, field.GetText());
    // A press outside the field ends the edit and runs the handler.
    Drag({20, 20}, {20, 20}, 0);
    EXPECT_THAT(trace, ElementsAre("青<b>pa"));
}

TEST_F(WidgetsTest, TextWrapsBetweenChineseCharactersAndShrinksToFit) {
    const auto letters = ui::ParseLiteralText("一二三四，五六七");
    const ui::TextStyle style{.size = 30};
    const ui::TextLayout wrapped = ui::LayOutText(letters, style, {125, ui::kUnbounded});
    ASSERT_EQ(wrapped.lines.size(), 3u);
    // Four letters of size 30 fill 120 of 125, so the comma would open the second line. The letter
    // before it moves down with it.
    EXPECT_EQ(wrapped.lines[1].letters[0].letter.code, U'四') << "no line starts with a comma";
    const ui::TextLayout ending =
        ui::LayOutText(ui::ParseLiteralText("一二三四五六七八九。"), style, {125, ui::kUnbounded});
    ASSERT_EQ(ending.lines.size(), 3u);
    // Filling the lines would leave 九。 at the end, one character and its stop, so 八 joins them.
    EXPECT_EQ(ending.lines[2].letters.size(), 3u) << "no paragraph ends in a lone character";

    // Eight letters of size 30 need 240 on one line, and two lines need more than 40 in height, so
    // only a smaller size fits.
    const ui::TextLayout shrunk = ui::LayOutText(letters, style, {200, 40});
    EXPECT_LT(shrunk.font_size, 30);
    EXPECT_LE(shrunk.size.x, 200);
    EXPECT_LE(shrunk.size.y, 40);
}

TEST(RichText, KnowsColourAndBoldAndLeavesTheRestAsText) {
    const auto letters = ui::ParseRichText("a<color=#ff0000><b>b</b>c</color>d");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_TRUE(letters[1].bold && !letters[2].bold);
    EXPECT_TRUE(letters[2].color == kRed && !letters[3].color);
    for (const std::string text : {"1 < 2 > 0", "<color=#zz>x", "<i>x</i>", "<b"}) {
        EXPECT_EQ(ui::PlainTextOf(ui::ParseRichText(text)), text);
    }
    // The closing tag would end the surrounding colour if it were not escaped.
    const std::string typed = "</color><b><lt>";
    EXPECT_EQ(ui::PlainTextOf(ui::ParseRichText(ui::Colored(ui::EscapeRichText(typed), kRed))), typed);
}

}  // namespace
}  // namespace spinwright
