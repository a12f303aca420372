#pragma once
// A TBulkChooser for tests: answers from a queue (nullopt = "Zrušit") and records each showing.

#include <deque>
#include <vector>

#include "bulk_changer.h"

class TScriptedBulkChooser : public TBulkChooser {
  public:
    std::deque<std::optional<TBulkChoice>> Answers;
    std::vector<TBulkPurpose> Shown;

    std::optional<TBulkChoice> Choose(TBulkPurpose purpose) override {
        Shown.push_back(purpose);
        if (Answers.empty()) return std::nullopt;
        std::optional<TBulkChoice> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};
