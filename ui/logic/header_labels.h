#pragma once
// The labels of the edit grid's header row and column: white 8 pt Arial on green. Each letter
// and digit is rendered once into a glyph picture; a label is then put together from those at
// the pen positions the text engine would use (its advances and kerning), so drawing a label
// costs no font, painter or text layout. Where that would not give the text engine's pixels
// (checked once on a few labels), every label is drawn by the text engine instead.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class THeaderLabels {
  public:
    // The font of the header labels: Arial 8 pt (11 pixels), no antialiasing.
    static QFont Font();

    // Draws text in white with its line box's top-left corner at (x, y) of target, only inside
    // clip and target (the background is the caller's).
    void Draw(QImage& target, int x, int y, const QString& text, const QRect& clip);
    // Width of text as the font metrics give it.
    int Width(const QString& text);
    int Height();

    bool UsesGlyphs();  // false when labels go through the text engine

  private:
    struct TGlyph {
        std::vector<uint32_t> Pixels;  // (dy << 16) | (dx + 0x8000) from the pen at the line top
        int Advance64 = 0;             // in 1/64 pixel
    };
    void Build();
    int Index(QChar ch) const;
    bool Compose(QImage& target, int x, int y, const QString& text, const QRect& clip) const;
    void DrawByEngine(QImage& target, int x, int y, const QString& text, const QRect& clip) const;

    bool m_built = false;
    bool m_glyphs = false;
    int m_height = 0;
    int m_ascent = 0;
    static constexpr int Chars = 36;  // A-Z, 0-9
    std::array<TGlyph, Chars> m_glyph;
    std::array<std::array<int16_t, Chars>, Chars> m_kern{};  // pair adjustment, 1/64 pixel
};
