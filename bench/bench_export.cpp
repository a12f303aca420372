// Export of big floors: a random 300 x 300 floor at 40 px (a 12,638 px square picture) to JPEG
// quality 75 and to BMP, libjpeg-turbo compressing the same pixels alone, a 1000 x 1000 floor
// to JPEG, and the HTML page of 1000 x 1000 and 2000 x 2000 floors with the shipped export
// template (timed in tmpfs, the disk's fsync shown apart). Peak memory is the process's
// resident high-water mark, reset before each figure.
// Targets: JPEG <= 1.1 s wall and <= 300 MB peak; within 1.5x of libjpeg-turbo alone; BMP
// written at >= 300 MB/s; 1000 x 1000 floor to JPEG in < 1 GB; HTML >= 300 MB/s of page, its
// peak <= the map + 64 MB, and 4x the squares <= 4.5x the time; the 1000 x 1000 floor to a
// Universal VTT file at 50 px per square (a 50,000 px square PNG, tiles 1..16 walls, 17 doors)
// in < 1 GB.

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_fixture.h"
#include "bench_main.h"
#include "config.h"
#include "floor_picture.h"
#include "vtt_export.h"
#include "html_export.h"

namespace fs = std::filesystem;

namespace {

// A tile a set could hold: flat areas, a shape, an edge and mild noise (random pixels would
// make JPEG slower than any real map).
QImage SampleTile(std::mt19937& random) {
    QImage image(40, 40, QImage::Format_RGB32);
    const int r0 = random() % 256, g0 = random() % 256, b0 = random() % 256;
    // The disc has a radius of 6 to 19 px and a centre anywhere in the tile, so the tile's edge
    // may cut it.
    const int cx = random() % 40, cy = random() % 40, radius = 6 + random() % 14;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool in = (x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius;
            // One value from -8 to 8 shifts all three channels of a pixel. The clamp matters
            // because qRgb keeps only the low eight bits: 250 + 8 = 258 would turn into 2 instead
            // of 255.
            const int noise = static_cast<int>(random() % 17) - 8;
            image.setPixel(
                x, y,
                qRgb(std::clamp((in ? 255 - r0 : r0) + noise, 0, 255),
                     std::clamp((in ? 200 : g0) + noise, 0, 255), std::clamp(b0 + noise, 0, 255)));
        }
    return image;
}

// A side x side floor of 64 tiles, states mixed, one square in twenty with a legend.
struct TExportFloor {
    TTileCatalogue Catalogue;
    TMorvaneMap Map;
    TConfig Config;
    TImageParams Params;

    explicit TExportFloor(int side) {
        std::mt19937 random(12);
        Catalogue.KnownTiles.resize(65);
        for (int n = 1; n <= 64; ++n) {
            Catalogue.TileList.push_back(SampleTile(random));
            Catalogue.HandDrawnList.push_back(SampleTile(random));
            auto t = std::make_unique<TTileInfo>();
            t->NotLoaded = false;
            t->TileListIndex = t->PencilListIndex = n - 1;
            Catalogue.KnownTiles[n] = std::move(t);
        }
        Map.Legends.push_back({});
        for (int i = 1; i <= 200; ++i) Map.Legends.push_back({"Legenda " + std::to_string(i), 0});
        TFloor floor;
        floor.Name = "Bench";
        floor.Squares.assign(side, TSquareFlight(side));
        for (auto& column : floor.Squares)
            for (TSquare& sq : column) {
                sq.Surface = static_cast<uint16_t>(1 + random() % 64);
                sq.Status = random() % 5 == 0 ? ssPencil : ssNormal;
                if (random() % 20 == 0) sq.LegendIndex = static_cast<uint16_t>(1 + random() % 200);
            }
        Map.Floors.push_back(std::move(floor));
        Config.ConfigAdd("COLBASIC", "FFFF80");
        for (int n = 1; n <= 64; ++n)
            Catalogue.KnownTiles[n]->WebName = "Sada/dlazdice" + std::to_string(n) + ".gif";
    }
    TFloorPicture Picture() const {
        const TFloor& f = Map.Floors[0];
        return TFloorPicture(Map, Catalogue, Config, Params, 0,
                             {0, 0, f.Width() - 1, f.Height() - 1});
    }
};

// Resident high-water mark in MB since the last reset.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = key;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}
double PeakMb() {
    return StatusMb("VmHWM:");
}

fs::path Out(const char* name) {
    // The process id keeps two runs at the same time from sharing a file. The ending is all that
    // differs between the JPEG and BMP calls.
    return fs::temp_directory_path() / ("qal_bench_export_" + std::to_string(::getpid()) + name);
}

double WriteOnce(const TFloorPicture& picture, const fs::path& file, double* peak) {
    // The mark is reset before the clock starts and read after it stops, so neither is part of the
    // returned time; nor is removing the file. peak may be null.
    ResetPeak();
    const auto a = std::chrono::steady_clock::now();
    TPictureOptions options;
    if (WritePicture(picture, file, options) != 0) std::fprintf(stderr, "writing failed\n");
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
    if (peak) *peak = PeakMb();
    fs::remove(file);
    return ms;
}

// libjpeg-turbo alone on rows already in memory, into a counting sink.
struct TNullDest {
    jpeg_destination_mgr Dest{};
    std::vector<JOCTET> Buffer = std::vector<JOCTET>(1 << 16);
    std::size_t Bytes = 0;
};

double CompressAlone(const QImage& picture, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    TNullDest dest;
    // The error handler must be in place before jpeg_create_compress, which already reports
    // through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    info.client_data = &dest;
    // libjpeg takes plain function pointers, so the lambdas capture nothing and find the sink
    // through client_data.
    dest.Dest.init_destination = [](j_compress_ptr c) {
        auto* d = static_cast<TNullDest*>(c->client_data);
        d->Dest.next_output_byte = d->Buffer.data();
        d->Dest.free_in_buffer = d->Buffer.size();
    };
    // Called when the buffer is full: its size is counted and writing starts again at the front,
    // over the old bytes. TRUE tells libjpeg to go on; FALSE would suspend the compression.
    dest.Dest.empty_output_buffer = [](j_compress_ptr c) -> boolean {
        auto* d = static_cast<TNullDest*>(c->client_data);
        d->Bytes += d->Buffer.size();
        d->Dest.next_output_byte = d->Buffer.data();
        d->Dest.free_in_buffer = d->Buffer.size();
        return TRUE;
    };
    // Has nothing to do, but jpeg_finish_compress calls it, so the pointer must be set.
    dest.Dest.term_destination = [](j_compress_ptr) {};
    info.dest = &dest.Dest;
    info.image_width = picture.width();
    info.image_height = picture.height();
    // A 32-bit QImage pixel lies in memory as blue, green, red and an unused byte on a
    // little-endian machine, so rows go in unconverted. jpeg_set_defaults reads the colour space
    // and must follow it; the quality comes after the defaults, which would overwrite it.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    const auto a = std::chrono::steady_clock::now();
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        // libjpeg only reads the row, though its type is not const. The sink never suspends, so
        // each call takes its one row.
        JSAMPROW row = const_cast<JSAMPROW>(picture.constScanLine(y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
    jpeg_destroy_compress(&info);
    return ms;
}

TExportFloor& Floor300() {
    // Built on the first call and then shared by both benchmarks and the summary. They fetch it
    // before timing starts, so building it is in no figure.
    static TExportFloor floor(300);
    return floor;
}

void BM_Jpeg300(benchmark::State& state) {
    const TFloorPicture picture = Floor300().Picture();
    double peak = 0;
    // WriteOnce gives milliseconds and SetIterationTime takes seconds. The counter keeps the peak
    // of the last iteration.
    for (auto _ : state) state.SetIterationTime(WriteOnce(picture, Out(".jpg"), &peak) / 1000);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_Jpeg300)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Bmp300(benchmark::State& state) {
    const TFloorPicture picture = Floor300().Picture();
    double peak = 0;
    for (auto _ : state) state.SetIterationTime(WriteOnce(picture, Out(".bmp"), &peak) / 1000);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_Bmp300)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The HTML page of a side x side floor with the template shipped beside the program: its
// median time over runs, the page's size and the peak memory as the map's size plus what the
// export adds to the resident memory (the process's own start-up memory left out).
struct THtmlFigure {
    double Ms = 0, PageMb = 0, PeakMb = 0, MapMb = 0;
    double DiskMs = 0;  // the same page onto the disk, its fsync included
};
THtmlFigure HtmlFigure(int side, int runs) {
    TExportFloor floor(side);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (floor.Config.ConfigLoad(exe.parent_path() / ExportConfigFileName) != 0)
        std::fprintf(stderr, "no %s beside the program: a page of fixed fragments only\n",
                     ExportConfigFileName);
    floor.Config.BuildLegendHtmlColors();
    THtmlExport page{floor.Map, floor.Catalogue, floor.Config};
    // The page's own time is taken in tmpfs, where the fsync costs nothing; the disk's part is
    // shown apart.
    const fs::path quick = fs::exists("/dev/shm") ? fs::path("/dev/shm") / Out(".htm").filename()
                                                  : Out(".htm");
    const fs::path file = Out(".htm");
    THtmlFigure figure;
    figure.MapMb = static_cast<double>(side) * side * sizeof(TSquare) / 1e6;
    const TTimes t = TimeRuns(runs, [&] {
        ResetPeak();
        const double before = StatusMb("VmRSS:");
        WriteMapHtml(page, quick);
        figure.PeakMb = std::max(figure.PeakMb, figure.MapMb + PeakMb() - before);
    });
    figure.Ms = t.Median;
    figure.PageMb = static_cast<double>(fs::file_size(quick)) / 1e6;
    figure.DiskMs = TimeRuns(runs, [&] { WriteMapHtml(page, file); }).Median;
    fs::remove(quick);
    fs::remove(file);
    return figure;
}

bool HtmlSummary() {
    bool ok = true;
    char what[96], extra[96];
    const THtmlFigure small = HtmlFigure(1000, 5);
    const THtmlFigure large = HtmlFigure(2000, 3);
    for (const auto& [side, f] : {std::pair{1000, small}, std::pair{2000, large}}) {
        std::snprintf(what, sizeof what, "HTML page of a %d x %d floor (%.0f MB)", side, side,
                      f.PageMb);
        std::snprintf(extra, sizeof extra, "(%.0f ms; onto the disk with fsync %.0f ms)", f.Ms,
                      f.DiskMs);
        const double rate = f.PageMb / (f.Ms / 1000);
        ok &= Verdict(what, ">= 300 MB/s", rate, "MB/s", rate >= 300, extra);
        std::snprintf(extra, sizeof extra, "(the map %.0f MB, the page %.0f MB)", f.MapMb,
                      f.PageMb);
        ok &= Verdict("  its peak memory", "<= map+64 MB", f.PeakMb, "MB",
                      f.PeakMb <= f.MapMb + 64, extra);
    }
    const double ratio = large.Ms / small.Ms;
    ok &= Verdict("HTML page time, 2000^2 / 1000^2 floor", "<= 4.5", ratio, "x", ratio <= 4.5);
    return ok;
}

bool Summary() {
    bool ok = true;
    char extra[96];
    std::printf("\nbench_export summary: median of 5 (min in brackets), %s\n", CoreNote().c_str());
    const TFloorPicture picture = Floor300().Picture();
    std::vector<double> peaks;
    const TTimes jpeg = TimeRuns(5, [&] {
        double peak = 0;
        WriteOnce(picture, Out(".jpg"), &peak);
        peaks.push_back(peak);
    });
    const double jpegPeak = *std::max_element(peaks.begin(), peaks.end());
    std::snprintf(extra, sizeof extra, "(min %.0f, %d x %d px)", jpeg.Min, picture.Width(),
                  picture.Height());
    ok &= Verdict("300 x 300 floor at 40 px to JPEG q75, wall", "<= 1100 ms", jpeg.Median, "ms",
                  jpeg.Median <= 1100, extra);
    ok &= Verdict("  its peak memory", "<= 300 MB", jpegPeak, "MB", jpegPeak <= 300);

    double bmpPeak = 0;
    const TTimes bmp = TimeRuns(3, [&] { WriteOnce(picture, Out(".bmp"), &bmpPeak); });
    // 24-bit rows padded to four bytes, and the two headers.
    const double bmpMb =
        (54.0 + static_cast<double>((picture.Width() * 3 + 3) / 4 * 4) * picture.Height()) / 1e6;
    std::snprintf(extra, sizeof extra, "(%.0f ms, min %.0f, %.0f MB, peak %.0f MB)", bmp.Median,
                  bmp.Min, bmpMb, bmpPeak);
    const double bmpRate = bmpMb / (bmp.Median / 1000);
    ok &= Verdict("300 x 300 floor at 40 px to BMP, fsync included", ">= 300 MB/s", bmpRate,
                  "MB/s", bmpRate >= 300, extra);

    {
        const QImage whole = picture.Whole();  // about 640 MB, outside the other figures
        const TTimes alone = TimeRuns(5, [&] { CompressAlone(whole, 75); });
        const double ratio = jpeg.Median / alone.Median;
        std::snprintf(extra, sizeof extra, "(libjpeg-turbo alone %.0f ms)", alone.Median);
        ok &= Verdict("  JPEG export / libjpeg-turbo alone", "<= 1.5", ratio, "x", ratio <= 1.5,
                      extra);
    }

    {
        TExportFloor big(1000);
        const TFloorPicture huge = big.Picture();
        double hugePeak = 0;
        const TTimes hugeTimes = TimeRuns(3, [&] {
            double peak = 0;
            WriteOnce(huge, Out("_big.jpg"), &peak);
            hugePeak = std::max(hugePeak, peak);
        });
        std::snprintf(extra, sizeof extra, "(%d x %d px, median %.1f s of 3)", huge.Width(),
                      huge.Height(), hugeTimes.Median / 1000);
        ok &= Verdict("1000 x 1000 floor at 40 px to JPEG, peak memory", "< 1024 MB", hugePeak,
                      "MB", hugePeak < 1024, extra);

        // The tabletop export of the same floor: about a quarter of its squares are walls.
        TVttParams vtt;
        vtt.PixelsPerGrid = 50;
        vtt.Filter = sfAll;
        vtt.Walls.resize(1);
        vtt.Doors.resize(1);
        for (int i = 0; i < 16; ++i) vtt.Walls[0].MaskTiles[BasicMasks[i]] = uint16_t(1 + i);
        vtt.Doors[0].MaskTiles[cmWest | cmEast] = 17;
        const fs::path vttFile = Out("_big.dd2vtt");
        ResetPeak();
        const auto a = std::chrono::steady_clock::now();
        const TFloor& f = big.Map.Floors[0];
        if (WriteVttFile(big.Map, big.Catalogue, big.Config, 0, {0, 0, f.Width() - 1, f.Height() - 1},
                         vtt, vttFile) != kPictureWritten)
            std::fprintf(stderr, "writing the tabletop file failed\n");
        const double vttMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        const double vttPeak = PeakMb();
        std::error_code ec;
        const double vttMb = static_cast<double>(fs::file_size(vttFile, ec)) / (1 << 20);
        fs::remove(vttFile, ec);
        std::snprintf(extra, sizeof extra, "(50,000 x 50,000 px, %.1f s, file %.0f MB)", vttMs / 1000,
                      vttMb);
        ok &= Verdict("1000 x 1000 floor at 50 px to .dd2vtt, peak memory", "< 1024 MB", vttPeak, "MB",
                      vttPeak < 1024, extra);
    }
    return HtmlSummary() && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf(
        "bench_export: pictures and pages of big floors; targets: 300 x 300 at 40 px to JPEG q75 "
        "<= 1.1 s and <= 300 MB, within 1.5x of libjpeg-turbo alone, BMP >= 300 MB/s; 1000 x "
        "1000 to JPEG < 1 GB; HTML >= 300 MB/s, peak <= map + 64 MB, 4x squares <= 4.5x time; "
        "1000 x 1000 at 50 px to .dd2vtt < 1 GB\n");
    return RunBenchmarksThenSummary(argc, argv, Summary) ? 0 : 1;
}
