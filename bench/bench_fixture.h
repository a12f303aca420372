#pragma once
// What the benchmarks share: the floor the edit grid benchmarks draw and drag over (tiles of
// random pixels, each its own pencil picture, flat masks, one open map with a side x side
// floor), timing by minimum and median, and the one-line verdict each figure ends with.

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench_main.h"
#include "cell_painter.h"
#include "map_model.h"
#include "tile_catalogue.h"

#ifdef QAL_BENCH_XCB
#include <xcb/xcb.h>
#endif

// Whether SyncWithServer waits for a server: for the figures' notes.
inline bool ServerRoundTrip() {
#ifdef QAL_BENCH_XCB
    return qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb");
#else
    return false;
#endif
}

// Waits until the X server has done every request sent to it (a round trip, as XSync does), so
// that a widget figure under X includes the server's drawing of the repaint. Offscreen, or
// built without libxcb, it does nothing.
inline void SyncWithServer() {
#ifdef QAL_BENCH_XCB
    if (!ServerRoundTrip()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}


struct TBenchFloor {
    const int Tiles;

    TTileCatalogue catalogue;
    TGridPictures pictures;
    TEditorState editor;
    std::mt19937 rng;

    TBenchFloor(unsigned seed, int side, int tiles = 64) : Tiles(tiles), rng(seed) {
        catalogue.KnownTiles.resize(Tiles + 1);
        catalogue.TileList.reserve(Tiles);
        catalogue.HandDrawnList.reserve(Tiles);
        for (int n = 1; n <= Tiles; ++n) {
            QImage img(40, 40, QImage::Format_RGB32);
            for (int y = 0; y < 40; ++y) {
                auto* line = reinterpret_cast<uint32_t*>(img.scanLine(y));
                for (int x = 0; x < 40; ++x) line[x] = rng() | 0xFF000000u;
            }
            catalogue.TileList.push_back(img);
            catalogue.HandDrawnList.push_back(img);
            auto t = std::make_unique<TTileInfo>();
            t->NotLoaded = false;
            t->TileListIndex = n - 1;
            t->PencilListIndex = n - 1;
            catalogue.KnownTiles[n] = std::move(t);
        }
        auto flat = [](uint32_t c) {
            QImage m(40, 40, QImage::Format_RGB32);
            m.fill(c);
            return m;
        };
        pictures.Catalogue = &catalogue;
        pictures.Masks.UnKnownMask = flat(0xFFA0A0A0);
        pictures.Masks.UnKnown2Mask = flat(0xFF202020);
        pictures.Masks.UnSeenMask = flat(0xFFA0A0A0);
        pictures.Masks.UnSeen2Mask = flat(0xFF505050);
        pictures.TopLeftImage = MakeTopLeftImage();

        editor.MapOpen = editor.HasFloors = true;
        InitMap(editor.CurrentMap, "bench", "bench");
        InsertFloor(editor.CurrentMap, "Patro 1", side, -1, side);
        editor.CurrentFloor = 0;
    }
};

// Minimum and median of repeated runs, in milliseconds.
struct TTimes {
    double Min = 0;
    double Median = 0;
};

// before() runs ahead of each timed run, outside the time.
template <typename B, typename F>
TTimes TimeRuns(int runs, B&& before, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        before();
        const auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a)
                        .count());
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2]};
}

template <typename F>
TTimes TimeRuns(int runs, F&& f) {
    return TimeRuns(
        runs, [] {}, f);
}

inline std::string CoreNote() {
    return std::to_string(std::thread::hardware_concurrency()) + " cores";
}
