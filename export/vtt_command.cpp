/*
 * Runs the tabletop export command and converts its remembered choices from and to configuration
 * lines. Run checks that a map and a floor exist, presets the dialog from Settings and the marked
 * area, stores the accepted choices in Settings, asks for a file, and passes everything to
 * WriteVttFile. Settings is updated before the file question, so the choices survive when the user
 * cancels there. Host interfaces do the asking and the progress display, which keeps widgets out
 * of this code.
 */
#include "vtt_command.h"

#include <algorithm>

#include "text_helpers.h"
#include "thread_file.h"
#include "ui_text.h"

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// A number that is absent, unreadable or out of range leaves the default of TVttSettings in place
// instead of being clamped.
TVttSettings ReadVttSettings(const TConfig& config) {
    TVttSettings s;
    const auto ppg = ParseInt(Trimmed(config.ConfigValue("VTT-PPG")));
    if (ppg && *ppg >= kVttMinPixels && *ppg <= kVttMaxPixels) s.PixelsPerGrid = *ppg;
    const auto filter = ParseInt(Trimmed(config.ConfigValue("VTT-FILTER")));
    if (filter && *filter >= sfAll && *filter <= sfKnown) s.StatusItem = *filter;
    // Thread keywords may occur many times, one name per entry, so the whole list is walked. A
    // repeated name is taken once, in the order of its first occurrence.
    for (const TConfigEntry& e : config.ConfigEntries) {
        if (e.Keyword == "VTT-WALL" && !Listed(s.WallThreads, e.Value))
            s.WallThreads.push_back(e.Value);
        if (e.Keyword == "VTT-DOOR" && !Listed(s.DoorThreads, e.Value))
            s.DoorThreads.push_back(e.Value);
    }
    return s;
}

std::vector<std::string> VttSettingsLines(const TVttSettings& s) {
    std::vector<std::string> lines = {"VTT-PPG " + std::to_string(s.PixelsPerGrid),
                                      "VTT-FILTER " + std::to_string(s.StatusItem)};
    // A name the configuration cannot hold (empty, too long) is not remembered.
    auto add = [&lines](const char* key, const std::vector<std::string>& names) {
        // The 9 is the length of the key, 8 characters for either keyword, plus the space: a name
        // of 20 bytes makes a line of 29. Trimming serves the emptiness test alone; the name is
        // written as it is.
        for (const std::string& name : names)
            if (!Trimmed(name).empty() && name.size() + 9 <= MaxConfigLength)
                lines.push_back(std::string(key) + " " + name);
    };
    add("VTT-WALL", s.WallThreads);
    add("VTT-DOOR", s.DoorThreads);
    return lines;
}

TVttCommand::TVttCommand(TEditorState& editor, UserDialogs& dialogs, TExportHost& exportHost,
                         TVttHost& host, const TFolders& folders, const TConfig& config)
    : m_editor(editor),
      m_dialogs(dialogs),
      m_exportHost(exportHost),
      m_host(host),
      m_folders(folders),
      m_config(config) {}

TFileDialogSetup TVttCommand::FileDialog() const {
    TFileDialogSetup setup;
    setup.Title = UiTr("TVttCommand", "Uložit do kterého souboru?");
    setup.Filter = "Universal VTT|*.dd2vtt";
    setup.DefaultExtension = "dd2vtt";
    setup.StartFolder = m_folders.ExportFolder.string();
    setup.AskOverwrite = true;
    return setup;
}

// The floor pointer may be null, so it is not used until both checks have passed.
void TVttCommand::Run() {
    const TFloor* floor = m_editor.Floor();
    if (!m_editor.MapOpen) {
        m_exportHost.AskForCreatingMap();
        return;
    }
    if (!m_editor.HasFloors || !floor) {
        m_exportHost.AskForCreatingFloor();
        return;
    }
    TVttDialogValues values;
    values.FloorName = floor->Name;
    values.FloorWidth = floor->Width();
    values.FloorHeight = floor->Height();
    values.PixelsPerGrid = Settings.PixelsPerGrid;
    values.StatusItem = Settings.StatusItem;
    // The marked area counts on the current floor, cut to the floor.
    int areaFloor = -1;
    TRect area;
    m_exportHost.Area(areaFloor, area);
    // On a floor 20 squares wide, an area from column 15 to 25 is cut to 15 to 19, five squares.
    TRect cut{std::max(area.Left, 0), std::max(area.Top, 0),
              std::min(area.Right, floor->Width() - 1), std::min(area.Bottom, floor->Height() - 1)};
    // The left edge must itself lie on the floor: with Left at -2 the area counts as not marked,
    // while Top at -2 is just cut to 0. An area that lies wholly above or below the floor leaves
    // cut.Top greater than cut.Bottom and is refused too.
    values.AreaMarked = areaFloor == m_editor.CurrentFloor && area.Left >= 0 &&
                        area.Left < floor->Width() && cut.Left <= cut.Right &&
                        cut.Top <= cut.Bottom;
    values.AreaOnly = values.AreaMarked;
    values.Area = values.AreaMarked ? cut : TRect{0, 0, floor->Width() - 1, floor->Height() - 1};
    // Row i of values.Threads is built from threads[i]; the loop after the dialog relies on this
    // to get from a ticked row back to its definition.
    const TKnownThreads threads = LoadKnownThreads(m_folders.ThreadsFolder);
    for (const TThreadDef& t : threads)
        values.Threads.push_back(
            {t.Name, Listed(Settings.WallThreads, t.Name), Listed(Settings.DoorThreads, t.Name)});

    if (!m_host.RunVttDialog(values)) return;
    // The host's answer is clamped again, so the cast to StatusFilter below gets a number between
    // sfAll and sfKnown.
    Settings.PixelsPerGrid = std::clamp(values.PixelsPerGrid, kVttMinPixels, kVttMaxPixels);
    Settings.StatusItem = std::clamp(values.StatusItem, int(sfAll), int(sfKnown));
    // The lists are rebuilt from the rows alone, so a remembered name with no loaded thread is
    // forgotten once the dialog is accepted.
    Settings.WallThreads.clear();
    Settings.DoorThreads.clear();
    TVttParams params;
    params.PixelsPerGrid = Settings.PixelsPerGrid;
    params.Filter = static_cast<StatusFilter>(Settings.StatusItem);
    for (std::size_t i = 0; i < values.Threads.size() && i < threads.size(); ++i) {
        const TVttDialogValues::TThreadRow& row = values.Threads[i];
        // Settings keeps a name once, but params gets the definition of each ticked row, even when
        // two share a name. A thread ticked in both columns goes into both lists.
        if (row.Wall && !Listed(Settings.WallThreads, row.Name))
            Settings.WallThreads.push_back(row.Name);
        if (row.Door && !Listed(Settings.DoorThreads, row.Name))
            Settings.DoorThreads.push_back(row.Name);
        if (row.Wall) params.Walls.push_back(threads[i]);
        if (row.Door) params.Doors.push_back(threads[i]);
    }

    const auto file = m_dialogs.SaveFile(FileDialog());
    if (!file) return;
    const TRect rect = values.AreaOnly && values.AreaMarked
                           ? values.Area
                           : TRect{0, 0, floor->Width() - 1, floor->Height() - 1};
    // An empty catalogue takes the place of m_catalogue when that is null, since the writer is
    // given an object and not a pointer.
    static const TTileCatalogue none;
    TPictureOptions options;
    const int current = m_editor.CurrentFloor;
    // The floor number is captured by value, and the host's answer goes back to the writer as the
    // callback's result.
    options.Progress = [this, current](int done, int total) {
        return m_exportHost.Progress(current, done, total);
    };
    std::string error;
    int result = kPictureFailed;
    try {
        result = WriteVttFile(m_editor.CurrentMap, m_catalogue ? *m_catalogue : none, m_config,
                              current, rect, params, *file, options, &error);
    } catch (const std::exception&) {
        // Progress is ended on this path as well as after a normal return, before any message
        // appears.
        m_exportHost.ProgressDone();
        m_dialogs.Error(UiTr("TVttCommand", "Během exportu došlo k chybě!"));
        return;
    }
    m_exportHost.ProgressDone();
    // Cancelling is reported as information, not as an error. For a failure the writer's own text,
    // if there is one, follows on a new line.
    if (result == kPictureWritten)
        m_dialogs.Info(UiTr("TVttCommand", "Export byl úspěšně proveden."));
    else if (result == kPictureCancelled)
        m_dialogs.Info(UiTr("TVttCommand", "Export zrušen."));
    else
        m_dialogs.Error(UiTr("TVttCommand", "Export selhal!") +
                        (error.empty() ? "" : "\r" + error));
}
