#pragma once
// The help window "Nápověda": topic tabs over a read-only memo that shows the plain-text help
// files "help<N>.txt" of the help folder. It is not modal, so the user keeps working while it is
// open; "Nápověda" › "Co mám dělat?" (F1) in the main window shows and hides it.

#include <QWidget>
#include <array>
#include <filesystem>

#include "language.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

class TQALhelpCentral : public QWidget {
    Q_OBJECT
  public:
    static constexpr int TopicCount = 7;
    static constexpr int NoTab = -1;

    explicit TQALhelpCentral(std::filesystem::path helpFolder, QWidget* parent = nullptr);

    // What every activation does: no tab selected and the memo hidden, so the user picks a
    // topic again each time the window comes to the front.
    void Activate();
    // A click on tab index: the memo gets the lines of its help file, or the single line
    // "Soubor s nápovědou nenalezen." when the file cannot be read.
    void ChooseTab(int index);
    int SelectedTab() const;

    QLabel* BottomLabel() const { return m_label; }
    QToolButton* TabButton(int index) const { return m_tabs[index]; }
    QPlainTextEdit* HelpMemo() const { return m_memo; }

  protected:
    bool event(QEvent* event) override;

  private:
    std::filesystem::path m_helpFolder;
    std::array<QToolButton*, TopicCount> m_tabs{};
    QPlainTextEdit* m_memo = nullptr;
    QLabel* m_label = nullptr;
    bool m_placed = false;  // centred on the desktop at the first showing
};

// Where the help files of a language are: the Czech ones in the help folder, the English ones
// beside them in its subfolder "en" (same names).
std::filesystem::path HelpFolderFor(const std::filesystem::path& helpFolder, TLanguage language);
