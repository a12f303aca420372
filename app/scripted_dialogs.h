#pragma once
// A UserDialogs for tests: records every question and answers from queues. An empty queue
// answers Cancel (nullopt for input and file dialogs), so a test that forgot an answer fails
// visibly instead of hanging.

#include <deque>
#include <string>
#include <vector>

#include "answer_queue.h"
#include "user_dialogs.h"

class TScriptedDialogs : public UserDialogs {
public:
    struct TShown {
        std::string What;  // "message", "input", "open", "save", "color", "font"
        TDlgKind Kind = TDlgKind::Information;
        TDlgButtons Buttons = TDlgButtons::Ok;
        std::string Text;  // message text, input prompt, or file dialog title
    };

    std::deque<TDlgResult> Answers;
    std::deque<std::optional<std::string>> Inputs;
    std::deque<std::optional<std::string>> Files;
    std::deque<std::optional<uint32_t>> Colors;
    std::deque<std::optional<TFontChoice>> Fonts;
    std::vector<TShown> Shown;
    std::vector<TFileDialogSetup> FileSetups;
    int Beeps = 0;

    TDlgResult Message(TDlgKind kind, const std::string& text, TDlgButtons buttons) override {
        Shown.push_back({"message", kind, buttons, text});
        if (buttons == TDlgButtons::Ok) return TDlgResult::Ok;
        return PopAnswer(Answers, TDlgResult::Cancel);
    }
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
        Shown.push_back({"input", TDlgKind::Information, TDlgButtons::Ok, prompt});
        return PopAnswer(Inputs, std::optional<std::string>{});
    }
    std::optional<std::string> OpenFile(const TFileDialogSetup& setup) override {
        Shown.push_back({"open", TDlgKind::Information, TDlgButtons::Ok, setup.Title});
        FileSetups.push_back(setup);
        return PopAnswer(Files, std::optional<std::string>{});
    }
    std::optional<std::string> SaveFile(const TFileDialogSetup& setup) override {
        Shown.push_back({"save", TDlgKind::Information, TDlgButtons::Ok, setup.Title});
        FileSetups.push_back(setup);
        return PopAnswer(Files, std::optional<std::string>{});
    }
    void Beep() override { ++Beeps; }
    std::optional<uint32_t> ChooseColor(uint32_t) override {
        Shown.push_back({"color", TDlgKind::Information, TDlgButtons::Ok, {}});
        return PopAnswer(Colors, std::optional<uint32_t>{});
    }
    std::optional<TFontChoice> ChooseFont(const TFontChoice&) override {
        Shown.push_back({"font", TDlgKind::Information, TDlgButtons::Ok, {}});
        return PopAnswer(Fonts, std::optional<TFontChoice>{});
    }

    // Texts of the messages shown, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const TShown& s : Shown)
            if (s.What == "message") texts.push_back(s.Text);
        return texts;
    }
};
