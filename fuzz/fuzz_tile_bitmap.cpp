// Tile pictures: any bytes as a bitmap file must be decoded, scaled, drawn in pencil, composed
// for every square state and cached without a crash, hang or stray write; the cache must give
// back the pencil picture it was given, and two decodes over heaps filled with different
// patterns must give the same picture. Run with -max_len=65536 or more.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "pencil_look.h"
#include "tile_bitmaps.h"
#include "tile_masks.h"
#include "tile_sets.h"

namespace fs = std::filesystem;

// The sanitizers' allocator interface; weak, so that a build without them still links.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*))
    __attribute__((weak));

namespace {
bool BlackAndWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p != 0 && p != 0xFFFFFF) return false;
        }
    return true;
}
// The byte every new heap block is filled with while a decode runs (-1: left alone). The
// sanitizers' allocator calls the hook for every block; a decoder that leaves pixels unwritten
// then gives pictures that differ with the pattern.
int g_heapFill = -1;
void FillNewBlock(const volatile void* block, std::size_t size) {
    if (g_heapFill >= 0) std::memset(const_cast<void*>(block), g_heapFill, size);
}

// The allocator takes the two hooks together only.
void LeaveFreedBlock(const volatile void*) {}

QImage DecodeOverHeapFill(const std::string& bytes, unsigned char pattern) {
    static const bool hooked = [] {
        return __sanitizer_install_malloc_and_free_hooks &&
               __sanitizer_install_malloc_and_free_hooks(FillNewBlock, LeaveFreedBlock) != 0;
    }();
    if (!hooked) __builtin_trap();  // built without a sanitizer: the comparison would prove nothing
    g_heapFill = pattern;
    QImage image = DecodeTileBitmap(bytes);
    g_heapFill = -1;
    return image;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path home = [] {
        const fs::path path =
            fs::temp_directory_path() / ("qal_fuzz_tile_bitmap_" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path / "Tiles");
        return path;
    }();
    static const TTileMasks masks = [] {
        // Qt's remarks about odd palettes would only slow the run down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return PrepareMasks();
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // In memory: decode, pencil look, the four states with and without pencil mode.
    const QImage standard = DecodeOverHeapFill(bytes, 0x00);
    if (DecodeOverHeapFill(bytes, 0xA7) != standard) __builtin_trap();
    if (!standard.isNull()) {
        if (standard.size() != QSize(40, 40) || standard.format() != QImage::Format_RGB32)
            __builtin_trap();
        TPencilRandom random(size);
        const QImage pencil = MakePencilLook(standard, random);
        if (pencil.size() != QSize(40, 40) || !BlackAndWhite(pencil)) __builtin_trap();
        for (int status = 0; status <= 3; ++status)
            for (bool pencilMode : {false, true})
                if (ComposeSquarePicture(standard, &pencil, status, pencilMode, masks).isNull())
                    __builtin_trap();
        if (DecodeTileBitmap(MonoBitmap(pencil)) != pencil) __builtin_trap();
    }

    // On disk, as start-up loads a tile set: the picture file, then its pencil cache written and
    // read back on a second load.
    {
        std::ofstream out(home / "Tiles" / "t.bmp", std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::remove_all(home / "PencilDrawing");
    QImage firstPencil;
    for (int load = 0; load < 2; ++load) {
        TTileCatalogue catalogue;
        TTileLoadOptions options;
        options.Threads = 1;
        options.Seed = 7;
        TTileSetReader reader(catalogue, {home, home / "Tiles", home / "PencilDrawing"}, options);
        reader.ReadTileSetText("MORVANETILESET\r\nSETNAME f\r\n1 t\r\n");
        reader.Finish();
        const TTileInfo* tile = catalogue.Tile(1);
        if (!tile || tile->NotLoaded != standard.isNull()) __builtin_trap();
        if (tile->NotLoaded) break;
        if (*catalogue.Picture(1) != standard) __builtin_trap();
        if (load == 0)
            firstPencil = *catalogue.PencilPicture(1);
        else if (*catalogue.PencilPicture(1) != firstPencil)
            __builtin_trap();
    }
    return 0;
}
