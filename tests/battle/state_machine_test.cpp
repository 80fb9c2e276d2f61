#include <gmock/gmock.h>

#include "battle/battle_fsm.h"

namespace spinwright {
namespace {

using testing::ElementsAre;

// Writes down what is done to it, and can hand over to another state from inside its own frame.
class Diary : public IBattleState {
public:
    Diary(std::string name, std::vector<std::string>& lines) : IBattleState(std::move(name)), lines_(lines) {}

    void StateStart() override { Note("start"); }
    void StateUpdate() override {
        Note("frame");
        if (!next) return;
        machine->SwitchState(std::exchange(next, nullptr));
        // Still alive, though the machine has let go of it.
        Note("handed over");
    }
    void StateEnd() override { Note("end"); }

    BattleFSM* machine = nullptr;
    std::shared_ptr<IBattleState> next;

private:
    void Note(const std::string& what) { lines_.push_back(StateName() + " " + what); }

    std::vector<std::string>& lines_;
};

TEST(BattleFSM, EndsTheOldStateBeforeItStartsTheNextAndEndsItOnlyOnce) {
    std::vector<std::string> lines;
    BattleFSM machine;
    // Nothing is current yet.
    machine.StateUpdate();
    machine.SwitchState(nullptr);

    auto launch = std::make_shared<Diary>("launch", lines);
    launch->machine = &machine;
    launch->next = std::make_shared<Diary>("fight", lines);
    machine.SwitchState(launch);
    launch.reset();
    machine.StateUpdate();
    machine.StateUpdate();
    const auto fight = machine.CurrentState();
    machine.SwitchState(fight);
    machine.SwitchState(nullptr);
    machine.SwitchState(nullptr);
    machine.StateUpdate();

    EXPECT_THAT(lines,
                ElementsAre("launch start", "launch frame", "launch end", "fight start", "launch handed over",
                            "fight frame", "fight end", "fight start", "fight end"));
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

}  // namespace
}  // namespace spinwright
