#pragma once
// TSetsDialogs for tests: records what was shown and answers from queues. An empty queue
// answers "Ne" / cancel, so a test that forgot an answer fails visibly instead of hanging.

#include <QList>
#include <deque>
#include <vector>

#include "answer_queue.h"
#include "sets_dialogs.h"

class TScriptedSetsDialogs : public TSetsDialogs {
  public:
    struct TShown {
        TSetsMessage Kind;
        QString Text;
        bool YesNo;
    };
    std::deque<bool> Answers;                    // for yes/no questions
    std::deque<QStringList> OpenAnswers;         // for OpenFiles
    std::deque<std::optional<QString>> Saves;    // for SaveFile
    std::deque<std::optional<QString>> Folders;  // for ChooseFolder
    std::deque<std::optional<TSheetImportChoice>> Sheets;  // for ChooseSheet
    std::vector<TShown> Shown;
    std::vector<TSetsFileDialog> FileSetups;
    std::vector<std::pair<QString, QString>> FolderRequests;  // start folder, mask
    int Beeps = 0;

    bool Message(TSetsMessage kind, const QString& text, bool yesNo) override {
        Shown.push_back({kind, text, yesNo});
        if (!yesNo) return true;
        return PopAnswer(Answers, false);
    }
    void Beep() override { ++Beeps; }
    QStringList OpenFiles(const TSetsFileDialog& setup) override {
        FileSetups.push_back(setup);
        return PopAnswer(OpenAnswers, QStringList());
    }
    std::optional<QString> SaveFile(const TSetsFileDialog& setup) override {
        FileSetups.push_back(setup);
        return PopAnswer(Saves, std::optional<QString>());
    }
    std::optional<QString> ChooseFolder(const QString& start, const QString& mask) override {
        FolderRequests.emplace_back(start, mask);
        return PopAnswer(Folders, std::optional<QString>());
    }

    std::optional<TSheetImportChoice> ChooseSheet(const QString&, const QColor&) override {
        return PopAnswer(Sheets, std::optional<TSheetImportChoice>());
    }

    QStringList Texts() const {
        QStringList texts;
        for (const TShown& s : Shown) texts << s.Text;
        return texts;
    }
};
