#pragma once
// The pencil look: a black-and-white edge sketch of a 40 x 40 tile picture.

#include <QImage>
#include <cstdint>
#include <functional>

// Uniform whole numbers 0..19 for the pencil look's draws.
class TPencilRandom {
  public:
    explicit TPencilRandom(uint64_t seed);
    static TPencilRandom FromClock();
    // A seed from the clock, different for every call.
    static uint64_t ClockSeed();
    int Next();

  private:
    uint64_t m_state;
};

// The pencil picture (Format_RGB32, 40 x 40, only black and white) of a picture, which is first
// converted and stretched to 40 x 40 when it is not so already. A pixel is black when
// r + P - B >= 42 (P: share in percent of its 5 x 5 window that differs from it by 48 or more,
// B: its brightness 0..7, r: a draw 0..19, one per pixel, row by row). A null picture gives a
// null image.
QImage MakePencilLook(const QImage& picture, TPencilRandom& random);
// The same with the draws given by the caller (each call must return 0..19).
QImage MakePencilLook(const QImage& picture, const std::function<int()>& draw);

// A picture as the catalogue keeps it: Format_RGB32, stretched to 40 x 40 without smoothing.
QImage ToTileSize(const QImage& picture);
