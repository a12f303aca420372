#pragma once
// The picture help "Komplexní nápověda": four pictures of the edit grid (a piece of a floor with
// its headers, a column and a row header, one square of each look, the corner's four fields)
// with a text beside each part. The pictures are drawn by the grid's own cell painter from a
// small sample floor of the loaded tiles, so they show exactly what the grid shows.

#include <QDialog>
#include <QPushButton>
#include <array>

class QLabel;
struct TGridPictures;

// A push button with its glyph above the caption.
class TGlyphButton : public QPushButton {
    Q_OBJECT
  public:
    TGlyphButton(const QIcon& glyph, const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon m_glyph;
};

class TQALcomplexHelp : public QDialog {
    Q_OBJECT
  public:
    static constexpr int PictureCount = 4;
    static constexpr int TextCount = 10;

    // pictures may be filled only later (the tiles are loaded after the dialog is made); it
    // must outlive the dialog. Null draws every square as the cross of a missing picture.
    explicit TQALcomplexHelp(const TGridPictures* pictures, QWidget* parent = nullptr);

    // Draws the four pictures from the tiles as they are now; every showing does it again.
    void DrawPictures();
    // Shows the dialog modally.
    int Run();

    QLabel* Picture(int index) const { return m_pictures[index]; }
    QLabel* Text(int index) const { return m_texts[index]; }
    QPushButton* OkButton() const { return m_ok; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const TGridPictures* m_source;
    std::array<QLabel*, PictureCount> m_pictures{};
    std::array<QLabel*, TextCount> m_texts{};
    QPushButton* m_ok = nullptr;
};
