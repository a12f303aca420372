#pragma once
// The edit grid's cell painter EGDrawCell with its cache of composed squares and the pictures it
// draws with. The cells' layout is in grid_geometry.h, the renderer that paints an exposed part
// of the grid in grid_renderer.h.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "colors.h"
#include "header_labels.h"
#include "map_model.h"
#include "square_cache.h"
#include "tile_masks.h"
#include "window_state.h"

class TTileCatalogue;

// The pixels of a Format_RGB32 image, for painting without QImage calls (which are not safe
// from several threads on one image).
struct TPixelView {
    uchar* Bits = nullptr;
    qsizetype Stride = 0;
    int Width = 0;
    int Height = 0;
    explicit TPixelView(QImage& image);
    QRect Rect() const { return QRect(0, 0, Width, Height); }
    uint32_t* Line(int y) const { return reinterpret_cast<uint32_t*>(Bits + y * Stride); }
};

// What the painter draws with; the tile viewer window owns these pictures. The painter only
// keeps a pointer, so the owner must outlive it (it lives for the whole run).
struct TGridPictures {
    const TTileCatalogue* Catalogue = nullptr;
    TTileMasks Masks;     // the four masks of PrepareMasks
    QImage TopLeftImage;  // the corner cell, 40 x 40
};

// The corner picture: four 20 x 20 fields (question mark, column insert, row insert, whole floor).
QImage MakeTopLeftImage();

// Colours the painter uses, as QRgb.
constexpr uint32_t HeaderGreen = 0xFF008000;
constexpr uint32_t GridLineColor = 0xFFC0C0C0;
constexpr uint32_t GridBackground = 0xFFFFFFFF;
// A 0x00BBGGRR colour value as an opaque QRgb.
constexpr uint32_t ColorToRgb(uint32_t c) {
    return 0xFF000000u | SwapRedBlue(c);
}

// EGDrawCell and what it keeps between calls: composed squares by tile, status, pencil mode and
// size (bounded, least recently used dropped first) and the glyphs of the header labels. The
// catalogue and the masks never change after start-up, so nothing in the cache goes stale.
class TCellPainter {
  public:
    explicit TCellPainter(const TGridPictures* pictures = nullptr);
    TCellPainter(const TCellPainter&) = delete;
    TCellPainter& operator=(const TCellPainter&) = delete;
    void SetPictures(const TGridPictures* pictures);

    // Paints grid cell (c, r) whose rectangle is cell (grid lines excluded) into target
    // (Format_RGB32). Draws only inside target and, except for the paired column header at size
    // 10, inside the cell. clipLeft keeps column headers right of the header column.
    // Returns false when it left the cell unpainted (no map, outside a ragged floor, the odd
    // column headers at size 10): the caller shows the background there.
    bool EGDrawCell(QImage& target, int c, int r, const QRect& cell, const TEditorState& editor,
                    const TWindowState& window, int clipLeft = 0);
    // Composes the pictures the squares of grid columns c0..c1 and rows r0..r1 still lack, on
    // all cores when there are many, so that painting them afterwards finds them all.
    void PrepareSquares(int c0, int c1, int r0, int r1, const TEditorState& editor,
                        const TWindowState& window);
    // A run of squares of one grid row r >= 1, columns C0..C1, side by side from (X, Y), each
    // followed by its vertical grid line: painted as EGDrawCell paints each, in two steps.
    // SquareRun finds their pictures (composing what is missing) into Pixels, null for a square
    // a ragged floor lacks; DrawSquareRun then paints them and changes nothing in the painter,
    // so that runs of different rows can be painted on several threads at once. The caller
    // makes sure the run, its lines and every row of it lie inside the target and the part
    // being painted, and that a floor is shown (ShowsFloor).
    struct TSquareRun {
        int R = 0, C0 = 0, C1 = 0, X = 0, Y = 0;
        std::size_t First = 0;  // the run's first picture in Pixels
    };
    static bool ShowsFloor(const TEditorState& editor);
    void SquareRun(const TSquareRun& run, const TEditorState& editor, const TWindowState& window,
                   std::vector<const uint32_t*>& pixels);
    static void DrawSquareRun(const TPixelView& target, const TSquareRun& run,
                              const uint32_t* const* pixels, int lineWidth, uint32_t lineColor,
                              const TEditorState& editor, const TWindowState& window);
    void ClearCache();
    std::size_t CachedSquares() const { return m_cache.Size(); }
    // Memory for composed squares; the default holds several screens full at every size.
    void SetCacheBudget(std::size_t bytes) { m_cache.SetBudget(bytes); }
    std::size_t CacheBudget() const { return m_cache.Budget(); }
    long CellsPainted = 0;     // every EGDrawCell call
    long SquaresComposed = 0;  // cache misses

  private:
    struct TSource;
    bool Usable(uint16_t surface);
    TSource Source(const TSquare& s) const;
    void UseGroup(int size, bool pencilMode);
    // The square's pixels at size x size, rows one after another.
    const uint32_t* Square(const TSquare& s, bool pencilMode, int size);
    void RowHeader(QImage& target, int r, const QRect& cell, int size);
    void ColHeader(QImage& target, int c, const QRect& area, const QRect& clip);
    static void Highlights(const TPixelView& target, int c, int r, const QRect& cell,
                           const TEditorState& editor, const TWindowState& window);

    const TGridPictures* m_pictures = nullptr;
    TSquareCache m_cache;
    // The cache's slots (tile * 4 + status) for the size and pencil mode painted last.
    const std::vector<uint32_t>* m_slots = nullptr;
    uint32_t m_group = 0;
    std::vector<uint8_t> m_usable;  // by surface: 0 not known yet, 1 has a picture, 2 cross
    QImage m_cross;                 // the white cross at the size painted last
    std::vector<uint32_t> m_marks;  // squares taken by PrepareSquares, by slot
    uint32_t m_markStamp = 0;
    THeaderLabels m_labels;
};

// Fills a rectangle of a Format_RGB32 image, clipped to the image.
void FillRect(QImage& image, QRect rect, uint32_t rgb);
void FillRect(const TPixelView& image, QRect rect, uint32_t rgb);
