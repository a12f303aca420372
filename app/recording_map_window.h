/*
 * Lets a test run map commands and then check what they asked of the window and in what order. The
 * test fills NewMapAnswers and Settings beforehand; the overrides append to Log or hand those
 * values back. The dialog and the settings query add nothing to Log.
 */
#pragma once
// A TMapWindow for tests of the map commands: records each call in Log, answers the new-map
// dialog from a queue (nullopt = "Zrušit") and keeps what it was shown.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "map_commands.h"

class TRecordingMapWindow : public TMapWindow {
  public:
    std::vector<std::string> Log;
    std::deque<std::optional<TNewMapInput>> NewMapAnswers;
    std::vector<TNewMapSetup> Setups;
    TSavedSettings Settings;

    void HideMainWindow() override { Log.push_back("hide main"); }
    void ShowMainWindow() override { Log.push_back("show main"); }
    void ShowLoadingWindow() override { Log.push_back("show loading"); }
    void HideLoadingWindow() override { Log.push_back("hide loading"); }
    void ShowSavingWindow() override { Log.push_back("show saving"); }
    void HideSavingWindow() override { Log.push_back("hide saving"); }
    void SetDefaultLook() override { Log.push_back("default look"); }
    void PrepareEditGrid(int floor) override { Log.push_back("grid " + std::to_string(floor)); }
    void MapFloorListUpdate() override { Log.push_back("floor list"); }
    void HelpGroupUpdate() override { Log.push_back("help"); }
    void Repaint() override { Log.push_back("repaint"); }
    std::optional<TNewMapInput> RunNewMapDialog(const TNewMapSetup& setup) override {
        // Kept before the answer is chosen, so a cancelled dialog is recorded too.
        Setups.push_back(setup);
        if (NewMapAnswers.empty()) return std::nullopt;
        auto answer = NewMapAnswers.front();
        NewMapAnswers.pop_front();
        return answer;
    }
    TSavedSettings CurrentSettings() override { return Settings; }
    // Matches a whole entry, whatever its position or count: "grid" does not find "grid 0".
    bool Saw(const std::string& entry) const {
        return std::find(Log.begin(), Log.end(), entry) != Log.end();
    }
};
