#include "vtt_export.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <nlohmann/json.hpp>
#include <numbers>
#include <tuple>

#include "file_io.h"
#include "floor_picture.h"
#include "ui_text.h"

namespace fs = std::filesystem;

namespace {

// ---- walls and doors ----

// The mask of every tile of the threads, -1 for tiles of none. A tile listed under several
// masks takes the highest, as the connection map does.
std::vector<int16_t> MaskOfTiles(const std::vector<TThreadDef>& threads) {
    std::vector<int16_t> masks(65536, -1);
    for (const TThreadDef& thread : threads)
        for (int mask = 0; mask < 256; ++mask)
            if (const uint16_t tile = thread.MaskTiles[static_cast<std::size_t>(mask)])
                masks[tile] = std::max<int16_t>(masks[tile], static_cast<int16_t>(mask));
    return masks;
}

// Geometry works in quarter squares, where every point of a wall lies on whole numbers.
struct TQuarter {
    int X, Y;
};

// The end of each direction bit's half segment from a square's centre (bit 0 south-east).
constexpr std::array<TQuarter, 8> kBitEnds = {
    {{2, 2}, {0, 2}, {-2, 2}, {2, 0}, {-2, 0}, {2, -2}, {0, -2}, {-2, -2}}};

// A piece of a straight line: the line's direction (0 west-east, 1 north-south, 2 towards
// south-east, 3 towards south-west), which line of that direction, and the stretch along it.
struct TPiece {
    int Direction;
    int Line;
    int From, To;
};

// Directions step down or right, so a piece's first point is its upper (or left) end.
TPiece PieceOf(TQuarter a, TQuarter b) {
    if (b.Y < a.Y || (b.Y == a.Y && b.X < a.X)) std::swap(a, b);
    if (a.Y == b.Y) return {0, a.Y, a.X, b.X};
    if (a.X == b.X) return {1, a.X, a.Y, b.Y};
    if (b.X > a.X) return {2, a.X - a.Y, a.Y, b.Y};
    return {3, a.X + a.Y, a.Y, b.Y};
}

TQuarter PointOf(int direction, int line, int along) {
    switch (direction) {
        case 0:
            return {along, line};
        case 1:
            return {line, along};
        case 2:
            return {line + along, along};
        default:
            return {line - along, along};
    }
}

TVttPoint Squares(TQuarter q) {
    return {q.X / 4.0, q.Y / 4.0};
}

bool Before(const TVttLine& a, const TVttLine& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].Y != b[i].Y) return a[i].Y < b[i].Y;
        if (a[i].X != b[i].X) return a[i].X < b[i].X;
    }
    return a.size() < b.size();
}

// ---- the picture ----

// The squares of the rectangle without frame, margins or title: the map area of the picture
// export's floor picture at P pixels per square and no grid lines, drawn band by band.
class TAreaRows {
  public:
    TAreaRows(const TFloorPicture& picture, int height, const TPictureOptions& options)
        : m_picture(picture), m_options(options) {
        const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 4;
        m_rows =
            options.BandHeight > 0
                ? options.BandHeight
                : static_cast<int>(std::max<std::size_t>(1, (std::size_t{8} << 20) / rowBytes));
        m_rows = std::min(m_rows, height);
        m_bands = (height + m_rows - 1) / m_rows;
        m_band = QImage(picture.Width(), m_rows, QImage::Format_RGB32);
    }
    bool Allocated() const { return !m_band.isNull(); }
    bool Cancelled() const { return m_cancelled; }
    // Row y of the area as B, G, R, X bytes; nullptr when the user stopped the export.
    const png_byte* Row(int y) {
        const int band = y / m_rows;
        if (band != m_current) {
            m_current = band;
            m_picture.DrawBand(m_band, m_picture.Margin() + band * m_rows);
            if (m_options.Progress && !m_options.Progress(band + 1, m_bands)) {
                m_cancelled = true;
                return nullptr;
            }
        }
        return m_band.constScanLine(y - band * m_rows) + std::size_t(m_picture.Margin()) * 4;
    }

  private:
    const TFloorPicture& m_picture;
    const TPictureOptions& m_options;
    int m_rows = 1;
    int m_bands = 0;
    int m_current = -1;
    bool m_cancelled = false;
    QImage m_band;
};

// Base64 of the bytes written into it, appended to the file in large pieces.
class TBase64Out {
  public:
    explicit TBase64Out(TAtomicFile& file) : m_file(file) {}
    void Put(const std::uint8_t* p, std::size_t n) {
        while (n > 0 && m_carried > 0 && m_carried < 3) {
            m_carry[m_carried++] = *p++;
            --n;
            if (m_carried == 3) {
                Encode(m_carry, 3);
                m_carried = 0;
            }
        }
        const std::size_t whole = n - n % 3;
        for (std::size_t i = 0; i < whole; i += 3) Encode(p + i, 3);
        for (std::size_t i = whole; i < n; ++i) m_carry[m_carried++] = p[i];
        if (m_text.size() >= (std::size_t{1} << 16)) Flush();
    }
    void Finish() {
        if (m_carried > 0) Encode(m_carry, m_carried);
        m_carried = 0;
        Flush();
    }

  private:
    void Encode(const std::uint8_t* p, int n) {
        static const char digits[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const std::uint32_t v = (std::uint32_t{p[0]} << 16) |
                                (n > 1 ? std::uint32_t{p[1]} << 8 : 0) |
                                (n > 2 ? std::uint32_t{p[2]} : 0);
        m_text += digits[(v >> 18) & 63];
        m_text += digits[(v >> 12) & 63];
        m_text += n > 1 ? digits[(v >> 6) & 63] : '=';
        m_text += n > 2 ? digits[v & 63] : '=';
    }
    void Flush() {
        m_file.Write(m_text.data(), m_text.size());
        m_text.clear();
    }

    TAtomicFile& m_file;
    std::uint8_t m_carry[3] = {};
    int m_carried = 0;
    std::string m_text;
};

struct TPngState {
    TBase64Out* Out = nullptr;
    std::string Failure;  // a file error met in the write callback
};

// Errors never leave a callback as exceptions through libpng (C): the write callback records
// the file's error and the rows stop; libpng's own errors longjmp back to CompressPng.
void PngWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* s = static_cast<TPngState*>(png_get_io_ptr(png));
    if (!s->Failure.empty()) return;
    try {
        s->Out->Put(data, size);
    } catch (const TFileError& e) {
        s->Failure = e.what();
    }
}
void PngFlush(png_structp) {}

// The libpng calls between setjmp and the end of the picture; no object with a destructor
// lives in this frame.
bool CompressPng(png_structp png, png_infop info, TAreaRows& rows, TPngState& s, int width,
                 int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &s, PngWrite, PngFlush);
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Map pictures repeat their tiles: the quick filter and level lose little size here and
    // keep a big floor's export to seconds.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_set_bgr(png);                          // QImage's RGB32 rows lie in memory as B, G, R, X
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // and X is left out
    for (int y = 0; y < height; ++y) {
        const png_byte* row = rows.Row(y);
        if (!row || !s.Failure.empty()) return false;
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return s.Failure.empty();
}

// Throws TFileError for the file, returns false for libpng's failures and a cancel.
bool WritePng(TAreaRows& rows, TBase64Out& out, int width, int height, std::string& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        failure = UiTr("VttExport", "libpng se nepodařilo spustit.");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    TPngState state;
    state.Out = &out;
    bool ok = false;
    if (info) {
        try {
            ok = CompressPng(png, info, rows, state, width, height);
        } catch (...) {
            png_destroy_write_struct(&png, &info);
            throw;
        }
    }
    png_destroy_write_struct(&png, &info);
    if (!state.Failure.empty()) throw TFileError(state.Failure);
    if (!ok && !rows.Cancelled()) failure = UiTr("VttExport", "Zápis PNG selhal.");
    return ok;
}

}  // namespace

TVttGeometry VttGeometry(const TFloor& floor, const TRect& rect, const TVttParams& params) {
    const std::vector<int16_t> wallMasks = MaskOfTiles(params.Walls);
    const std::vector<int16_t> doorMasks = MaskOfTiles(params.Doors);
    TVttGeometry geometry;
    std::vector<TPiece> pieces;
    std::vector<TVttLine> pillars;
    for (int r = rect.Top; r <= rect.Bottom; ++r) {
        for (int c = rect.Left; c <= rect.Right; ++c) {
            if (!floor.Contains(c, r)) continue;
            const TSquare& sq = floor.Squares[std::size_t(c)][std::size_t(r)];
            if (!StatusPasses(sq.Status, params.Filter)) continue;
            const int x = c - rect.Left, y = r - rect.Top;
            if (const int door = doorMasks[sq.Surface]; door >= 0) {
                TVttPortal portal;
                portal.Position = {x + 0.5, y + 0.5};
                const bool northSouth =
                    !(door & (cmWest | cmEast)) && (door & (cmNorth | cmSouth)) != 0;
                if (northSouth) {
                    portal.From = {x + 0.5, double(y)};
                    portal.To = {x + 0.5, y + 1.0};
                    portal.Rotation = std::numbers::pi / 2;
                } else {
                    portal.From = {double(x), y + 0.5};
                    portal.To = {x + 1.0, y + 0.5};
                }
                geometry.Portals.push_back(portal);
                continue;
            }
            const int mask = wallMasks[sq.Surface];
            if (mask < 0) continue;
            const TQuarter centre{4 * x + 2, 4 * y + 2};
            if (mask == 0) {
                const int l = 4 * x + 1, t = 4 * y + 1, rr = l + 2, b = t + 2;
                pillars.push_back({Squares({l, t}), Squares({rr, t}), Squares({rr, b}),
                                   Squares({l, b}), Squares({l, t})});
                continue;
            }
            for (int bit = 0; bit < 8; ++bit)
                if (mask & (1 << bit))
                    pieces.push_back(
                        PieceOf(centre, {centre.X + kBitEnds[bit].X, centre.Y + kBitEnds[bit].Y}));
        }
    }
    // Pieces of one line that touch or overlap are one wall.
    std::sort(pieces.begin(), pieces.end(), [](const TPiece& a, const TPiece& b) {
        return std::tie(a.Direction, a.Line, a.From) < std::tie(b.Direction, b.Line, b.From);
    });
    for (std::size_t i = 0; i < pieces.size();) {
        TPiece run = pieces[i++];
        while (i < pieces.size() && pieces[i].Direction == run.Direction &&
               pieces[i].Line == run.Line && pieces[i].From <= run.To)
            run.To = std::max(run.To, pieces[i++].To);
        geometry.Lines.push_back({Squares(PointOf(run.Direction, run.Line, run.From)),
                                  Squares(PointOf(run.Direction, run.Line, run.To))});
    }
    geometry.Lines.insert(geometry.Lines.end(), pillars.begin(), pillars.end());
    std::sort(geometry.Lines.begin(), geometry.Lines.end(), Before);
    return geometry;
}

std::string VttJsonHead(const TRect& rect, const TVttParams& params, const TVttGeometry& geometry) {
    using nlohmann::ordered_json;
    auto point = [](const TVttPoint& p) { return ordered_json{{"x", p.X}, {"y", p.Y}}; };
    // Each line and door is dumped alone: a floor of many walls never holds them all as a tree.
    auto list = [](const auto& items, auto toJson) {
        std::string text = "[";
        for (const auto& item : items) {
            if (text.size() > 1) text += ',';
            text += toJson(item).dump();
        }
        return text + "]";
    };
    const std::string lines = list(geometry.Lines, [&point](const TVttLine& line) {
        ordered_json points = ordered_json::array();
        for (const TVttPoint& p : line) points.push_back(point(p));
        return points;
    });
    const std::string portals = list(geometry.Portals, [&point](const TVttPortal& portal) {
        return ordered_json{{"position", point(portal.Position)},
                            {"bounds", {point(portal.From), point(portal.To)}},
                            {"rotation", portal.Rotation},
                            {"closed", true},
                            {"freestanding", false}};
    });
    const ordered_json resolution = {
        {"map_origin", {{"x", 0}, {"y", 0}}},
        {"map_size", {{"x", rect.Right - rect.Left + 1}, {"y", rect.Bottom - rect.Top + 1}}},
        {"pixels_per_grid", params.PixelsPerGrid}};
    const ordered_json environment = {{"baked_lighting", true}, {"ambient_light", "ffffffff"}};
    return "{\"format\":" + ordered_json(0.3).dump() + ",\"resolution\":" + resolution.dump() +
           ",\"line_of_sight\":" + lines + ",\"objects_line_of_sight\":[],\"portals\":" + portals +
           ",\"environment\":" + environment.dump() + ",\"lights\":[],\"image\":\"\"}";
}

int WriteVttFile(const TMorvaneMap& map, const TTileCatalogue& catalogue, const TConfig& config,
                 int floor, const TRect& rect, const TVttParams& params, const fs::path& file,
                 const TPictureOptions& options, std::string* error) {
    auto fail = [error](const std::string& text, int code = kPictureFailed) {
        if (error) *error = text;
        return code;
    };
    if (floor < 0 || floor >= static_cast<int>(map.Floors.size()))
        return fail(UiTr("VttExport", "Mapa takové patro nemá."));
    const TFloor& f = map.Floors[std::size_t(floor)];
    if (rect.Left > rect.Right || rect.Top > rect.Bottom || !f.Contains(rect.Left, rect.Top) ||
        !f.Contains(rect.Right, rect.Bottom))
        return fail(UiTr("VttExport", "Oblast leží mimo patro."));
    if (params.PixelsPerGrid < kVttMinPixels || params.PixelsPerGrid > kVttMaxPixels)
        return fail(UiTr("VttExport", "Počet pixelů na čtverec musí být 50 až 300."));

    const std::string head = VttJsonHead(rect, params, VttGeometry(f, rect, params));
    const std::string tail = "\"}";
    TImageParams picture;
    picture.SquareSize = params.PixelsPerGrid;
    picture.GridWidth = 0;
    picture.TitleKind = 0;
    picture.Filter = params.Filter;
    picture.LegendMode = 0;
    picture.LegendLength = 0;
    try {
        const TFloorPicture floorPicture(map, catalogue, config, picture, floor, rect);
        const QRect area = floorPicture.WorkArea();
        TAreaRows rows(floorPicture, area.height(), options);
        if (!rows.Allocated()) return fail(UiTr("VttExport", "Na pás obrázku nestačí paměť."));
        TAtomicFile out(file);
        out.Write(head.data(), head.size() - tail.size());
        TBase64Out base64(out);
        std::string failure;
        if (!WritePng(rows, base64, area.width(), area.height(), failure)) {
            if (rows.Cancelled())
                return fail(UiTr("VttExport", "Export zrušen."), kPictureCancelled);
            return fail(failure);
        }
        base64.Finish();
        out.Write(tail.data(), tail.size());
        out.Commit();
    } catch (const TFileError& e) {
        return fail(e.what());
    } catch (const TExportError& e) {
        return fail(e.what());
    } catch (const std::bad_alloc&) {
        return fail(UiTr("VttExport", "Na obrázek nestačí paměť."));
    }
    return kPictureWritten;
}
