/*
 * Paints the cells of the map grid into 32-bit images: the corner, row and column headers, and the
 * floor's squares with their highlights and legend marks. A square's surface and status form a
 * slot number, and the cache of composed pictures is looked up by that slot within a group for
 * size and pencil mode. EGDrawCell paints one cell from start to end, while SquareRun collects
 * picture pointers for part of a row and DrawSquareRun copies them. PrepareSquares can run before
 * either to compose missing pictures in parallel. Cache lookups change shared state, so they stay
 * on the calling thread.
 */
#include "cell_painter.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <string>

#include "grid_geometry.h"
#include "text_helpers.h"
#include "tile_catalogue.h"
#include "tile_masks.h"

namespace {

constexpr uint32_t LegendNavy = 0xFF000080;
constexpr uint32_t LegendYellow = 0xFFFFFF00;
// One entry for each slot SlotOf can give: 65536 surfaces with four statuses each.
constexpr std::size_t TableSize = std::size_t(65536) * 4;
// Below this many squares to compose, waking other threads costs more than it saves.
constexpr std::size_t SquaresPerThread = 48;

// Copies n pixels.
inline void CopyPixels(uchar* d, const uchar* s, int n) {
    if (n > 16) {
        std::memcpy(d, s, std::size_t(n) * 4);
        return;
    }
    // Rows of small squares: fixed-size copies the compiler inlines beat a library call.
    int i = 0;
    // A row of 10 pixels takes two 16-byte copies (pixels 0 to 7) and then two single pixels.
    for (; i + 4 <= n; i += 4) std::memcpy(d + 4 * i, s + 4 * i, 16);
    for (; i < n; ++i) std::memcpy(d + 4 * i, s + 4 * i, 4);
}

// Copies a w x h picture (rows sstride bytes apart) with its top-left corner at (x, y) into
// target, only inside clip and target.
void Blit(QImage& target, int x, int y, const uchar* src, int w, int h, qsizetype sstride,
          QRect clip) {
    clip &= target.rect();
    clip &= QRect(x, y, w, h);
    // Leaving here also avoids target.bits(), which would detach a shared image for nothing.
    if (clip.isEmpty()) return;
    const int n = clip.width();
    const qsizetype dstride = target.bytesPerLine();
    uchar* d = target.bits() + clip.top() * dstride + clip.left() * 4;
    // Skips what the clip cut off at the top and left: a picture placed at x = -5 and clipped at 0
    // starts 5 pixels, or 20 bytes, into each source row.
    const uchar* s = src + (clip.top() - y) * sstride + (clip.left() - x) * 4;
    for (int rows = clip.height(); rows > 0; --rows, d += dstride, s += sstride)
        CopyPixels(d, s, n);
}

void Blit(QImage& target, int x, int y, const QImage& src, QRect clip) {
    if (src.isNull()) return;
    Blit(target, x, y, src.constBits(), src.width(), src.height(), src.bytesPerLine(), clip);
}

// ORs rgb into every pixel of rect (the pen mode "merge").
void OrRect(const TPixelView& image, QRect rect, uint32_t rgb) {
    rect &= image.Rect();
    // QRect's bottom() and right() are the last pixels inside, hence <=. An empty intersection has
    // bottom() below top(), so the loop doesn't run.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        uint32_t* d = image.Line(y);
        for (int x = rect.left(); x <= rect.right(); ++x) d[x] |= rgb;
    }
}

// The square without a usable picture: white with a black cross from corner to corner. The
// lines run like raster lines from (Left, Top) to (Right, Bottom) and from (Right, Top) to
// (Left, Bottom), end points excluded; the pixel of the second line on the right edge lies
// outside the cell.
QImage Cross(int size) {
    QImage out(size, size, QImage::Format_RGB32);
    out.fill(0xFFFFFFFFu);
    for (int i = 0; i < size; ++i) {
        out.setPixel(i, i, 0xFF000000u);
        // At size 10 this line runs from (9, 1) to (1, 9); i = 0 would give x = 10, one past the
        // row.
        if (i > 0) out.setPixel(size - i, i, 0xFF000000u);
    }
    return out;
}

}  // namespace

// The non-const bits() detaches a shared image first, so writes through the view reach this image
// alone. The view owns nothing: once the image is destroyed, reassigned or detached again, Bits no
// longer points at its pixels.
TPixelView::TPixelView(QImage& image)
    : Bits(image.bits()),
      Stride(image.bytesPerLine()),
      Width(image.width()),
      Height(image.height()) {}

void FillRect(const TPixelView& image, QRect rect, uint32_t rgb) {
    rect &= image.Rect();
    // Without this test an empty rectangle could hand std::fill a range whose end lies before its
    // start.
    if (rect.isEmpty()) return;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        uint32_t* d = image.Line(y) + rect.left();
        std::fill(d, d + rect.width(), rgb);
    }
}

void FillRect(QImage& image, QRect rect, uint32_t rgb) {
    // Tests for overlap before building the view, because the view's constructor may copy a shared
    // image.
    if (!(rect & image.rect()).isEmpty()) FillRect(TPixelView(image), rect, rgb);
}

// Draws text, so a QGuiApplication must exist before the call.
QImage MakeTopLeftImage() {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(HeaderGreen);
    QPainter p(&img);
    // Keeps the lines exactly one pixel wide in the plain colour, without blended neighbours.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor white(255, 255, 255);
    const QColor dark(0, 64, 0);
    // Field borders.
    p.setPen(dark);
    p.drawLine(20, 0, 20, 39);
    p.drawLine(0, 20, 39, 20);
    // Question mark (help).
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(white);
    p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    // Column insert: a new column (vertical bar) with a plus beside it.
    p.fillRect(QRect(24, 4, 3, 12), white);
    // The two bars of the plus cross at (32, 9), the middle of both: x runs from 29 to 35 here and
    // y from 6 to 12 in the next one.
    p.fillRect(QRect(29, 9, 7, 1), white);
    p.fillRect(QRect(32, 6, 1, 7), white);
    // Row insert: a new row (horizontal bar) with a plus below it.
    p.fillRect(QRect(4, 24, 12, 3), white);
    p.fillRect(QRect(6, 32, 7, 1), white);
    p.fillRect(QRect(9, 29, 1, 7), white);
    // The whole-floor field stays empty.
    return img;
}

// ---- the cell painter -----------------------------------------------------------------------

// What a square's picture is made of.
struct TCellPainter::TSource {
    uint32_t Slot = 0;
    // Both pointers aim into the catalogue's picture lists and own nothing, so a source is good
    // only while those lists stay as they are. Pencil is null when the tile has no pencil picture.
    const QImage* Standard = nullptr;
    const QImage* Pencil = nullptr;
    int Status = 0;
};

namespace {
uint32_t SlotOf(const TSquare& s) {
    // Surface 5 with status 2 gives slot 22. Statuses above ssNormal are lowered to it, so they
    // share its slot and its picture.
    return uint32_t(s.Surface) * 4 + std::min<uint16_t>(s.Status, ssNormal);
}
}  // namespace

TCellPainter::TCellPainter(const TGridPictures* pictures) : m_pictures(pictures) {}

// Clears even when the pointer is the same, so calling it again after changing the catalogue or
// the masks drops pictures made from the old ones.
void TCellPainter::SetPictures(const TGridPictures* pictures) {
    m_pictures = pictures;
    ClearCache();
}

void TCellPainter::ClearCache() {
    m_cache.Clear();
    m_usable.clear();
    m_cross = QImage();
    // Points into m_cache, so it must go with the contents; a null value also makes the next
    // UseGroup fetch the table again. m_marks can stay, as its stamps say nothing about pictures.
    m_slots = nullptr;
}

void TCellPainter::UseGroup(int size, bool pencilMode) {
    // The size fills the low 16 bits and pencil mode bit 16: size 20 gives 0x14, with pencil mode
    // 0x10014.
    const uint32_t group = uint32_t(size & 0xFFFF) | (pencilMode ? 1u << 16 : 0u);
    if (m_slots && group == m_group) return;
    // The cross depends on the size alone, so switching pencil mode keeps it.
    if (!m_slots || (m_group & 0xFFFF) != (group & 0xFFFF)) m_cross = QImage();
    m_group = group;
    // The address is kept until the group changes or the cache is cleared, so the cache must not
    // move this table in the meantime.
    m_slots = &m_cache.Slots(group);
}

// Whether the surface has a picture; crosses otherwise. Known per surface once asked.
bool TCellPainter::Usable(uint16_t surface) {
    if (m_usable.empty()) m_usable.assign(65536, 0);
    uint8_t& known = m_usable[surface];
    if (known == 0) {
        const TTileCatalogue* cat = m_pictures ? m_pictures->Catalogue : nullptr;
        // Surface 0 counts as no tile, and numbers past the end of the catalogue are caught here
        // before they are used as an index.
        const TTileInfo* t = cat && surface >= 1 && surface < cat->KnownTiles.size()
                                 ? cat->KnownTiles[surface].get()
                                 : nullptr;
        // Both answers are remembered until ClearCache, including a 2 given while no catalogue was
        // set.
        known = t && !t->NotLoaded && t->TileListIndex >= 0 &&
                        t->TileListIndex < (int)cat->TileList.size() &&
                        !cat->TileList[t->TileListIndex].isNull()
                    ? 1
                    : 2;
    }
    return known == 1;
}

// The pictures of a usable square.
TCellPainter::TSource TCellPainter::Source(const TSquare& s) const {
    const TTileCatalogue& cat = *m_pictures->Catalogue;
    const TTileInfo& t = *cat.KnownTiles[s.Surface];
    TSource src;
    src.Slot = SlotOf(s);
    src.Standard = &cat.TileList[t.TileListIndex];
    const int p = t.PencilListIndex;
    src.Pencil = p >= 0 && p < (int)cat.HandDrawnList.size() ? &cat.HandDrawnList[p] : nullptr;
    src.Status = std::min<uint16_t>(s.Status, ssNormal);
    return src;
}

// The pointer returned leads into the cache or into m_cross, so the caller must not free it.
// Calling this changes the cache order and may insert entries, which rules out calls from several
// threads at once.
const uint32_t* TCellPainter::Square(const TSquare& s, bool pencilMode, int size) {
    UseGroup(size, pencilMode);
    const uint32_t slot = SlotOf(s);
    const std::vector<uint32_t>& table = *m_slots;
    // The table may be shorter than the slot number, which means the same as an empty entry.
    if (slot < table.size() && table[slot] != TSquareCache::None) {
        m_cache.Touch(table[slot]);
        return m_cache.Pixels(table[slot]);
    }
    // Crosses stay out of the cache: every surface without a picture shares the one image,
    // whatever its status, and it counts as composed once per size.
    if (!Usable(s.Surface)) {
        if (m_cross.isNull()) {
            ++SquaresComposed;
            m_cross = Cross(size);
        }
        // A 32-bit image has no padding at the end of its rows, so its bytes already have the
        // row-after-row layout callers expect.
        return reinterpret_cast<const uint32_t*>(m_cross.constBits());
    }
    const TSource src = Source(s);
    ++SquaresComposed;
    const uint32_t entry = m_cache.Insert(m_group, slot, size);
    uint32_t* pixels = m_cache.Pixels(entry);
    // The entry is in the cache by now and later calls will find it, so a failed composition must
    // still leave defined pixels: plain white.
    if (!ComposeSquareInto(pixels, *src.Standard, src.Pencil, src.Status, pencilMode,
                           m_pictures->Masks, size))
        std::fill(pixels, pixels + std::size_t(size) * size, 0xFFFFFFFFu);
    return pixels;
}

// Works in three stages: collect the distinct missing pictures, reserve cache entries for them on
// this thread, then compose the pixels in parallel. Whatever it leaves out is composed later by
// Square when the cell is painted.
void TCellPainter::PrepareSquares(int c0, int c1, int r0, int r1, const TEditorState& editor,
                                  const TWindowState& window) {
    if (!editor.MapOpen || editor.CurrentFloor < 0 || !m_pictures || !m_pictures->Catalogue ||
        editor.CurrentFloor >= (int)editor.CurrentMap.Floors.size())
        return;
    const TFloor& floor = editor.CurrentMap.Floors[editor.CurrentFloor];
    const int size = window.SquareSize;
    const bool pencilMode = window.PencilDrawing;
    // Must come before m_slots and m_group are used below, as both belong to the size and mode
    // chosen here.
    UseGroup(size, pencilMode);
    if (m_marks.empty()) m_marks.assign(TableSize, 0);
    // A new stamp makes all marks of earlier calls stale without clearing 262144 entries. When the
    // counter wraps to 0, the value of an unmarked slot, the marks are cleared and counting
    // restarts at 1.
    if (++m_markStamp == 0) {
        std::fill(m_marks.begin(), m_marks.end(), 0);
        m_markStamp = 1;
    }
    // Half the cache at most, so that what this paint composes stays for it.
    const std::size_t maxJobs = m_cache.Budget() / 2 / TSquareCache::EntryBytes(size) + 1;
    std::vector<TSource> jobs;
    const std::vector<uint32_t>& table = *m_slots;
    c1 = std::min(c1, floor.Width());
    // Grid column 0 and row 0 are headers, so squares start at 1 and grid column c is Squares[c -
    // 1]. Each column is bounded by its own length, since a floor may be ragged.
    for (int c = std::max(c0, 1); c <= c1 && jobs.size() < maxJobs; ++c) {
        const TSquareFlight& column = floor.Squares[c - 1];
        const int last = std::min(r1, (int)column.size());
        for (int r = std::max(r0, 1); r <= last && jobs.size() < maxJobs; ++r) {
            const TSquare& s = column[r - 1];
            const uint32_t slot = SlotOf(s);
            // Equal squares become one job, which also keeps two threads from composing the same
            // slot.
            if (m_marks[slot] == m_markStamp) continue;
            m_marks[slot] = m_markStamp;
            if (slot < table.size() && table[slot] != TSquareCache::None) continue;
            if (!Usable(s.Surface)) continue;  // the cross is made once anyway
            jobs.push_back(Source(s));
        }
    }
    if (jobs.empty()) return;
    // Room for all first, then the pixels on all cores: each thread takes its squares'
    // pictures, asks for the rows it samples, gets the memory for the result meanwhile, and
    // composes.
    std::vector<uint32_t> entries(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i)
        entries[i] = m_cache.Reserve(m_group, jobs[i].Slot, size);
    // Reserving a later entry may push out an earlier one, so this check has to wait until all are
    // reserved. An entry that was lost becomes None and is skipped by the threads.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (!m_cache.Holds(entries[i], m_group, jobs[i].Slot)) entries[i] = TSquareCache::None;
    const TTileMasks& masks = m_pictures->Masks;
    // Each index writes to its own entry's pixels, so the threads need no lock between them.
    ParallelFor(jobs.size(), SquaresPerThread, [&](std::size_t i) {
        if (entries[i] == TSquareCache::None) return;
        const TSource& j = jobs[i];
        TSquareRecipe recipe;
        const bool ok = SquareRecipe(recipe, *j.Standard, j.Pencil, j.Status, pencilMode, masks);
        PrefetchRecipe(recipe, size);
        // Reserve only set the entry aside; its memory has to exist before Pixels is asked for it.
        m_cache.Allocate(entries[i]);
        uint32_t* pixels = m_cache.Pixels(entries[i]);
        if (ok)
            ComposeRecipe(pixels, recipe, size);
        else
            std::fill(pixels, pixels + std::size_t(size) * size, 0xFFFFFFFFu);
    });
    SquaresComposed += static_cast<long>(jobs.size());
}

void TCellPainter::RowHeader(QImage& target, int r, const QRect& cell, int size) {
    FillRect(target, cell, HeaderGreen);
    const QString label =
        QString::fromLatin1(NumberToLetters(r - 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4, 'A'));
    const int x = (TGridGeometry::HeaderSize - m_labels.Width(label)) / 2;
    // Negative when the label is taller than the row; passing the cell as clip to Draw cuts off
    // the excess.
    const int y = (size - m_labels.Height()) / 2;
    m_labels.Draw(target, cell.left() + x, cell.top() + y, label, cell);
}

// area: the label's rectangle (at size 10 the column and its left neighbour); clip: where it
// may draw.
void TCellPainter::ColHeader(QImage& target, int c, const QRect& area, const QRect& clip) {
    FillRect(target, area & clip, HeaderGreen);
    // The label is cut into pairs stacked from top to bottom: column 10 gives "0010", drawn as
    // "00" above "10". Rounding up in n leaves room for a last piece of one character.
    const std::string label = PadNumber(c, 4, '0');
    const int h = m_labels.Height();
    const int n = static_cast<int>((label.size() + 1) / 2);
    for (int k = 1; k <= n; ++k) {
        const QString piece = QString::fromLatin1(label.substr(2 * (k - 1), 2));
        const int x = (area.width() - m_labels.Width(piece)) / 2;
        // Counted up from the bottom of the header: of two pieces the first starts at HeaderSize -
        // 2 * h and the last at HeaderSize - h, so the last one ends at the edge.
        const int y = TGridGeometry::HeaderSize - (n - k + 1) * h;
        m_labels.Draw(target, area.left() + x, area.top() + y, piece, area & clip);
    }
}

void TCellPainter::Highlights(const TPixelView& target, int c, int r, const QRect& cell,
                              const TEditorState& editor, const TWindowState& window) {
    const int left = cell.left(), top = cell.top();
    const int right = left + cell.width(), bottom = top + cell.height();  // exclusive
    // Slots are numbered from 1 and hold zero-based squares, hence c - 1 and r - 1. Colours merge
    // across overlapping slots, but a border overwrites what is there, so the order of the slots
    // shows.
    for (int i = 1; i <= HighlightSlotCount; ++i) {
        const THighlightRect& slot = window.HighlightSlots[i];
        if (slot.Empty() || slot.Floor != editor.CurrentFloor || !slot.Covers(c - 1, r - 1))
            continue;
        // For example, a square of 0xC86432 under a highlight of 0xCC0000 becomes 0xCC6432.
        OrRect(target, cell, ColorToRgb(slot.Color) & 0x00FFFFFFu);
        // Border sides: a 3-pixel pen along lines inset by 2 pixels, ends included, so each
        // side covers the line's pixels and one pixel on either side of it.
        const uint32_t pen = ColorToRgb(slot.Color & 0x00BBBBBBu);
        QRect sides[4];
        int n = 0;
        // A side is drawn only by squares on that edge of the slot, so inner squares get none and
        // a slot of one square gets all four. In a 40-pixel cell the vertical sides cover columns
        // 1 to 3 and 37 to 39.
        if (c - 1 == slot.Left)
            sides[n++] = QRect(QPoint(left + 1, top + 1), QPoint(left + 3, bottom - 1));
        if (c - 1 == slot.Right)
            sides[n++] = QRect(QPoint(right - 3, top + 1), QPoint(right - 1, bottom - 1));
        if (r - 1 == slot.Top)
            sides[n++] = QRect(QPoint(left + 1, top + 1), QPoint(right - 1, top + 3));
        if (r - 1 == slot.Bottom)
            sides[n++] = QRect(QPoint(left + 1, bottom - 3), QPoint(right - 1, bottom - 1));
        for (int k = 0; k < n; ++k) FillRect(target, sides[k] & cell, pen);
    }
}

bool TCellPainter::ShowsFloor(const TEditorState& editor) {
    return editor.MapOpen && editor.CurrentFloor >= 0 &&
           editor.CurrentFloor < (int)editor.CurrentMap.Floors.size();
}

void TCellPainter::SquareRun(const TSquareRun& run, const TEditorState& editor,
                             const TWindowState& window, std::vector<const uint32_t*>& pixels) {
    const TFloor& floor = editor.CurrentMap.Floors[editor.CurrentFloor];
    for (int c = run.C0; c <= run.C1; ++c) {
        ++CellsPainted;
        // The column is tested first, because Squares[c - 1] may be read only when it exists.
        const bool there = c <= floor.Width() && run.R <= (int)floor.Squares[c - 1].size();
        // A missing square still adds a null, so the run's pictures stay in step with its columns:
        // the one for column c is c - C0 places after the first.
        pixels.push_back(there ? Square(floor.Squares[c - 1][run.R - 1], window.PencilDrawing,
                                        window.SquareSize)
                               : nullptr);
    }
}

// Each pixel row of a square and its grid line are written together, and only the highlight
// slots that reach the row are looked at.
void TCellPainter::DrawSquareRun(const TPixelView& target, const TSquareRun& run,
                                 const uint32_t* const* pixels, int lineWidth, uint32_t lineColor,
                                 const TEditorState& editor, const TWindowState& window) {
    const TFloor& floor = editor.CurrentMap.Floors[editor.CurrentFloor];
    const int size = window.SquareSize;
    const int r = run.R;
    bool lit = false;
    for (int i = 1; i <= HighlightSlotCount; ++i) {
        const THighlightRect& h = window.HighlightSlots[i];
        // Decided once for the whole row, so that rows no highlight reaches skip the slot loop for
        // each square.
        lit |= !h.Empty() && h.Floor == editor.CurrentFloor && h.Top <= r - 1 && r - 1 <= h.Bottom;
    }
    const int q = size / 4;
    int x = run.X;
    for (int c = run.C0; c <= run.C1; ++c, x += size + lineWidth, ++pixels) {
        const auto* src = reinterpret_cast<const uchar*>(*pixels);
        uchar* d = reinterpret_cast<uchar*>(target.Line(run.Y) + x);
        for (int k = 0; k < size; ++k, d += target.Stride) {
            // The first pixel of the grid line, right after the square's row; with lineWidth 0 the
            // fill below writes nothing.
            auto* line = reinterpret_cast<uint32_t*>(d) + size;
            if (src)
                CopyPixels(d, src + std::size_t(k) * size * 4, size);
            else
                std::fill(line - size, line, GridBackground);
            std::fill(line, line + lineWidth, lineColor);
        }
        // A null picture stands for a square the floor lacks, so going on would read Squares[c -
        // 1][r - 1] out of range.
        if (!src) continue;
        const QRect cell(x, run.Y, size, size);
        if (lit) Highlights(target, c, r, cell, editor, window);
        if (floor.Squares[c - 1][r - 1].LegendIndex > 0) {
            const QRect mark(x + size - q, run.Y, q, q);
            FillRect(target, mark, LegendNavy);
            // The inset leaves a one-pixel navy frame. At size 40 the mark is 10 x 10 with an 8 x
            // 8 yellow middle; at size 10 it is 2 x 2, the middle is empty and the mark is all
            // navy.
            FillRect(target, mark.adjusted(1, 1, -1, -1), LegendYellow);
        }
    }
}

// Squares painted here must match DrawSquareRun pixel for pixel, since the grid mixes both ways of
// painting; a change to the look of one belongs in the other too.
bool TCellPainter::EGDrawCell(QImage& target, int c, int r, const QRect& cell,
                              const TEditorState& editor, const TWindowState& window,
                              int clipLeft) {
    ++CellsPainted;
    if (!editor.MapOpen || editor.CurrentFloor < 0 || cell.isEmpty() || c < 0 || r < 0)
        return false;
    const int size = window.SquareSize;
    if (c == 0 && r == 0) {
        if (!m_pictures || m_pictures->TopLeftImage.isNull()) return false;
        Blit(target, cell.left(), cell.top(), m_pictures->TopLeftImage, cell);
        return true;
    }
    if (c == 0) {
        RowHeader(target, r, cell, size);
        return true;
    }
    // Wider than the cell on purpose: at size 10 the label reaches into the column to the left,
    // while clipLeft keeps it off the header column when the grid is scrolled.
    QRect clip(QPoint(clipLeft, cell.top()), QPoint(target.width(), cell.bottom()));
    if (r == 0) {
        if (size == 10) {
            if (c % 2 != 0) return false;
            // With column 4 at x = 70, the label's area runs from 60 and is 20 pixels wide,
            // covering columns 3 and 4.
            const QRect wide(cell.left() - size, cell.top(), cell.width() + size, cell.height());
            ColHeader(target, c, wide, clip);
        } else {
            ColHeader(target, c, cell, clip);
        }
        return true;
    }
    // Tested only now because the corner and the headers don't read the floor.
    if (editor.CurrentFloor >= (int)editor.CurrentMap.Floors.size()) return false;
    const TFloor& floor = editor.CurrentMap.Floors[editor.CurrentFloor];
    if (c > floor.Width() || r > (int)floor.Squares[c - 1].size()) return false;
    const TSquare& s = floor.Squares[c - 1][r - 1];

    Blit(target, cell.left(), cell.top(),
         reinterpret_cast<const uchar*>(Square(s, window.PencilDrawing, size)), size, size,
         qsizetype(size) * 4, cell);
    // The order matters: highlights merge into the picture already painted, and the legend mark
    // comes last so that they don't tint it.
    Highlights(TPixelView(target), c, r, cell, editor, window);
    if (s.LegendIndex > 0) {
        const int q = size / 4;
        const int right = cell.left() + cell.width();
        const QRect mark(right - q, cell.top(), q, q);
        FillRect(target, mark & cell, LegendNavy);
        FillRect(target, mark.adjusted(1, 1, -1, -1) & cell, LegendYellow);
    }
    return true;
}
