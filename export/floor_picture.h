#pragma once
// The picture of one floor's rectangle: a frame, the title, the credit line, the squares' tile
// pictures scaled to the square size with grid lines between them, and the legends. It is drawn
// band by band on request, so only a band of it is ever held in memory.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config.h"
#include "map_model.h"
#include "picture_writers.h"
#include "tile_catalogue.h"

// Something the picture cannot be drawn with (a legend colour that is not a number).
class TExportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TLegendFont {
    std::string Name = "Arial";  // cp1250
    int PointSize = 11;
};

struct TImageParams {
    int SquareSize = 40;  // 10, 20, 30 or 40 pixels
    int GridWidth = 2;    // 0..3 pixels
    QRgb GridColor = 0xFF000000;
    int TitleKind = 2;  // 0 "MAPA", 1 "MAPA " and the floor name, 2 the same, big
    StatusFilter Filter = sfKnown;
    int LegendMode = 1;        // 0 none, 1 text only, 2 text with its style
    int LegendLength = 10;     // 0..128 characters of each legend
    int LegendHorizontal = 1;  // -1 west, 0 centre, 1 east
    int LegendVertical = 1;    // -1 north, 0 middle, 1 south
    TLegendFont NormalFont;
    TLegendFont HandwrittenFont{"Times New Roman", 12};
};

// The legend direction of item k of the direction radio group (0..8, down the columns).
inline void LegendDirectionOfItem(int k, int& horizontal, int& vertical) {
    vertical = k % 3 - 1;
    horizontal = k / 3 - 1;
}

// The credit texts, longest first.
extern const char* const kCreditTexts[3];

// What a square shows: nothing (beyond a ragged floor's column), black (the filter hides it, or
// it has no picture), or a tile picture (the pencil look for a pencil square).
enum class TSquareLook { Outside, Black, Tile };
TSquareLook LookOfSquare(const TFloor& floor, const TTileCatalogue& catalogue, StatusFilter filter,
                         int c, int r, const QImage*& tile);

struct TLegendText {
    QRect Box;  // in picture coordinates
    QFont Font;
    QColor Color;
    QString Text;
};

// The legend written beside square (c, r): false when it writes none (no legend, hidden by the
// filter, nothing left of the text). Box is left empty. Throws TExportError for a bad colour.
bool LegendOfSquare(const TMorvaneMap& map, const TConfig& config, const TImageParams& params,
                    const TFloor& floor, int c, int r, TLegendText& item);
// Where a text of tw x th goes beside the square of the given size at (left, top), in the
// direction of the parameters.
QRect PlaceLegend(int left, int top, int size, int tw, int th, int horizontal, int vertical);

class TFloorPicture : public TBandSource {
  public:
    // Throws TExportError for a legend colour that is not a hexadecimal number.
    TFloorPicture(const TMorvaneMap& map, const TTileCatalogue& catalogue, const TConfig& config,
                  const TImageParams& params, int floor, const TRect& rect);
    ~TFloorPicture() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void DrawBand(QImage& band, int y0) const override;

    // The picture as a whole (small pictures and tests).
    QImage Whole() const;

    // Geometry, for the tests and the progress texts.
    int Margin() const { return m_margin; }
    QRect WorkArea() const { return {m_margin, m_margin, m_areaWidth, m_areaHeight}; }
    int CreditIndex() const { return m_creditIndex; }
    QPoint CreditPosition() const { return m_creditPos; }
    using TLegendText = ::TLegendText;
    const std::vector<TLegendText>& Legends() const { return m_legends; }

  private:
    struct TScaled;
    void DrawWorkRows(QImage& band, int y0, int from, int to) const;
    const std::uint32_t* ScaledRow(const QImage* tile, int row) const;

    const TMorvaneMap& m_map;
    const TTileCatalogue& m_catalogue;
    TImageParams m_params;
    const TFloor& m_floor;
    TRect m_rect;
    int m_margin = 20;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_width = 0;
    int m_height = 0;
    QFont m_titleFont;
    QString m_title;
    QFont m_creditFont;
    int m_creditIndex = 0;
    QPoint m_creditPos;
    std::vector<TLegendText> m_legends;
    std::unique_ptr<TScaled> m_scaled;
};

// ---- The export commands' work ----

// The file name of a floor's picture: base, "_NN" (floor index + 1, two digits at least) when
// numbered, extension.
std::string PictureFileName(const std::string& base, const std::string& extension, int floor,
                            bool numbered);

// Splits a chosen file name into base and extension: the extension is the text from the last
// "." of the file name (not of a folder) to its end; without such a dot it is ".bmp" and the
// base is the whole name.
void SplitPictureFileName(const std::string& name, std::string& base, std::string& extension);

struct TImageJob {
    const TMorvaneMap& Map;
    const TTileCatalogue& Catalogue;
    const TConfig& Config;
    TImageParams Params;
    std::string Base;       // UTF-8 path without the extension
    std::string Extension;  // with its dot
    TPictureOptions Options;
    // Called before each floor's picture with the floor index (for progress texts).
    std::function<void(int floor)> FloorStarted;
    std::string Error;  // the reason of the last failure (Czech, UTF-8)
};

// 0 written, a negative result of WritePicture otherwise. Throws TExportError.
int RenderFloorImage(TImageJob& job, int floor, const TRect& rect, bool numbered);
// Every floor whole, numbered; the smallest result (0 without floors). A cancel stops at once.
int RenderMapImages(TImageJob& job);
// The part of each floor (all with floor -1) whose squares pass the filter, numbered; floors
// without such squares are skipped. The smallest result.
int RenderVisibleImages(TImageJob& job, int floor);
