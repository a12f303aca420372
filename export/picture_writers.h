#pragma once
// Writers of the exported pictures that take the picture band by band, so that a picture of
// any height is written in memory for one band: BMP (24 bits, bottom-up), baseline JPEG through
// libjpeg-turbo, and GIF through the shared encoder with the picture's own colours (which needs
// a first pass over the bands to count them). Files appear only when complete.

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

enum class TPictureFormat { Bmp, Jpeg, Gif, Unknown };

// The format by the extension of a file name (the text from its last "." on, any case);
// Unknown when the file name has no dot. A dot in a folder name does not count.
TPictureFormat PictureFormatOf(const std::filesystem::path& file);

// A picture drawn on request: DrawBand fills band (Width() x band.height(), RGB32) with the
// picture's rows from y0 on. The same rows must come out whatever the band's height.
class TBandSource {
  public:
    virtual ~TBandSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void DrawBand(QImage& band, int y0) const = 0;
};

// Results of WritePicture (and of the exports that call it).
constexpr int kPictureWritten = 0;
constexpr int kPictureFailed = -1;       // not written: file error, too many GIF colours
constexpr int kPictureUnknownType = -2;  // extension not handled, nothing written
constexpr int kPictureCancelled = -3;    // the user stopped it, nothing written
constexpr int kPictureTooLarge = -4;     // more than the format can hold, nothing written

// Called after each band: the band done (1-based), the number of bands of this pass; false stops
// the writing (kPictureCancelled). GIF pictures go through the bands twice.
using TBandProgress = std::function<bool(int done, int total)>;

struct TPictureOptions {
    int JpegQuality = 75;  // 50..100
    int BandHeight = 0;    // rows per band; 0 picks one of about 8 MB
    TBandProgress Progress;
};

// Writes the picture into file in the format its extension names. error, when given, receives
// the reason of a failure in Czech (UTF-8), for the message shown to the user.
int WritePicture(const TBandSource& picture, const std::filesystem::path& file,
                 const TPictureOptions& options = {}, std::string* error = nullptr);

// A whole picture in memory as a band source.
class TImageSource : public TBandSource {
  public:
    explicit TImageSource(const QImage& image);
    int Width() const override { return m_image.width(); }
    int Height() const override { return m_image.height(); }
    void DrawBand(QImage& band, int y0) const override;

  private:
    QImage m_image;
};

// Saves a whole picture by the extension of the file name: 0 written, -1 writing failed, -2 an
// extension that is not handled (nothing written).
int SaveExportImage(const QImage& picture, const std::filesystem::path& file, int jpegQuality,
                    std::string* error = nullptr);
