/*
 * Writes a picture as BMP, JPEG or GIF without holding it whole in memory. WritePicture picks the
 * format from the file name, opens a TAtomicFile and hands it to one writer; the file is committed
 * only if that writer returns. The writers pull rows from TBands, whose worker thread draws ahead,
 * and must ask for bands in the order TBands was set up with. Refusals travel as TPictureError and
 * become a result code and a text in WritePicture.
 */
#include "picture_writers.h"

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "file_io.h"
#include "gif_encoder.h"
#include "text_helpers.h"
#include "ui_text.h"

namespace fs = std::filesystem;

namespace {

// libjpeg's own limit, a little below the 65,535 that the format's 16-bit size fields could hold.
constexpr int kMaxJpegSide = 65500;
constexpr std::uint64_t kMaxBmpBytes = 0xFFFFFFFFull;  // sizes in the header are 32 bits
constexpr std::size_t kBandBytes = std::size_t{8} << 20;

// A refusal or failure with the text for the user; kPictureFailed unless said otherwise.
struct TPictureError {
    std::string Text;
    int Code = kPictureFailed;
};

// The bands of a picture in the order a writer takes them (top down, or bottom up for BMP),
// each pass over the picture once. A second thread draws the next band while the writer
// encodes the current one, so drawing and encoding overlap; two band buffers are held.
class TBands {
  public:
    TBands(const TBandSource& source, const TPictureOptions& options, int passes,
           bool bottomUp = false)
        : m_source(source), m_options(options) {
        // The width must be at least 1 because of the division below; WritePicture refuses empty
        // pictures before this point.
        const std::size_t rowBytes = static_cast<std::size_t>(source.Width()) * 4;
        // A width of 1,000 takes 4,000 bytes a row, so 8 MB gives 2,097 rows, and a height of
        // 5,000 makes 3 bands, the last with 806 rows. A row wider than 8 MB still gets a band of
        // one row.
        m_rows = options.BandHeight > 0
                     ? options.BandHeight
                     : static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
        m_rows = std::min(m_rows, source.Height());
        m_count = (source.Height() + m_rows - 1) / m_rows;
        // Three bands give 0 1 2 0 1 2 for the two passes of GIF and 2 1 0 for BMP.
        for (int pass = 0; pass < passes; ++pass)
            for (int i = 0; i < m_count; ++i) m_order.push_back(bottomUp ? m_count - 1 - i : i);
        for (TBuffer& b : m_buffers) {
            b.Image = QImage(source.Width(), m_rows, QImage::Format_RGB32);
            if (b.Image.isNull())
                throw TPictureError{UiTr("PictureWriters", "Na pás obrázku nestačí paměť.")};
        }
        // Started last: the worker uses the buffers and the order, and a throw above this line
        // leaves no running thread behind.
        m_worker = std::thread([this] { DrawAhead(); });
    }
    // Ends the worker even when the writer leaves early by an exception: the flag wakes it from
    // its wait, and a band being drawn is finished first. Source and options are held by reference
    // and must outlive this object.
    ~TBands() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_worker.join();
    }
    TBands(const TBands&) = delete;
    TBands& operator=(const TBands&) = delete;

    int Count() const { return m_count; }
    int RowsOf(int band) const { return std::min(m_rows, m_source.Height() - band * m_rows); }
    // Makes band number `band` (the next one of the order) current; its rows are Row(0) ..
    // Row(RowsOf(band) - 1).
    void Draw(int band) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Hands the finished buffer back first, as the worker needs it for the band after the
            // next. Row pointers of the previous band are invalid from here on.
            if (m_current >= 0) m_buffers[m_current].State = TState::Free;
            m_changed.notify_all();
            // Worker and writer go round the two buffers in step, so the count of bands taken
            // names the buffer of the next one.
            const int index = m_taken % 2;
            m_changed.wait(lock, [&] { return m_buffers[index].State == TState::Ready; });
            // The worker's exception leaves here, on the writer's thread.
            if (m_failure) std::rethrow_exception(m_failure);
            if (m_buffers[index].Band != band) throw std::logic_error("bands taken out of order");
            m_buffers[index].State = TState::InUse;
            m_current = index;
            ++m_taken;
        }
        // Called without the lock, so the worker can go on, and before the band is encoded. The
        // total covers all passes: a GIF of 3 bands reports 1 to 6 of 6.
        if (m_options.Progress && !m_options.Progress(m_taken, static_cast<int>(m_order.size())))
            throw TPictureError{UiTr("PictureWriters", "Export zrušen."), kPictureCancelled};
    }
    const std::uint32_t* Row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(m_buffers[m_current].Image.constScanLine(y));
    }

  private:
    // A Free buffer belongs to the worker and one InUse to the writer; Ready waits to be taken.
    enum class TState { Free, Ready, InUse };
    struct TBuffer {
        QImage Image;
        TState State = TState::Free;
        int Band = -1;
    };

    void DrawAhead() {
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            TBuffer& buffer = m_buffers[i % 2];
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || buffer.State == TState::Free; });
                if (m_stop) return;
            }
            try {
                // Drawn without the lock, since the writer leaves a Free buffer alone; this is
                // what lets drawing and encoding overlap. The source's DrawBand therefore runs on
                // a thread other than the caller's.
                m_source.DrawBand(buffer.Image, m_order[i] * m_rows);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Stored, because an exception that leaves a thread's function ends the program.
                m_failure = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                buffer.Band = m_order[i];
                // Set after a failure as well: the writer waits for Ready and would otherwise
                // never wake.
                buffer.State = TState::Ready;
            }
            m_changed.notify_all();
            if (m_failure) return;
        }
    }

    const TBandSource& m_source;
    const TPictureOptions& m_options;
    int m_rows = 1;
    int m_count = 0;
    std::vector<int> m_order;
    std::array<TBuffer, 2> m_buffers;
    int m_current = -1;
    int m_taken = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    std::exception_ptr m_failure;
    std::thread m_worker;
};

// ---- BMP ----

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first, which makes the number little-endian: 3780 (0x0EC4) gives C4 0E 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void WriteBmp(const TBandSource& source, TAtomicFile& file, const TPictureOptions& options) {
    const std::uint64_t w = static_cast<std::uint64_t>(source.Width());
    const std::uint64_t h = static_cast<std::uint64_t>(source.Height());
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const std::uint64_t stride = (w * 3 + 3) & ~std::uint64_t{3};
    // 54 is the file header of 14 bytes plus the info header of 40. The sum is made in 64 bits and
    // checked before it is narrowed for the header.
    const std::uint64_t total = 54 + stride * h;
    if (total > kMaxBmpBytes)
        throw TPictureError{
            UiTr("PictureWriters", "Obrázek by jako BMP měl víc než 4 GB, to formát BMP neumí."),
            kPictureTooLarge};
    std::vector<std::uint8_t> header;
    header.push_back('B');
    header.push_back('M');
    Put32(header, static_cast<std::uint32_t>(total));
    Put32(header, 0);
    Put32(header, 54);
    Put32(header, 40);
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));  // positive: rows run bottom-up
    Put16(header, 1);
    Put16(header, 24);
    Put32(header, 0);  // no compression
    Put32(header, static_cast<std::uint32_t>(stride * h));
    Put32(header, 3780);  // 96 dots per inch
    Put32(header, 3780);
    Put32(header, 0);
    Put32(header, 0);
    file.Write(header.data(), header.size());

    TBands bands(source, options, 1, true);
    std::vector<std::uint8_t> rows;
    for (int b = bands.Count() - 1; b >= 0; --b) {
        bands.Draw(b);
        const int n = bands.RowsOf(b);
        // The zero fill supplies the padding bytes at the end of the rows.
        rows.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(n), 0);
        std::uint8_t* out = rows.data();
        // Rows within a band are reversed too: a height of 5 in bands of 2 comes out as row 4,
        // then 3 2, then 1 0.
        for (int y = n - 1; y >= 0; --y, out += stride) {
            const std::uint32_t* in = bands.Row(y);
            for (std::uint64_t x = 0; x < w; ++x) {
                // The pixel 0xFF102030 becomes the bytes 30 20 10: blue, green, red, with the top
                // byte dropped.
                out[3 * x] = static_cast<std::uint8_t>(in[x]);
                out[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
                out[3 * x + 2] = static_cast<std::uint8_t>(in[x] >> 16);
            }
        }
        file.Write(rows.data(), rows.size());
    }
}

// ---- JPEG ----

struct TJpegState {
    jpeg_compress_struct Info{};
    jpeg_error_mgr Err{};
    jpeg_destination_mgr Dest{};
    std::jmp_buf Jump;
    TAtomicFile* File = nullptr;
    std::vector<JOCTET> Buffer = std::vector<JOCTET>(std::size_t{1} << 16);
    std::string Failure;
};

TJpegState& StateOf(j_common_ptr info) {
    return *static_cast<TJpegState*>(info->client_data);
}

// libjpeg is C: its errors and ours leave through longjmp, never as exceptions through it.
[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    TJpegState& s = StateOf(info);
    if (s.Failure.empty()) {
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        s.Failure = text;
    }
    std::longjmp(s.Jump, 1);
}

void JpegInitDestination(j_compress_ptr info) {
    TJpegState& s = StateOf(reinterpret_cast<j_common_ptr>(info));
    s.Dest.next_output_byte = s.Buffer.data();
    s.Dest.free_in_buffer = s.Buffer.size();
}

// Turns a file exception into a return value. The callers jump only after this has returned, so no
// catch block is left by longjmp.
bool JpegFlush(TJpegState& s, std::size_t bytes) {
    try {
        s.File->Write(s.Buffer.data(), bytes);
        return true;
    } catch (const TFileError& e) {
        s.Failure = e.what();
        return false;
    }
}

boolean JpegEmptyBuffer(j_compress_ptr info) {
    TJpegState& s = StateOf(reinterpret_cast<j_common_ptr>(info));
    // libjpeg expects the whole buffer to go out here, whatever free_in_buffer says.
    if (!JpegFlush(s, s.Buffer.size())) std::longjmp(s.Jump, 1);
    JpegInitDestination(info);
    return TRUE;
}

void JpegTermDestination(j_compress_ptr info) {
    TJpegState& s = StateOf(reinterpret_cast<j_common_ptr>(info));
    // Writes what is left at the end: with 60,000 of the 65,536 bytes free, 5,536 go out.
    if (!JpegFlush(s, s.Buffer.size() - s.Dest.free_in_buffer)) std::longjmp(s.Jump, 1);
}

// Runs the libjpeg calls between setjmp and the end of the compression; no C++ object with a
// destructor lives in this frame.
bool CompressJpeg(TJpegState& s, TBands& bands, int width, int height, int quality) {
    // Gives 0 on the way in and 1 when an error jumps back. Only s is used after a jump, as locals
    // changed since then may have lost their values.
    if (setjmp(s.Jump)) {
        jpeg_destroy_compress(&s.Info);
        return false;
    }
    jpeg_create_compress(&s.Info);
    // Set after jpeg_create_compress, which clears the structure except for err and client_data.
    s.Info.dest = &s.Dest;
    s.Info.image_width = static_cast<JDIMENSION>(width);
    s.Info.image_height = static_cast<JDIMENSION>(height);
    s.Info.input_components = 4;
    s.Info.in_color_space = JCS_EXT_BGRX;  // QImage's RGB32 rows as they lie in memory
    // Chooses its defaults by the input colour space, so that must be set before it, and the
    // quality after it.
    jpeg_set_defaults(&s.Info);
    jpeg_set_quality(&s.Info, quality, TRUE);
    jpeg_start_compress(&s.Info, TRUE);
    for (int b = 0; b < bands.Count(); ++b) {
        // Drawing may throw (a cancel, a bad colour); it is caught by the caller of WriteJpeg
        // after the compressor is destroyed there.
        bands.Draw(b);
        for (int y = 0; y < bands.RowsOf(b); ++y) {
            JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(bands.Row(y)));
            jpeg_write_scanlines(&s.Info, &row, 1);
        }
    }
    jpeg_finish_compress(&s.Info);
    jpeg_destroy_compress(&s.Info);
    return true;
}

void WriteJpeg(const TBandSource& source, TAtomicFile& file, const TPictureOptions& options) {
    if (source.Width() > kMaxJpegSide || source.Height() > kMaxJpegSide)
        throw TPictureError{
            UiTr("PictureWriters",
                 "Obrázek má víc než 65 500 pixelů na stranu, to formát JPEG neumí."),
            kPictureTooLarge};
    TBands bands(source, options, 1);
    auto state = std::make_unique<TJpegState>();
    TJpegState& s = *state;
    s.File = &file;
    // The error handler and client_data come before the first libjpeg call, since
    // jpeg_create_compress can already fail through them.
    s.Info.err = jpeg_std_error(&s.Err);
    s.Err.error_exit = JpegErrorExit;
    s.Info.client_data = &s;
    s.Dest.init_destination = JpegInitDestination;
    s.Dest.empty_output_buffer = JpegEmptyBuffer;
    s.Dest.term_destination = JpegTermDestination;
    const int quality = std::clamp(options.JpegQuality, 0, 100);
    bool ok = false;
    try {
        ok = CompressJpeg(s, bands, source.Width(), source.Height(), quality);
    } catch (...) {
        jpeg_destroy_compress(&s.Info);
        throw;
    }
    if (!ok) throw TPictureError{UiTr("PictureWriters", "Zápis JPEG selhal: ") + s.Failure};
}

// ---- GIF ----

void WriteGif(const TBandSource& source, TAtomicFile& file, const TPictureOptions& options) {
    if (source.Width() > 65535 || source.Height() > 65535)
        throw TPictureError{
            UiTr("PictureWriters",
                 "Obrázek má víc než 65 535 pixelů na stranu, to formát GIF neumí."),
            kPictureTooLarge};
    // Two passes, because the palette must be complete before the encoder begins: the first only
    // collects colours, the second draws the same bands again for encoding.
    TBands bands(source, options, 2);
    TGifPalette palette;
    for (int b = 0; b < bands.Count(); ++b) {
        bands.Draw(b);
        for (int y = 0; y < bands.RowsOf(b); ++y)
            if (!palette.AddRow(bands.Row(y), source.Width()))
                throw TPictureError{
                    UiTr("PictureWriters", "Příliš mnoho barev pro GIF (víc než 256).")};
    }
    std::string failure;
    // Gives the encoder false in place of an exception and keeps the file error's text for the
    // message.
    const TGifSink sink = [&file, &failure](const std::uint8_t* data, std::size_t size) {
        try {
            file.Write(data, size);
            return true;
        } catch (const TFileError& e) {
            failure = e.what();
            return false;
        }
    };
    TGifEncoder encoder;
    // Begin reports success as 0, unlike PutRow and End, which return true.
    if (encoder.Begin(source.Width(), source.Height(), palette, sink) != 0)
        throw TPictureError{UiTr("PictureWriters", "Zápis GIF selhal: ") + encoder.Error() + " " +
                            failure};
    for (int b = 0; b < bands.Count(); ++b) {
        bands.Draw(b);
        for (int y = 0; y < bands.RowsOf(b); ++y)
            if (!encoder.PutRow(bands.Row(y)))
                throw TPictureError{UiTr("PictureWriters", "Zápis GIF selhal: ") + encoder.Error() +
                                    " " + failure};
    }
    if (!encoder.End())
        throw TPictureError{UiTr("PictureWriters", "Zápis GIF selhal: ") + encoder.Error() + " " +
                            failure};
}

}  // namespace

TPictureFormat PictureFormatOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return TPictureFormat::Unknown;
    const std::string ext = UpperAscii(name.substr(dot));
    if (ext == ".BMP") return TPictureFormat::Bmp;
    if (ext == ".JPG" || ext == ".JPEG") return TPictureFormat::Jpeg;
    if (ext == ".GIF") return TPictureFormat::Gif;
    return TPictureFormat::Unknown;
}

int WritePicture(const TBandSource& picture, const fs::path& file, const TPictureOptions& options,
                 std::string* error) {
    const TPictureFormat format = PictureFormatOf(file);
    auto fail = [error](const std::string& text, int code) {
        if (error) *error = text;
        return code;
    };
    // Both refusals come before the file is opened.
    if (format == TPictureFormat::Unknown)
        return fail(
            UiTr("PictureWriters", "Neznámý typ obrázku (přípona .bmp, .jpg, .jpeg nebo .gif)."),
            kPictureUnknownType);
    if (picture.Width() < 1 || picture.Height() < 1)
        return fail(UiTr("PictureWriters", "Prázdný obrázek."), kPictureFailed);
    // Only the two exception types caught below become result codes; others, such as one thrown by
    // DrawBand, pass on to the caller with the file uncommitted.
    try {
        TAtomicFile out(file);
        switch (format) {
            case TPictureFormat::Bmp:
                WriteBmp(picture, out, options);
                break;
            case TPictureFormat::Jpeg:
                WriteJpeg(picture, out, options);
                break;
            default:
                WriteGif(picture, out, options);
                break;
        }
        out.Commit();
    } catch (const TPictureError& e) {
        return fail(e.Text, e.Code);
    } catch (const TFileError& e) {
        return fail(e.what(), kPictureFailed);
    }
    return kPictureWritten;
}

// Converted once, so that a pixel is the 4 bytes DrawBand copies. A null image stays null and is
// refused as empty by WritePicture.
TImageSource::TImageSource(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_RGB32)) {}

void TImageSource::DrawBand(QImage& band, int y0) const {
    // The last band can reach below the picture: at row 4,194 of 5,000 a band of 2,097 rows gets
    // 806, and the rest of it is left as it was.
    const int rows = std::min(band.height(), m_image.height() - y0);
    for (int y = 0; y < rows; ++y)
        std::copy_n(m_image.constScanLine(y0 + y), static_cast<std::size_t>(m_image.width()) * 4,
                    band.scanLine(y));
}

int SaveExportImage(const QImage& picture, const fs::path& file, int jpegQuality,
                    std::string* error) {
    TPictureOptions options;
    options.JpegQuality = jpegQuality;
    // The temporary source lives until WritePicture returns, by which time the worker has ended.
    // With no Progress set, kPictureCancelled cannot come back.
    return WritePicture(TImageSource(picture), file, options, error);
}
