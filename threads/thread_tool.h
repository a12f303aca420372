#pragma once
// The thread tool between its events: the chosen thread, its connection map for the floor it
// was built on, and the status that strokes give (ThreadStatusRadio).

#include <optional>

#include "connection_map.h"
#include "map_model.h"
#include "thread_def.h"

class TThreadTool {
  public:
    // Chooses a thread (a copy is kept, so reloading the thread list cannot pull it away) and
    // builds its map for the current floor. False, and nothing chosen, without a floor.
    bool Choose(const TEditorState& state, const TThreadDef& thread);
    // The thread tab was activated: no thread until one is chosen.
    void Clear();
    bool Chosen() const { return m_thread.has_value(); }
    const TThreadDef* Thread() const { return m_thread ? &*m_thread : nullptr; }

    // The floor list went to another floor: the map of the chosen thread for it.
    void FloorChanged(const TEditorState& state);

    // One press or drag event on square (col, row), the pointer at (x, y) pixels from the
    // cell's corner in a grid of squareSize pixels; true when the square changed. The zones
    // are laid out for 40 pixels, so the point is scaled to them at other sizes.
    bool Stroke(TEditorState& state, int col, int row, int x, int y, int squareSize, bool left);

    // The connection map as it stands (empty until a thread is chosen); the floor it is for.
    const TConnectionMap& ConnectionMap() const { return m_map; }
    int MapFloor() const { return m_floor; }

    // Status given by left strokes: ssHidden, ssPencil, ssNormal or StatusUnchanged.
    int Status = ssNormal;

  private:
    void Rebuild(const TEditorState& state);

    std::optional<TThreadDef> m_thread;
    TConnectionMap m_map;
    int m_floor = -1;
};
