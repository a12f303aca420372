#pragma once
// Every question to the user goes through this seam: the window side implements it with real
// dialogs, tests with TScriptedDialogs. All texts here are UTF-8; a "\r" in a message is a line
// break.

#include <cstdint>
#include <optional>
#include <string>

enum class TDlgKind { Information, Warning, Error, Confirmation };
enum class TDlgButtons { Ok, YesNo, YesNoCancel, YesCancel, OkCancel };
enum class TDlgResult { Ok, Yes, No, Cancel };

struct TFileDialogSetup {
    std::string Title;             // empty: the platform's default title
    std::string Filter;            // "Morvane Map Editor MAP|*.arm" (pairs separated by "|")
    std::string DefaultExtension;  // "arm", without the dot
    std::string StartFolder;       // file system path
    std::string FileName;          // preset file name (save dialogs)
    bool AskOverwrite = true;      // save dialogs: ask before replacing a file
};

struct TFontChoice {
    std::string Name = "Arial";
    int Size = 10;
    int Charset = 238;  // EASTEUROPE
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    uint32_t Color = 0;  // 0x00BBGGRR
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual TDlgResult Message(TDlgKind kind, const std::string& text, TDlgButtons buttons) = 0;
    // Input box: the entered text, or nullopt when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;
    virtual std::optional<std::string> OpenFile(const TFileDialogSetup& setup) = 0;
    virtual std::optional<std::string> SaveFile(const TFileDialogSetup& setup) = 0;
    virtual void Beep() = 0;
    // Colours in 0x00BBGGRR.
    virtual std::optional<uint32_t> ChooseColor(uint32_t initial) = 0;
    virtual std::optional<TFontChoice> ChooseFont(const TFontChoice& initial) = 0;

    // Shorthands.
    void Info(const std::string& text) { Message(TDlgKind::Information, text, TDlgButtons::Ok); }
    void Error(const std::string& text) { Message(TDlgKind::Error, text, TDlgButtons::Ok); }
};
