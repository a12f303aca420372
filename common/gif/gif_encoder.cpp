/*
 * Writes one picture as a GIF through giflib, with no colour approximated. It takes two passes
 * over the pixels: TGifPalette gathers the distinct colours in the first, and TGifEncoder turns
 * each pixel into its palette index in the second. Begin writes the header, PutRow compresses a
 * row and End closes the file, while giflib hands its bytes back through Output to the caller's
 * sink. The encoder only points to the palette, so that must stay alive and unchanged until the
 * last row.
 */
#include "gif_encoder.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::uint32_t kRgbMask = 0xFFFFFFu;
// The limit keeps every index within one byte of m_line.
constexpr int kMaxColours = 256;

GifFileType* AsGif(void* p) {
    return static_cast<GifFileType*>(p);
}

// The smallest colour-table size giflib accepts for count colours: 2^bits, at least 2.
int ColourBits(int count) {
    // Starting at 1 gives one or two colours 1 bit; 3 colours need 2 bits and 129 need 8.
    int bits = 1;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

bool TGifPalette::AddRow(const std::uint32_t* pixels, int width) {
    if (m_overflow) return false;
    // New colours carry a placeholder index, so the next Finish has to sort and number again.
    m_finished = false;
    std::uint32_t last = 0;
    bool haveLast = false;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t c = pixels[x] & kRgbMask;
        if (haveLast && c == last) continue;  // runs of one colour are the common case
        last = c;
        haveLast = true;
        if (m_index.emplace(c, 0).second) {
            m_colours.push_back(c);
            // The 257th colour is stored before the flag is set, and the early return above then
            // keeps the count there.
            if (static_cast<int>(m_colours.size()) > kMaxColours) {
                m_overflow = true;
                return false;
            }
        }
    }
    return true;
}

void TGifPalette::Finish() {
    if (m_finished) return;
    // Sorting makes the table independent of the order in which pixels were met: red 0xFF0000 seen
    // before blue 0x0000FF still gets index 1 and blue 0.
    std::sort(m_colours.begin(), m_colours.end());
    for (std::size_t i = 0; i < m_colours.size(); ++i) m_index[m_colours[i]] = static_cast<int>(i);
    m_finished = true;
}

int TGifPalette::IndexOf(std::uint32_t pixel) const {
    // Before Finish a known colour yields its placeholder 0, not a usable position.
    const auto it = m_index.find(pixel & kRgbMask);
    return it == m_index.end() ? -1 : it->second;
}

TGifSink GifFdSink(int fd) {
    return [fd](const std::uint8_t* data, std::size_t size) {
        while (size > 0) {
            // A write may take only part of the data, so the loop goes on from the first byte not
            // yet taken.
            const ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    };
}

// Closes a picture left without End. giflib may still send closing bytes, so whatever the sink
// refers to must be alive here.
TGifEncoder::~TGifEncoder() {
    if (m_gif) {
        int error = 0;
        EGifCloseFile(AsGif(m_gif), &error);
    }
}

int TGifEncoder::Output(void* gif, const std::uint8_t* data, int size) {
    auto* self = static_cast<TGifEncoder*>(AsGif(gif)->UserData);
    if (size <= 0) return 0;
    // giflib compares the result with the size it asked for, so 0 reports the sink's refusal as a
    // write error.
    return self->m_sink(data, static_cast<std::size_t>(size)) ? size : 0;
}

bool TGifEncoder::Fail(const std::string& what, int giflibError) {
    // The first failure is kept, as later ones are often only its consequences.
    if (m_error.empty()) {
        m_error = what;
        if (giflibError != 0)
            if (const char* text = GifErrorString(giflibError)) m_error += std::string(": ") + text;
    }
    return false;
}

int TGifEncoder::Begin(int width, int height, TGifPalette& palette, TGifSink sink) {
    m_error.clear();
    if (m_gif) {
        Fail("the GIF encoder was already started", 0);
        return kGifWriteFailed;
    }
    if (palette.Overflow()) {
        m_error = "the picture has more than 256 colours";
        return kGifTooManyColours;
    }
    // GIF stores each side in 16 bits.
    if (width < 1 || height < 1 || width > 65535 || height > 65535) {
        Fail("a GIF picture is 1 to 65535 pixels a side", 0);
        return kGifWriteFailed;
    }
    palette.Finish();
    m_sink = std::move(sink);
    m_palette = &palette;
    m_width = width;
    m_height = height;
    m_rows = 0;
    m_line.assign(static_cast<std::size_t>(width), 0);

    int error = 0;
    GifFileType* gif = EGifOpen(
        this, [](GifFileType* g, const GifByteType* d, int n) { return Output(g, d, n); }, &error);
    if (!gif) {
        Fail("cannot start the GIF file", error);
        return kGifWriteFailed;
    }
    // Stored before the header is written, so that after a failure below the destructor still
    // closes the handle.
    m_gif = gif;

    const int bits = ColourBits(std::max(palette.Count(), 1));
    // giflib wants a power of two, so unused entries are black: 3 colours give 4 entries, the last
    // one padding.
    std::vector<GifColorType> table(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.Colours().size(); ++i) {
        const std::uint32_t c = palette.Colours()[i];
        table[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                    static_cast<GifByteType>(c)};
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, table.data());
    if (!map) {
        Fail("out of memory for the GIF colour table", 0);
        return kGifWriteFailed;
    }
    // giflib copies the map for the screen, and the image has none of its own, so ours can be
    // freed either way.
    const bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK &&
                    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    GifFreeMapObject(map);
    if (!ok) {
        Fail("cannot write the GIF header", gif->Error);
        return kGifWriteFailed;
    }
    return 0;
}

bool TGifEncoder::PutRow(const std::uint32_t* pixels) {
    if (!m_gif) return Fail("the GIF encoder was not started", 0);
    if (m_rows >= m_height) return Fail("more rows than the GIF picture's height", 0);
    for (int x = 0; x < m_width; ++x) {
        // The whole row is translated before giflib sees it; a missing colour leaves the row
        // unwritten and uncounted.
        const int index = m_palette->IndexOf(pixels[x]);
        if (index < 0) return Fail("a colour of the picture is missing from its palette", 0);
        m_line[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(index);
    }
    if (EGifPutLine(AsGif(m_gif), m_line.data(), m_width) != GIF_OK)
        return Fail("cannot write the GIF picture", AsGif(m_gif)->Error);
    ++m_rows;
    return true;
}

bool TGifEncoder::End() {
    if (!m_gif) return Fail("the GIF encoder was not started", 0);
    const bool complete = m_rows == m_height;
    int error = 0;
    const bool closed = EGifCloseFile(AsGif(m_gif), &error) == GIF_OK;
    // Cleared even when closing failed, so that the destructor does not close the handle again.
    m_gif = nullptr;
    if (!complete) return Fail("the GIF picture lacks rows", 0);
    if (!closed) return Fail("cannot finish the GIF file", error);
    // An earlier failure still counts: a fifth row offered to a picture of height 4 makes this
    // false although the file was closed well.
    return m_error.empty();
}

int EncodeGif(const std::uint32_t* pixels, int width, int height, std::size_t stridePixels,
              const TGifSink& sink, std::string* error) {
    TGifPalette palette;
    // Stopping early loses nothing, since Begin reports the overflow.
    for (int y = 0; y < height; ++y)
        if (!palette.AddRow(pixels + static_cast<std::size_t>(y) * stridePixels, width)) break;
    TGifEncoder encoder;
    int result = encoder.Begin(width, height, palette, sink);
    for (int y = 0; result == 0 && y < height; ++y)
        if (!encoder.PutRow(pixels + static_cast<std::size_t>(y) * stridePixels))
            result = kGifWriteFailed;
    if (result == 0 && !encoder.End()) result = kGifWriteFailed;
    if (error) *error = encoder.Error();
    return result;
}
