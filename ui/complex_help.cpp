/*
 * Builds a fixed-size help dialog whose pictures are painted by the grid's own renderer and cell
 * painter from small made-up floors. The constructor only lays out empty picture labels, the texts
 * and the button; the pictures are filled in at each showing from the tiles loaded by then.
 * Picture and text positions are tied together by numbers: offsets inside a picture added to its
 * top give the tops of the texts it belongs to. Changing one table therefore means checking the
 * others.
 */
#include "complex_help.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <vector>

#include "cell_painter.h"
#include "grid_geometry.h"
#include "grid_renderer.h"
#include "map_model.h"
#include "tile_catalogue.h"
#include "tile_masks.h"

namespace {

// A place in the dialog in pixels: left, top, width and height.
struct TPlace {
    int X, Y, W, H;
};

// The sizes of the second to fourth entries are also the sizes of the images DrawPictures makes
// for those labels, so label and image change together.
constexpr TPlace PicturePlaces[TQALcomplexHelp::PictureCount] = {
    {0, 0, 443, 353}, {426, 0, 44, 90}, {420, 144, 46, 184}, {228, 330, 239, 193}};

struct TText {
    int X, Y;
    const char* Text;
};

// The entries must stay in order from top to bottom, because the constructor takes the height of
// each label from the top of the next one. QT_TRANSLATE_NOOP only marks a text for extraction; the
// translation itself happens through tr in the constructor.
const TText Texts[TQALcomplexHelp::TextCount] = {
    {474, 0,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Kliknutím na číslo sloupce zobrazíte Sloupcovou nabídku, která umožňuje vložit nové "
         "sloupce...")},
    {471, 48,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Obdobně kliknutím na kód řádku zobrazíte Řádkovou nabídku, která umožňuje vložit nové "
         "řádky...")},
    {471, 144,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Takto přeškrtnutá políčka buď nemají stanoven povrch, nebo pro něj není k dispozici "
         "grafika.")},
    {471, 192,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Šrafování označuje políčka, jejichž STAV je \"Skryté políčko\" (Hrdinové netuší, co zde "
         "je)")},
    {471, 234,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Ztmavení (zešednutí) označuje políčka, jejichž STAV je \"Kreslené tužkou\" (Tuší, ale "
         "neviděli).")},
    {471, 288,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Políčka, která hrdinové spatřili, jsou zobrazena normálně (\"Kreslené normálně\").")},
    {471, 330,
     QT_TRANSLATE_NOOP("TQALcomplexHelp", "Kliknutí na otazník zobrazí tuto Komplexní nápovědu.")},
    {471, 378,
     QT_TRANSLATE_NOOP("TQALcomplexHelp",
                       "Kliknutí na \"Značku nultého řádku\" umožňuje vložit řádky \"nad\" severní "
                       "okraj patra.")},
    {465, 432,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Obdobně, kliknutí na \"značku nultého sloupce\" umožňuje vložit sloupce vlevo od levého "
         "okraje.")},
    {471, 480,
     QT_TRANSLATE_NOOP(
         "TQALcomplexHelp",
         "Toto pole umožňuje manipulovat se všemi políčky patra najednou, v závislosti na zvoleném "
         "nástroji...")},
};

constexpr int DialogWidth = 646;
constexpr int DialogHeight = 523;
constexpr int TextWidth = 169;
constexpr int Cell = TGridGeometry::HeaderSize;  // 40, the size of every cell drawn here

// Up to count tiles with a picture, in catalogue order (sets first, each in its own order).
std::vector<uint16_t> SampleTiles(const TTileCatalogue* catalogue, std::size_t count) {
    std::vector<uint16_t> tiles;
    if (!catalogue) return tiles;
    // Skips a number once the list is full, when it is not positive, when it has no picture or
    // when it is already listed. A tile may belong to several sets, and the lists are short enough
    // for a plain search.
    auto take = [&](int number) {
        if (tiles.size() >= count || number <= 0 || !catalogue->Picture(number)) return;
        for (uint16_t t : tiles)
            if (t == number) return;
        tiles.push_back(static_cast<uint16_t>(number));
    };
    for (const TOneSet& set : catalogue->KnownSets)
        for (const TSetEntry& entry : set.Tiles) take(entry.TileNumber);
    // Fills up from tiles outside the sets when those gave too few. It starts at 1 because 0 means
    // a square without a surface.
    for (std::size_t n = 1; n < catalogue->KnownTiles.size() && tiles.size() < count; ++n)
        take(static_cast<int>(n));
    return tiles;
}

// An open map whose current floor is the one given.
// The tile whose picture has the strongest colours, so the three looks differ clearly.
uint16_t MostColourful(const TTileCatalogue* catalogue, const std::vector<uint16_t>& tiles) {
    // Without tiles the result is 0, which draws as a square without a surface.
    uint16_t best = tiles.empty() ? 0 : tiles[0];
    // Starting below zero lets the first tile win even if its picture is entirely grey and sums to
    // 0.
    long bestSum = -1;
    for (uint16_t t : tiles) {
        // Dereferenced without a check, so the list must hold only numbers that have a picture, as
        // those from SampleTiles do.
        const QImage& picture = *catalogue->Picture(t);
        long sum = 0;
        // Every second pixel in both directions is enough for a comparison and reads about a
        // quarter of the picture.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                sum += QColor(picture.pixel(x, y)).hsvSaturation();
        if (sum > bestSum) {
            bestSum = sum;
            best = t;
        }
    }
    return best;
}

TEditorState SampleEditor(int width, int height) {
    TEditorState editor;
    InitMap(editor.CurrentMap, "QAL", "Sample");
    InsertFloor(editor.CurrentMap, "Sample", width, -1, height);
    editor.MapOpen = editor.HasFloors = true;
    // Callers fill Floors[0], the same floor that is made current here.
    editor.CurrentFloor = 0;
    return editor;
}

// A piece of a floor: a room in the first tile with a floor of the second and a few others
// scattered; seen near the top left corner, sketched further on, hidden far away; two squares
// without a surface.
TEditorState SampleFloor(const std::vector<uint16_t>& tiles) {
    constexpr int W = 9, H = 7;
    TEditorState editor = SampleEditor(W, H);
    // Wraps round when there are fewer tiles than asked for: with three tiles, tile(4) is
    // tiles[1]. With none it gives 0, so the whole sample is without surfaces.
    auto tile = [&](std::size_t k) -> uint16_t {
        return tiles.empty() ? 0 : tiles[k % tiles.size()];
    };
    TFloor& floor = editor.CurrentMap.Floors[0];
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            TSquare& s = floor.Squares[x][y];
            // The room covers 5 by 4 squares; its outer ring is wall, which leaves a floor of 3 by
            // 2 inside.
            const bool room = x >= 1 && x <= 5 && y >= 1 && y <= 4;
            const bool wall = room && (x == 1 || x == 5 || y == 1 || y == 4);
            s.Surface = wall ? tile(0) : room ? tile(1) : tile(2);
            // Scatters the fourth tile outside the room in a fixed pattern. Square (7, 2) gives 49
            // + 6 = 55, a multiple of 11, and is changed; (3, 4) gives 33 but is part of the wall
            // and stays.
            if ((x * 7 + y * 3) % 11 == 0 && !room) s.Surface = tile(3);
            const int distance = x + y;
            // The sum runs from 0 to 14, so the looks change in diagonal bands: up to 5 seen, 6 to
            // 9 pencil, from 10 hidden.
            s.Status = distance <= 5 ? ssNormal : distance <= 9 ? ssPencil : ssHidden;
        }
    // These single squares are set after the loop, which would otherwise overwrite them.
    floor.Squares[3][2].Surface = tile(4);
    floor.Squares[7][1].Surface = 0;
    floor.Squares[2][5].Surface = 0;
    return editor;
}

TWindowState SampleWindow() {
    TWindowState window;
    window.SquareSize = Cell;
    window.PencilDrawing = false;
    window.ShowGrid = true;
    return window;
}

QImage Blank(int w, int h, QColor background) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the cells do not cover all of it, so the background
    // must be filled first.
    image.fill(background);
    return image;
}

QIcon CheckGlyph() {
    QPixmap glyph(20, 20);
    // A new QPixmap is undefined too; the transparent fill lets the button show through around the
    // tick.
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{3, 11}, {8, 16}, {17, 4}};
    p.drawPolyline(tick, 3);
    return QIcon(glyph);
}

}  // namespace

// ---- TGlyphButton ---------------------------------------------------------------------------

TGlyphButton::TGlyphButton(const QIcon& glyph, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_glyph(glyph) {}

QSize TGlyphButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The height allows for the 20 pixels of the glyph and the gap of 4 that paintEvent uses, and
    // 4 more.
    return {fm.horizontalAdvance(text()) + 24, fm.height() + 28};
}

void TGlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With text and icon taken out the style draws only the button itself; otherwise the caption
    // would appear a second time beneath the one drawn below.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);
    // The glyph over the caption, both centred; the caption's capitals set its height.
    const QFontMetrics fm(font());
    const QSize glyph(20, 20);
    const int gap = 4;
    // Centres glyph, gap and capitals as one block. In a button 61 high with capitals of 23, top
    // is (61 - 20 - 4 - 23) / 2 = 7 and the baseline falls at 7 + 20 + 4 + 23 = 54.
    const int top = (height() - glyph.height() - gap - fm.capHeight()) / 2;
    // Glyph and caption move by one pixel right and down together while the button is held.
    const int shift = isDown() ? 1 : 0;
    p.drawPixmap((width() - glyph.width()) / 2 + shift, top + shift,
                 m_glyph.pixmap(glyph, isEnabled() ? QIcon::Normal : QIcon::Disabled));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int baseline = top + glyph.height() + gap + fm.capHeight();
    p.drawText((width() - fm.horizontalAdvance(text())) / 2 + shift, baseline + shift, text());
}

// ---- TQALcomplexHelp ------------------------------------------------------------------------

TQALcomplexHelp::TQALcomplexHelp(const TGridPictures* pictures, QWidget* parent)
    : QDialog(parent), m_source(pictures) {
    setObjectName(QStringLiteral("QALcomplexHelpform"));
    setWindowTitle(tr("Komplexní nápověda"));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    // Set before the labels are made, so that they inherit this font and the fitting below
    // measures with it.
    setFont(designFont);
    setFixedSize(DialogWidth, DialogHeight);

    for (int i = 0; i < PictureCount; ++i) {
        const TPlace& at = PicturePlaces[i];
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("HelpPicture%1").arg(i + 1));
        picture->setGeometry(at.X, at.Y, at.W, at.H);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_pictures[i] = picture;
    }
    for (int i = 0; i < TextCount; ++i) {
        // The first text reaches from 0 to 48, the top of the second; the last one, at 480,
        // reaches to the bottom of the dialog and gets 43 pixels.
        const int bottom = i + 1 < TextCount ? Texts[i + 1].Y : DialogHeight;
        auto* text = new QLabel(tr(Texts[i].Text), this);
        text->setObjectName(QStringLiteral("HelpText%1").arg(i + 1));
        text->setGeometry(Texts[i].X, Texts[i].Y, TextWidth, bottom - Texts[i].Y);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The stand-in for the design font runs wider: a text that would not fit its place
        // gets a pixel or two less.
        QFont fitted = text->font();
        // The condition measures with the font set in the previous round, so the text starts at 11
        // pixels and shrinks to 10 and then 9 only as needed. It stays at 9 even if it is still
        // too high.
        for (int px = 10; px >= 9 && text->heightForWidth(TextWidth) > text->height(); --px) {
            fitted.setPixelSize(px);
            text->setFont(fitted);
        }
        m_texts[i] = text;
    }

    m_ok = new TGlyphButton(CheckGlyph(), tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    QFont okFont(QStringLiteral("Arial"));
    okFont.setPointSize(24);
    okFont.setBold(true);
    m_ok->setFont(okFont);
    m_ok->setGeometry(6, 462, 187, 61);
    // Makes Enter close the dialog as a click does.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The pictures are drawn at every showing; at start-up the tiles are not loaded yet.
}

void TQALcomplexHelp::DrawPictures() {
    // The painter gets a complete set of pictures even before the tiles are loaded.
    TGridPictures pictures = m_source ? *m_source : TGridPictures{};
    if (pictures.TopLeftImage.isNull()) pictures.TopLeftImage = MakeTopLeftImage();
    if (pictures.Masks.UnKnownMask.isNull()) pictures.Masks = PrepareMasks();
    const std::vector<uint16_t> tiles = SampleTiles(pictures.Catalogue, 5);
    const QColor background = palette().color(QPalette::Window);
    const TWindowState window = SampleWindow();

    // 1: a piece of a floor with its headers, as the grid lays it out.
    {
        TGridRenderer renderer;
        renderer.Painter.SetPictures(&pictures);
        const TEditorState editor = SampleFloor(tiles);
        TGridGeometry g;
        // One more column and row than the floor has, for the headers: 9 by 7 squares make a grid
        // of 10 by 8.
        g.Cols = editor.CurrentMap.Floors[0].Width() + 1;
        g.Rows = editor.CurrentMap.Floors[0].Height() + 1;
        g.SquareSize = Cell;
        g.LineWidth = 1;
        QImage frame = Blank(g.ContentRight(), g.ContentBottom(), background);
        renderer.Render(frame, frame.rect(), g, editor, window);
        m_pictures[0]->setPixmap(QPixmap::fromImage(frame));
    }

    TCellPainter painter(&pictures);
    // 2: a column header beside the first text, a row header beside the second.
    {
        const TEditorState editor = SampleFloor(tiles);
        QImage image = Blank(PicturePlaces[1].W, PicturePlaces[1].H, background);
        // Row 0 holds the column headers and column 0 the row headers, so (1, 0) and (0, 1) are
        // the first of each. The tops 2 and 48 put them beside the first two texts.
        painter.EGDrawCell(image, 1, 0, QRect(2, 2, Cell, Cell), editor, window);
        painter.EGDrawCell(image, 0, 1, QRect(2, 48, Cell, Cell), editor, window);
        m_pictures[1]->setPixmap(QPixmap::fromImage(image));
    }
    // 3: one square of each look beside its text: no picture, hidden, pencil, seen.
    {
        TEditorState editor = SampleEditor(4, 1);
        // Looks through up to 20 tiles instead of the 5 of the sample floor, for a better chance
        // of a colourful one.
        const uint16_t tile =
            MostColourful(pictures.Catalogue, SampleTiles(pictures.Catalogue, 20));
        const TSquare looks[4] = {
            {0, ssNormal}, {tile, ssHidden}, {tile, ssPencil}, {tile, ssNormal}};
        for (int i = 0; i < 4; ++i) editor.CurrentMap.Floors[0].Squares[i][0] = looks[i];
        // Added to the picture's top of 144 these give 144, 192, 234 and 288, the tops of the
        // third to sixth texts.
        const int tops[4] = {0, 48, 90, 144};
        QImage image = Blank(PicturePlaces[2].W, PicturePlaces[2].H, background);
        for (int i = 0; i < 4; ++i)
            painter.EGDrawCell(image, i + 1, 1, QRect(3, tops[i], Cell, Cell), editor, window);
        m_pictures[2]->setPixmap(QPixmap::fromImage(image));
    }
    // 4: the corner beside each of its four texts with the field outlined, and that field
    // enlarged: question mark, row insert, column insert, whole floor.
    {
        const TEditorState editor = SampleEditor(1, 1);
        QImage corner = Blank(Cell, Cell, background);
        painter.EGDrawCell(corner, 0, 0, QRect(0, 0, Cell, Cell), editor, window);
        QImage image = Blank(PicturePlaces[3].W, PicturePlaces[3].H, background);
        QPainter p(&image);
        // Top is the offset beside a text: with the picture's top of 330 they give 330, 378, 432
        // and 480. Field numbers the quarters of the corner by rows, 0 and 1 above, 2 and 3 below.
        const struct { int Top, Field; } rows[4] = {{0, 0}, {48, 2}, {102, 1}, {150, 3}};
        const int cornerX = 136, zoomX = 192, half = Cell / 2;
        for (const auto& row : rows) {
            // Field 2 gives column 0 and row 1, so the rectangle starts at (0, 20) and is 20
            // pixels wide and high.
            const QRect field((row.Field % 2) * half, (row.Field / 2) * half, half, half);
            p.drawImage(cornerX, row.Top, corner);
            p.setPen(QColor(255, 255, 0));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, so it is made smaller to keep the outline inside the field.
            p.drawRect(field.translated(cornerX, row.Top).adjusted(0, 0, -1, -1));
            // An arrow from the corner to the enlarged field.
            const int y = row.Top + Cell / 2;
            p.setPen(QColor(64, 64, 64));
            p.drawLine(cornerX + Cell + 3, y, zoomX - 4, y);
            p.drawLine(zoomX - 7, y - 3, zoomX - 4, y);
            p.drawLine(zoomX - 7, y + 3, zoomX - 4, y);
            // A field of 20 pixels is drawn into a square of 40, twice its size. The copy comes
            // from corner, which has no outline on it.
            p.drawImage(QRect(zoomX, row.Top, Cell, Cell), corner.copy(field));
        }
        // The painter must be finished with the image before the image is turned into a pixmap.
        p.end();
        m_pictures[3]->setPixmap(QPixmap::fromImage(image));
    }
}

int TQALcomplexHelp::Run() {
    return exec();
}

void TQALcomplexHelp::showEvent(QShowEvent* event) {
    // Drawn before the base class handles the event, so each showing uses the tiles loaded by then
    // and the current palette.
    DrawPictures();
    QDialog::showEvent(event);
}
