#include "thread_tool.h"

namespace {

const TFloor* CurrentFloorOf(const TEditorState& state) {
    const auto& floors = state.CurrentMap.Floors;
    if (!state.MapOpen || !state.HasFloors || state.CurrentFloor < 0 ||
        state.CurrentFloor >= int(floors.size()))
        return nullptr;
    return &floors[state.CurrentFloor];
}

}  // namespace

bool TThreadTool::Choose(const TEditorState& state, const TThreadDef& thread) {
    if (!CurrentFloorOf(state)) {
        Clear();
        return false;
    }
    m_thread = thread;
    Rebuild(state);
    return true;
}

void TThreadTool::Clear() {
    m_thread.reset();
}

void TThreadTool::FloorChanged(const TEditorState& state) {
    if (m_thread) Rebuild(state);
}

void TThreadTool::Rebuild(const TEditorState& state) {
    const TFloor* floor = CurrentFloorOf(state);
    m_floor = floor ? state.CurrentFloor : -1;
    if (floor)
        BuildConnectionMap(*floor, *m_thread, m_map);
    else
        m_map.Reset(0, 0);
}

bool TThreadTool::Stroke(TEditorState& state, int col, int row, int x, int y, int squareSize,
                         bool left) {
    if (!m_thread) return false;
    const TFloor* floor = CurrentFloorOf(state);
    if (!floor) return false;
    // Rows, columns or floors changed by other commands since the map was built: a map of the
    // wrong shape would point past the floor, so it is built again for what is there now.
    if (m_floor != state.CurrentFloor || !m_map.Fits(*floor)) Rebuild(state);
    if (squareSize > 0 && squareSize != 40) {
        x = x * 40 / squareSize;
        y = y * 40 / squareSize;
    }
    return ThreadStroke(state, m_map, *m_thread, col, row, x, y, left, Status);
}
