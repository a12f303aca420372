/*
 * Checks the tool rules with tables of cases, without a window. ChooseTool and TabTool need just
 * values, so their results are compared directly. SquareSizeAllowed also talks to the user, so a
 * scripted dialogs object stands in and its beeps and messages are compared too.
 */
#include <gtest/gtest.h>

#include "scripted_dialogs.h"
#include "tool_choice.h"

namespace {

// Sets the three flags that ChooseTool reads; the other fields keep their defaults.
TEditorState State(bool mapOpen, bool hasFloors, bool partner) {
    TEditorState s;
    s.MapOpen = mapOpen;
    s.HasFloors = hasFloors;
    s.UlmarMode = partner;
    return s;
}

TEST(ToolChoice, EveryTabInEveryState) {
    using R = TToolRefusal;
    struct TCase {
        bool MapOpen, HasFloors, Partner;
        int32_t Tool;
        R Refusal;
    };
    // Rows with several reasons to refuse pin the order of the checks: with neither map nor
    // floors, the map is asked for first.
    const TCase cases[] = {
        {true, true, false, toolSurface, R::None},
        {true, true, false, toolLegend, R::None},
        {true, true, false, toolArea, R::None},
        {false, false, false, toolThread, R::None},
        {false, false, false, toolSurface, R::AskForCreatingMap},
        {false, false, false, toolLegend, R::AskForCreatingMap},
        {false, false, false, toolArea, R::AskForCreatingMap},
        {true, false, false, toolSurface, R::AskForCreatingFloor},
        {true, false, false, toolArea, R::AskForCreatingFloor},
        {true, false, false, toolLegend, R::AskForCreatingFloor},
        // Partner maps never get legends, whatever else holds; the other tools work as usual.
        {true, true, true, toolLegend, R::Beep},
        {false, false, true, toolLegend, R::Beep},
        {true, true, true, toolSurface, R::None},
        {true, false, true, toolArea, R::AskForCreatingFloor},
    };
    for (const TCase& c : cases) {
        // The loop shares its assertions, so the trace tells which row failed.
        SCOPED_TRACE(testing::Message() << c.MapOpen << c.HasFloors << c.Partner << " " << c.Tool);
        const TToolChoice choice = ChooseTool(State(c.MapOpen, c.HasFloors, c.Partner), c.Tool);
        EXPECT_EQ(choice.Refusal, c.Refusal);
        // A refusal must also hand back toolNone, so that a caller reading just Tool gets no tool.
        EXPECT_EQ(choice.Tool, c.Refusal == R::None ? c.Tool : toolNone);
    }
}

TEST(ToolChoice, TabsAndOtherNumbers) {
    EXPECT_EQ(TabTool(0), toolSurface);
    EXPECT_EQ(TabTool(1), toolLegend);
    EXPECT_EQ(TabTool(2), toolArea);
    EXPECT_EQ(TabTool(3), toolThread);
    // -1 and 4 lie directly outside the four tabs and catch a bound that is off by one.
    EXPECT_EQ(TabTool(-1), toolNone);
    EXPECT_EQ(TabTool(4), toolNone);
}

TEST(ToolChoice, ThreadToolKeepsTheLargestSquares) {
    // Compared with the Czech source text, so the test holds only while UiTr returns that text
    // unchanged.
    const std::string reason = "Vlákna lze používat POUZE při největší velikosti políček.";
    struct TCase {
        int32_t Tool;
        int Size;
        bool Expert;
        bool Allowed;
    };
    // The last two rows show that the size limit leaves the surface tool and the state without a
    // tool alone.
    const TCase cases[] = {
        {toolThread, 40, false, true}, {toolThread, 30, false, false},
        {toolThread, 10, true, false}, {toolSurface, 10, false, true},
        {toolNone, 20, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tool << " " << c.Size << " " << c.Expert);
        TEditorState state;
        state.ExpertMode = c.Expert;
        TWindowState window;
        window.ActiveTool = c.Tool;
        // New for each row, so beeps and messages do not add up across rows.
        TScriptedDialogs dialogs;
        EXPECT_EQ(SquareSizeAllowed(state, window, c.Size, dialogs), c.Allowed);
        EXPECT_EQ(dialogs.Beeps, c.Allowed ? 0 : 1);
        // The reason only out of expert mode.
        EXPECT_EQ(dialogs.Messages(), !c.Allowed && !c.Expert ? std::vector<std::string>{reason}
                                                              : std::vector<std::string>{});
    }
}

}  // namespace
