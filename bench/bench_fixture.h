#pragma once
// The floor the edit grid benchmarks draw and drag over: 64 tiles of random pixels, each its own
// pencil picture, flat masks, and one open map with a side x side floor. Each benchmark fills
// the squares its own way, drawing on the same random sequence.

#include <QImage>
#include <cstdint>
#include <memory>
#include <random>

#include "cell_painter.h"
#include "map_model.h"
#include "tile_catalogue.h"

struct TBenchFloor {
    static constexpr int Tiles = 64;

    TTileCatalogue catalogue;
    TGridPictures pictures;
    TEditorState editor;
    std::mt19937 rng;

    TBenchFloor(unsigned seed, int side) : rng(seed) {
        catalogue.KnownTiles.resize(Tiles + 1);
        for (int n = 1; n <= Tiles; ++n) {
            QImage img(40, 40, QImage::Format_RGB32);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) img.setPixel(x, y, rng() | 0xFF000000u);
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
