#pragma once
// Composed square pictures for the edit grid: a square's picture made directly at the cell size
// in one pass (nearest-neighbour samples of the tile and its masks), and a cache of such
// pictures bounded by memory that drops the least recently used first.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tile_masks.h"

// The picture of a square at size x size pixels: the same pixels as composing at 40 x 40
// (ComposeSquarePicture) and then stretching, each target pixel taking the source pixel under
// its centre, but without the 40 x 40 step. ComposeSquareInto writes it into out (size * size
// pixels, row after row); false, with nothing written, when the standard picture is null.
bool ComposeSquareInto(uint32_t* out, const QImage& standard, const QImage* pencil, int status,
                       bool pencilMode, const TTileMasks& masks, int size);
QImage ComposeSquareAt(const QImage& standard, const QImage* pencil, int status, bool pencilMode,
                       const TTileMasks& masks, int size);

// What composing one square reads, taken from the pictures beforehand so that composing many
// squares on several threads touches no QImage: the 40 x 40 source and the masks (null: none).
struct TSquareRecipe {
    const uchar* Source = nullptr;
    const uchar* And = nullptr;
    const uchar* Or = nullptr;
    QImage Converted;  // a source that was not 40 x 40 Format_RGB32, brought there
};
// False when the picture to show is null.
bool SquareRecipe(TSquareRecipe& recipe, const QImage& standard, const QImage* pencil, int status,
                  bool pencilMode, const TTileMasks& masks);
// Asks the processor for the source rows a square of this size samples.
void PrefetchRecipe(const TSquareRecipe& recipe, int size);
void ComposeRecipe(uint32_t* out, const TSquareRecipe& recipe, int size);

// Runs fn(i) for i in [0, count), on the calling thread and the global thread pool when count
// is large enough to pay for it. fn must be safe to call from several threads at once.
void ParallelFor(std::size_t count, std::size_t minPerThread,
                 const std::function<void(std::size_t)>& fn);

// Square pictures of side x side pixels by group and slot (for the grid: size and pencil mode,
// tile and status), at most Budget() bytes of pixels. A full cache drops the pictures used
// longest ago, an eighth of the budget at a time, so that a hit costs one store and not a list
// update. The index of a group is a plain vector by slot, so finding a picture needs no
// hashing. Entries are numbered; a number stays valid until its entry is dropped.
class TSquareCache {
  public:
    static constexpr uint32_t None = 0xFFFFFFFFu;
    explicit TSquareCache(std::size_t budgetBytes = std::size_t{64} << 20)
        : m_budget(budgetBytes) {}

    // Entry number by slot, None where there is none; may be shorter than the slots in use.
    // The vector itself stays in place until the cache goes.
    const std::vector<uint32_t>& Slots(uint32_t group) { return m_groups[group]; }
    // The entry of (group, slot), marked as just used, or None.
    uint32_t Find(uint32_t group, uint32_t slot);
    // A new entry for an empty slot with room for side x side pixels, which the caller fills
    // before the next use. May drop others first (never the new one, even when it alone is
    // larger than the budget).
    uint32_t Insert(uint32_t group, uint32_t slot, int side);
    // The same without the pixels' memory, for filling on other threads: Allocate(i) must come
    // before Pixels(i). Allocate may run on several threads at once for different entries.
    uint32_t Reserve(uint32_t group, uint32_t slot, int side);
    void Allocate(uint32_t i) {
        TEntry& e = m_entries[i];
        if (!e.Pixels) e.Pixels.reset(new uint32_t[std::size_t(e.Side) * e.Side]);
    }
    // Marks entry i as just used.
    void Touch(uint32_t i) { m_entries[i].Used = ++m_clock; }
    uint32_t* Pixels(uint32_t i) { return m_entries[i].Pixels.get(); }
    const uint32_t* Pixels(uint32_t i) const { return m_entries[i].Pixels.get(); }
    // Whether entry i still holds (group, slot): a later Insert may have dropped it.
    bool Holds(uint32_t i, uint32_t group, uint32_t slot) const {
        const TEntry& e = m_entries[i];
        return e.Used != 0 && e.Group == group && e.Slot == slot;
    }
    void Clear();

    std::size_t Size() const { return m_entries.size() - m_free.size(); }
    std::size_t Bytes() const { return m_bytes; }
    std::size_t Budget() const { return m_budget; }
    void SetBudget(std::size_t bytes);
    // What an entry of side x side pixels counts against the budget.
    static std::size_t EntryBytes(int side) { return std::size_t(side) * side * 4 + 64; }

  private:
    struct TEntry {
        uint32_t Group = 0;
        uint32_t Slot = 0;
        uint64_t Used = 0;  // m_clock at the last use; 0 for a free entry
        int Side = 0;
        std::unique_ptr<uint32_t[]> Pixels;
    };
    // Drops the least recently used entries until `needed` more bytes fit.
    void MakeRoom(std::size_t needed);

    std::vector<TEntry> m_entries;
    std::vector<uint32_t> m_free;
    std::unordered_map<uint32_t, std::vector<uint32_t>> m_groups;
    uint64_t m_clock = 0;
    std::size_t m_bytes = 0;
    std::size_t m_budget;
};
