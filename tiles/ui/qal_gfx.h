#pragma once
// The tile viewer window TQALgfx: shows the loaded tile pictures one by one at four scales with
// the pencil picture beside them. It only looks at the catalogue given to it.

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTileCatalogue;

class TQALgfx : public QDialog {
    Q_OBJECT

  public:
    explicit TQALgfx(const TTileCatalogue* catalogue = nullptr, QWidget* parent = nullptr);
    void SetCatalogue(const TTileCatalogue* catalogue);

    // Shows TileList picture i at 40, 20, 10 and 80 pixels, and HandDrawnList picture i (the
    // same index in both lists) beside it.
    void DisplayTile(int index);
    int CurrentIndex() const { return m_index; }

    // The pictures on show, for tests and the debug menu.
    QImage Shown20() const { return m_img20; }
    QImage Shown10() const { return m_img10; }
    QImage Shown80() const { return m_img80; }
    QImage ShownPencil() const { return m_hand; }

    QPushButton* NextButton() const { return m_next; }
    QPushButton* PreviousButton() const { return m_previous; }
    QLineEdit* JumpToTileEdit() const { return m_jump; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void Jump();
    int Count() const;

    const TTileCatalogue* m_catalogue = nullptr;
    int m_index = 0;
    QImage m_img40, m_img20, m_img10, m_img80, m_masking, m_hand;
    QLabel* m_hlpTIMG40 = nullptr;
    QLabel* m_hlpTIMG20 = nullptr;
    QLabel* m_hlpTIMG10 = nullptr;
    QLabel* m_hlpTIMG80 = nullptr;
    QLabel* m_maskingImg = nullptr;
    QLabel* m_handImg = nullptr;
    QLabel* m_indexLabel = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QLineEdit* m_jump = nullptr;
    QCheckBox* m_known = nullptr;
    QCheckBox* m_seen = nullptr;
};
