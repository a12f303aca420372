#include "demo_prefabs.h"

#include <vector>

#include "cp1250.h"
#include "demo_tiles.h"
#include "prefab_file.h"

namespace demo {

namespace {

constexpr int N = MaskN, W = MaskW, E = MaskE, S = MaskS;
constexpr int Keep = -1;  // the square under the prefab stays as it is
constexpr int Floor = 1;  // stone floor
constexpr int Pillar = 44;

struct TDemoPrefab {
    const char* File;
    const char* Name;  // UTF-8
    std::vector<std::vector<int>> Rows;
    int HotspotX, HotspotY;
};

}  // namespace

void WriteDemoPrefabs(const std::filesystem::path& prefabsFolder) {
    const TDemoPrefab prefabs[] = {
        // Stretched, the middle column and row grow; the stepped corners keep their shape.
        {"Kulata_mistnost.apf",
         "Kruhová místnost",
         {{Keep, WallTile(E | S), WallTile(W | E), WallTile(W | S), Keep},
          {WallTile(E | S), WallTile(N | W), Floor, WallTile(N | E), WallTile(W | S)},
          {WallTile(N | S), Floor, Floor, Floor, WallTile(N | S)},
          {WallTile(N | E), WallTile(W | S), Floor, WallTile(E | S), WallTile(N | W)},
          {Keep, WallTile(N | E), WallTile(W | E), WallTile(N | W), Keep}},
         2,
         2},
        // Stretched, the corridors widen around the crossing.
        {"Krizovatka.apf",
         "Křižovatka chodeb",
         {{Keep, WallTile(N | S), Floor, WallTile(N | S), Keep},
          {WallTile(W | E), WallTile(N | W), Floor, WallTile(N | E), WallTile(W | E)},
          {Floor, Floor, Floor, Floor, Floor},
          {WallTile(W | E), WallTile(W | S), Floor, WallTile(E | S), WallTile(W | E)},
          {Keep, WallTile(N | S), Floor, WallTile(N | S), Keep}},
         2,
         2},
        // Held by its outer corner, so it is always placed at its own size.
        {"Roh_veze.apf",
         "Roh věže",
         {{WallTile(E | S), WallTile(W | E), WallTile(W | E), WallTile(W | E)},
          {WallTile(N | S), Floor, Floor, Floor},
          {WallTile(N | S), Floor, Pillar, Floor},
          {WallTile(N | S), Floor, Floor, Floor}},
         0,
         0},
    };
    for (const TDemoPrefab& d : prefabs) {
        TPrefab p;
        p.PrefabName = Utf8ToCp1250(d.Name);
        p.PrefabAuthor = "QAL";
        p.PrefabTiles.assign(d.Rows[0].size(), std::vector<int32_t>(d.Rows.size()));
        for (std::size_t r = 0; r < d.Rows.size(); ++r)
            for (std::size_t c = 0; c < d.Rows[r].size(); ++c) p.PrefabTiles[c][r] = d.Rows[r][c];
        p.HotspotX = d.HotspotX;
        p.HotspotY = d.HotspotY;
        WritePrefabFile(p, prefabsFolder / d.File);
    }
}

}  // namespace demo
