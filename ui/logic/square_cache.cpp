#include "square_cache.h"

#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "map_model.h"
#include "pencil_look.h"

namespace {
constexpr int PictureSize = 40;

bool IsTilePicture(const QImage& image) {
    return image.format() == QImage::Format_RGB32 && image.width() == PictureSize &&
           image.height() == PictureSize;
}
}  // namespace

bool SquareRecipe(TSquareRecipe& recipe, const QImage& standard, const QImage* pencil, int status,
                  bool pencilMode, const TTileMasks& masks) {
    const bool showPencil = pencilMode && status == ssPencil;
    const QImage& chosen = showPencil && pencil && !pencil->isNull() ? *pencil : standard;
    // Pictures of the catalogue are 40 x 40 already; others are brought there first, as the
    // 40 x 40 composition does.
    recipe = TSquareRecipe();
    if (!IsTilePicture(chosen)) {
        recipe.Converted = ToTileSize(chosen);
        if (recipe.Converted.isNull()) return false;
    }
    recipe.Source = (recipe.Converted.isNull() ? chosen : recipe.Converted).constBits();
    const QImage* andMask = nullptr;
    const QImage* orMask = nullptr;
    if (!showPencil) {
        switch (status) {
            case ssHidden:
                andMask = &masks.UnKnownMask;
                orMask = &masks.UnKnown2Mask;
                break;
            case ssMixed:
                andMask = &masks.UnSeenMask;
                orMask = &masks.UnKnown2Mask;
                break;
            case ssPencil:
                andMask = &masks.UnSeenMask;
                orMask = &masks.UnSeen2Mask;
                break;
            default:
                break;
        }
    }
    // Unusable masks leave the plain picture, never a stray read.
    if (andMask && IsTilePicture(*andMask) && IsTilePicture(*orMask)) {
        recipe.And = andMask->constBits();
        recipe.Or = orMask->constBits();
    }
    return true;
}

namespace {
// Source column and row under each target pixel's centre.
struct TSamples {
    int Fixed[PictureSize * 8];
    std::vector<int> Big;
    int* At;
    explicit TSamples(int size) : At(size <= PictureSize * 8 ? Fixed : nullptr) {
        if (!At) {
            Big.resize(static_cast<std::size_t>(size));
            At = Big.data();
        }
        for (int i = 0; i < size; ++i) At[i] = ((2 * i + 1) * PictureSize) / (2 * size);
    }
};
constexpr qsizetype Stride = PictureSize * 4;  // of a 40 x 40 Format_RGB32 picture
}  // namespace

void PrefetchRecipe(const TSquareRecipe& recipe, int size) {
    if (!recipe.Source || size <= 0) return;
    int last = -1;
    for (int y = 0; y < size; ++y) {
        const int row = ((2 * y + 1) * PictureSize) / (2 * size);
        if (row == last) continue;
        last = row;
        const uchar* line = recipe.Source + row * Stride;
        // 160 bytes a row: up to four cache lines when the row does not start on one.
        for (int b = 0; b < Stride; b += 64) __builtin_prefetch(line + b);
        __builtin_prefetch(line + Stride - 1);
    }
}

void ComposeRecipe(uint32_t* out, const TSquareRecipe& recipe, int size) {
    const TSamples samples(size);
    const int* sx = samples.At;
    for (int y = 0; y < size; ++y) {
        const int row = sx[y];
        const auto* s = reinterpret_cast<const uint32_t*>(recipe.Source + row * Stride);
        uint32_t* d = out + std::size_t(y) * size;
        if (recipe.And) {
            const auto* a = reinterpret_cast<const uint32_t*>(recipe.And + row * Stride);
            const auto* o = reinterpret_cast<const uint32_t*>(recipe.Or + row * Stride);
            for (int x = 0; x < size; ++x) {
                const int c = sx[x];
                d[x] = (s[c] & a[c]) | o[c] | 0xFF000000u;
            }
        } else {
            for (int x = 0; x < size; ++x) d[x] = s[sx[x]];
        }
    }
}

bool ComposeSquareInto(uint32_t* out, const QImage& standard, const QImage* pencil, int status,
                       bool pencilMode, const TTileMasks& masks, int size) {
    TSquareRecipe recipe;
    if (size <= 0 || !SquareRecipe(recipe, standard, pencil, status, pencilMode, masks))
        return false;
    ComposeRecipe(out, recipe, size);
    return true;
}

QImage ComposeSquareAt(const QImage& standard, const QImage* pencil, int status, bool pencilMode,
                       const TTileMasks& masks, int size) {
    if (size <= 0) return {};
    QImage out(size, size, QImage::Format_RGB32);
    std::vector<uint32_t> pixels(std::size_t(size) * size);
    if (!ComposeSquareInto(pixels.data(), standard, pencil, status, pencilMode, masks, size))
        return {};
    for (int y = 0; y < size; ++y)
        std::copy_n(pixels.data() + std::size_t(y) * size, size,
                    reinterpret_cast<uint32_t*>(out.scanLine(y)));
    return out;
}

// ---- ParallelFor --------------------------------------------------------------------------

namespace {
// Shared by the caller and its workers. A worker the pool never runs (its thread could not be
// created: QThreadPool gives no error then) or runs only after the caller returned finds every
// index taken and does nothing, so the caller waits only for workers inside the loop.
struct TParallelWork {
    std::atomic<std::size_t> Next{0};
    std::size_t Count = 0;
    std::size_t Chunk = 1;
    const std::function<void(std::size_t)>* Fn = nullptr;
    std::mutex Mutex;
    std::condition_variable Left;
    int Active = 0;  // workers between entering and leaving Run

    void Run() {
        for (;;) {
            const std::size_t first = Next.fetch_add(Chunk);
            if (first >= Count) return;
            const std::size_t last = std::min(Count, first + Chunk);
            for (std::size_t i = first; i < last; ++i) (*Fn)(i);
        }
    }
};

class TParallelWorker : public QRunnable {
  public:
    explicit TParallelWorker(std::shared_ptr<TParallelWork> work) : m_work(std::move(work)) {}
    void run() override {
        {
            std::lock_guard lock(m_work->Mutex);
            ++m_work->Active;
        }
        m_work->Run();
        std::lock_guard lock(m_work->Mutex);
        --m_work->Active;
        m_work->Left.notify_all();
    }

  private:
    std::shared_ptr<TParallelWork> m_work;
};
}  // namespace

void ParallelFor(std::size_t count, std::size_t minPerThread,
                 const std::function<void(std::size_t)>& fn) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const std::size_t cores = static_cast<std::size_t>(std::max(1, pool->maxThreadCount()));
    const std::size_t threads = std::min(cores, count / std::max<std::size_t>(1, minPerThread));
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) fn(i);
        return;
    }
    auto work = std::make_shared<TParallelWork>();
    work->Count = count;
    work->Fn = &fn;
    // Small chunks even out threads that start late or lose their processor for a while: the
    // caller waits only for the chunks already taken.
    work->Chunk = std::clamp<std::size_t>(count / (threads * 8), 1, 16);
    // The pool deletes the workers it runs; those still queued at the end are taken back here.
    std::vector<TParallelWorker*> workers;
    for (std::size_t t = 1; t < threads; ++t) {
        workers.push_back(new TParallelWorker(work));
        pool->start(workers.back());
    }
    work->Run();
    for (TParallelWorker* w : workers)
        if (pool->tryTake(w)) delete w;
    // Every index is taken now; a worker that enters from here on leaves at once.
    std::unique_lock lock(work->Mutex);
    work->Left.wait(lock, [&] { return work->Active == 0; });
}

// ---- TSquareCache -------------------------------------------------------------------------

uint32_t TSquareCache::Find(uint32_t group, uint32_t slot) {
    const auto it = m_groups.find(group);
    if (it == m_groups.end() || slot >= it->second.size()) return None;
    const uint32_t i = it->second[slot];
    if (i != None) Touch(i);
    return i;
}

void TSquareCache::MakeRoom(std::size_t needed) {
    if (m_bytes + needed <= m_budget || Size() == 0) return;
    // Free an eighth of the budget beyond what is needed, so that this sort is rare.
    const std::size_t target = m_budget > needed ? m_budget - needed : 0;
    const std::size_t goal = target > m_budget / 8 ? target - m_budget / 8 : 0;
    std::vector<std::pair<uint64_t, uint32_t>> byUse;
    byUse.reserve(Size());
    for (uint32_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Used != 0) byUse.emplace_back(m_entries[i].Used, i);
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [used, i] : byUse) {
        if (m_bytes <= goal) break;
        TEntry& e = m_entries[i];
        m_groups[e.Group][e.Slot] = None;
        m_bytes -= EntryBytes(e.Side);
        e.Pixels.reset();
        e.Used = 0;
        m_free.push_back(i);
    }
}

uint32_t TSquareCache::Insert(uint32_t group, uint32_t slot, int side) {
    const uint32_t i = Reserve(group, slot, side);
    Allocate(i);
    return i;
}

uint32_t TSquareCache::Reserve(uint32_t group, uint32_t slot, int side) {
    const std::size_t bytes = EntryBytes(side);
    MakeRoom(bytes);
    std::vector<uint32_t>& table = m_groups[group];
    if (table.size() <= slot) table.resize(std::size_t(slot) + 1, None);
    uint32_t i = table[slot];
    if (i != None) {  // not meant to happen; the old picture makes room for the new one
        m_bytes -= EntryBytes(m_entries[i].Side);
    } else if (!m_free.empty()) {
        i = m_free.back();
        m_free.pop_back();
    } else {
        i = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    TEntry& e = m_entries[i];
    e.Group = group;
    e.Slot = slot;
    e.Used = ++m_clock;
    if (e.Side != side) e.Pixels.reset();  // a free entry keeps its memory for the same size
    e.Side = side;
    m_bytes += bytes;
    table[slot] = i;
    return i;
}

void TSquareCache::Clear() {
    m_entries.clear();
    m_free.clear();
    for (auto& [group, table] : m_groups) table.clear();  // the vectors stay where they are
    m_bytes = 0;
}

void TSquareCache::SetBudget(std::size_t bytes) {
    m_budget = bytes;
    MakeRoom(0);
}
