/*
 * Draws short white labels of capitals and digits into 32-bit images by copying stored glyph
 * pixels, with QPainter as the fallback. The first call that needs metrics or glyphs runs Build,
 * which rasterises each character, measures advances and kerning in 1/64 pixel and compares
 * composed samples with the engine's output. If one sample differs, all labels go through the
 * engine. Width and Draw also fall back for a text containing any other character.
 */
#include "header_labels.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr uint32_t White = 0xFFFFFFFFu;
constexpr int Pad = 16;  // room around a glyph for bearings and descenders

int Advance64(const QFontMetricsF& fm, const QString& text) {
    return static_cast<int>(std::lround(fm.horizontalAdvance(text) * 64));
}
}  // namespace

QFont THeaderLabels::Font() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);  // 8 pt at 96 dpi
    // Build collects pixels that are exactly white, so smoothed grey edges would be lost.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Gives 'C' 2 and '7' 33; the order must match the string built in Build, since both index the
// same tables.
int THeaderLabels::Index(QChar ch) const {
    const char16_t u = ch.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= '0' && u <= '9') return 26 + (u - '0');
    return -1;
}

void THeaderLabels::Build() {
    // Set before the work is done because the sample check calls Width, which would otherwise
    // enter Build again without end.
    m_built = true;
    const QFont font = Font();
    const QFontMetrics fm(font);
    const QFontMetricsF fmf(font);
    m_height = fm.height();
    m_ascent = fm.ascent();
    QString chars;
    for (char c = 'A'; c <= 'Z'; ++c) chars += QChar(c);
    for (char c = '0'; c <= '9'; ++c) chars += QChar(c);
    for (int i = 0; i < Chars; ++i) {
        const QString ch(chars[i]);
        QImage img(2 * Pad + fm.horizontalAdvance(ch) + 8, 2 * Pad + m_height,
                   QImage::Format_RGB32);
        img.fill(0xFF000000u);
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(Pad, Pad + m_ascent, ch);
        p.end();
        TGlyph& g = m_glyph[i];
        g.Advance64 = Advance64(fmf, ch);
        // Packs y above x, each raised by 0x8000 so that negative offsets fit: x = -2, y = 4
        // becomes 0x80047FFE.
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] == White)
                    g.Pixels.push_back(static_cast<uint32_t>(y - Pad + 0x8000) << 16 |
                                       static_cast<uint32_t>(x - Pad + 0x8000));
        }
    }
    // Kerning is what a pair's width differs by from its two advances: 832 against 448 + 448
    // stores -64, one pixel closer.
    for (int a = 0; a < Chars; ++a)
        for (int b = 0; b < Chars; ++b)
            m_kern[a][b] = static_cast<int16_t>(Advance64(fmf, QString(chars[a]) + chars[b]) -
                                                m_glyph[a].Advance64 - m_glyph[b].Advance64);

    // The composition must give the text engine's pixels; a few labels with kerned pairs and
    // both alphabets show whether it does with this font.
    m_glyphs = true;
    const QString samples[] = {QStringLiteral("AAAA"), QStringLiteral("AVTY"),
                               QStringLiteral("LTAW"), QStringLiteral("00"),
                               QStringLiteral("11"),   QStringLiteral("47")};
    for (const QString& s : samples) {
        QImage mine(64, 2 * m_height, QImage::Format_RGB32), theirs = mine;
        mine.fill(0xFF008000u);
        theirs.fill(0xFF008000u);
        const QRect all = mine.rect();
        Compose(mine, 3, 2, s, all);
        DrawByEngine(theirs, 3, 2, s, all);
        if (mine != theirs || Width(s) != fm.horizontalAdvance(s)) {
            m_glyphs = false;
            break;
        }
    }
}

bool THeaderLabels::UsesGlyphs() {
    if (!m_built) Build();
    return m_glyphs;
}

int THeaderLabels::Height() {
    if (!m_built) Build();
    return m_height;
}

int THeaderLabels::Width(const QString& text) {
    if (!m_built) Build();
    if (!m_glyphs) return QFontMetrics(Font()).horizontalAdvance(text);
    int sum = 0;
    for (int k = 0; k < text.size(); ++k) {
        const int i = Index(text[k]);
        if (i < 0) return QFontMetrics(Font()).horizontalAdvance(text);
        sum += m_glyph[i].Advance64;
        if (k + 1 < text.size()) {
            const int j = Index(text[k + 1]);
            if (j >= 0) sum += m_kern[i][j];
        }
    }
    // Adding 32 rounds to the nearest pixel: 479 gives 7, 480 gives 8.
    return (sum + 32) / 64;  // rounded like the metrics round the layout's width
}

bool THeaderLabels::Compose(QImage& target, int x, int y, const QString& text,
                            const QRect& clipIn) const {
    const QRect clip = clipIn & target.rect();
    // Nothing visible counts as done, so Draw does not call the engine.
    if (clip.isEmpty()) return true;
    // Checked before any pixel is written, so the engine never draws over half a label.
    for (const QChar ch : text)
        if (Index(ch) < 0) return false;
    const int cl = clip.left(), cr = clip.right(), ct = clip.top(), cb = clip.bottom();
    // Fractions add up here: with advances of 480 the third glyph starts at 960 / 64 = 15, not 7 +
    // 7.
    int pen64 = 0;
    for (int k = 0; k < text.size(); ++k) {
        const int i = Index(text[k]);
        const int j = k + 1 < text.size() ? Index(text[k + 1]) : -1;
        // The text engine puts each glyph at the whole pixel at or left of its pen position.
        const int gx = x + pen64 / 64;
        for (const uint32_t p : m_glyph[i].Pixels) {
            const int px = gx + static_cast<int>(p & 0xFFFF) - 0x8000;
            const int py = y + static_cast<int>(p >> 16) - 0x8000;
            // QRect's right and bottom are inclusive. The clip was cut to the image, so this test
            // also bounds the raw write.
            if (px >= cl && px <= cr && py >= ct && py <= cb)
                reinterpret_cast<uint32_t*>(target.scanLine(py))[px] = White;
        }
        pen64 += m_glyph[i].Advance64 + (j >= 0 ? m_kern[i][j] : 0);
    }
    return true;
}

void THeaderLabels::DrawByEngine(QImage& target, int x, int y, const QString& text,
                                 const QRect& clip) const {
    QPainter p(&target);
    p.setClipRect(clip & target.rect());
    p.setFont(Font());
    p.setPen(Qt::white);
    // drawText expects the baseline, while y is the label's top.
    p.drawText(x, y + QFontMetrics(Font()).ascent(), text);
}

void THeaderLabels::Draw(QImage& target, int x, int y, const QString& text, const QRect& clip) {
    if (!m_built) Build();
    if (m_glyphs && Compose(target, x, y, text, clip)) return;
    DrawByEngine(target, x, y, text, clip);
}
