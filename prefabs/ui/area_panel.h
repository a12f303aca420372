#pragma once
// The area tool's panel: "Kopíruj (Ctrl+C)", "Vlož (Ctrl+V)", "Extrahuj prefabrikát" and the
// list of the prefab library. It only shows and reports; the commands live with the window.

#include <QWidget>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class TAreaPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TAreaPanel(QWidget* parent = nullptr);

    // The list's items (cp1250 names), the first one selected; selecting it starts nothing.
    void FillPrefabList(const std::vector<std::string>& items);
    // The paste button's caption green while the clipboard holds something, red otherwise.
    void ColorPasteButton(bool clipboardFilled);

    QListWidget* PrefabList() const { return m_list; }

  signals:
    void copyClicked();
    void pasteClicked();
    void extractClicked();
    // The user chose the item at index.
    void prefabChosen(int index);

  private:
    QPushButton* m_copy = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_extract = nullptr;
    QListWidget* m_list = nullptr;
};
