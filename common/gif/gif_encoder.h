#pragma once
// A GIF encoder on giflib with the exact palette of the picture's own colours.
//
// Pixels are rows of 32-bit values 0xAARRGGBB (QImage's RGB32/ARGB32 scan lines); the top byte
// is ignored. A picture with more than 256 colours cannot be written: nothing at all reaches
// the output then. The encoder streams: a caller that draws its picture in bands counts the
// colours of every row first (TGifPalette::AddRow), then draws the bands again and hands the
// rows to TGifEncoder::PutRow. The bytes go to a caller's sink or file descriptor, so the
// caller decides how the file is written (a temporary file and a rename, as a rule).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// Returned by EncodeGif and TGifEncoder::Begin for a picture of more than 256 colours.
constexpr int kGifTooManyColours = -1;
// Returned when giflib or the output failed (the output may hold part of a file then).
constexpr int kGifWriteFailed = -2;

// The distinct colours of a picture, in ascending order of 0xRRGGBB once Finish was called.
// Counting stops being exact after the 257th colour (Overflow() is true from then on).
class TGifPalette {
  public:
    // Adds the colours of width pixels; false once the picture has more than 256 colours.
    bool AddRow(const std::uint32_t* pixels, int width);
    bool Overflow() const { return m_overflow; }
    // The number of distinct colours so far (257 at most).
    int Count() const { return static_cast<int>(m_colours.size()); }
    // Sorts the colours and builds the index; call after the last AddRow.
    void Finish();
    // The colours as 0xRRGGBB, ascending after Finish.
    const std::vector<std::uint32_t>& Colours() const { return m_colours; }
    // The palette index of a colour (top byte ignored); -1 when the colour was never added.
    int IndexOf(std::uint32_t pixel) const;

  private:
    std::vector<std::uint32_t> m_colours;
    std::unordered_map<std::uint32_t, int> m_index;
    bool m_overflow = false;
    bool m_finished = false;
};

// Receives the encoded bytes in order; returns false when they could not be taken.
using TGifSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// A sink writing to an open file descriptor (the caller keeps owning and closing it).
TGifSink GifFdSink(int fd);

// One GIF picture written row by row from the top.
class TGifEncoder {
  public:
    TGifEncoder() = default;
    ~TGifEncoder();
    TGifEncoder(const TGifEncoder&) = delete;
    TGifEncoder& operator=(const TGifEncoder&) = delete;

    // Starts a width x height picture with the palette (Finish()ed, or it is finished here).
    // Returns 0, kGifTooManyColours (nothing written) or kGifWriteFailed.
    int Begin(int width, int height, TGifPalette& palette, TGifSink sink);
    // Adds the next row of width pixels; each colour must be in the palette. False on failure.
    bool PutRow(const std::uint32_t* pixels);
    // Ends the file after the last row. False on failure, or when rows are missing.
    bool End();
    // What failed, in English, for the caller's message.
    const std::string& Error() const { return m_error; }

  private:
    static int Output(void* gif, const std::uint8_t* data, int size);
    bool Fail(const std::string& what, int giflibError);

    void* m_gif = nullptr;  // GifFileType*, kept out of this header
    TGifSink m_sink;
    const TGifPalette* m_palette = nullptr;
    std::vector<std::uint8_t> m_line;
    int m_width = 0;
    int m_height = 0;
    int m_rows = 0;
    std::string m_error;
};

// Encodes a whole picture (rows stridePixels apart). Returns 0, kGifTooManyColours (the sink
// was never called) or kGifWriteFailed; error, when given, receives the reason.
int EncodeGif(const std::uint32_t* pixels, int width, int height, std::size_t stridePixels,
              const TGifSink& sink, std::string* error = nullptr);
