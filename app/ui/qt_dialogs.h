#pragma once
// UserDialogs with real Qt dialogs: message boxes with Czech (or translated) buttons, input boxes, file, colour
// and font dialogs. parent (may be null) owns the dialogs while they are shown.

#include <QString>

#include "user_dialogs.h"

class QWidget;

class TQtDialogs : public UserDialogs {
  public:
    explicit TQtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    TDlgResult Message(TDlgKind kind, const std::string& text, TDlgButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> OpenFile(const TFileDialogSetup& setup) override;
    std::optional<std::string> SaveFile(const TFileDialogSetup& setup) override;
    void Beep() override;
    std::optional<uint32_t> ChooseColor(uint32_t initial) override;
    std::optional<TFontChoice> ChooseFont(const TFontChoice& initial) override;

  private:
    QWidget* m_parent;
};

// A dialog text with "\r" (alone or before "\n") turned into a line break.
QString DialogText(const std::string& utf8);
QString DialogText(const char* utf8);
QString DialogText(const QString& text);
// A tool tip that shows the text as it is. Tool tips have no text format of their own: Qt takes
// a text that looks like HTML for HTML, so such a text is escaped and kept preformatted.
QString PlainToolTip(const QString& text);
// A menu caption that shows the text as it is: a "&" in a file or a name would otherwise mark
// the next letter as an accelerator and vanish.
QString MenuText(const QString& text);
// "Morvane Map Editor MAP|*.arm" as a Qt name filter: "Morvane Map Editor MAP (*.arm)".
QString QtNameFilters(const std::string& filter);
