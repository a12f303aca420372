/*
 * Turns a source text into what the user reads: a lookup goes through one function pointer shared
 * by the whole process, and a separate single pass over the result puts the values in.
 */
#include "ui_text.h"

#include <vector>

namespace {
TUiTranslator g_translator = nullptr;
}

void SetUiTranslator(TUiTranslator translator) {
    g_translator = translator;
}

std::string UiTr(const char* context, const char* source) {
    return g_translator ? g_translator(context, source) : std::string(source);
}

std::string UiFormat(std::string_view templateText,
                     std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> v(values);
    std::string out;
    out.reserve(templateText.size() + 32);
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        if (c == '%' && i + 1 < templateText.size()) {
            const char d = templateText[i + 1];
            // With two values, "%2" passes as 1 < 2, while "%3" fails and its '%' is copied like
            // any other character.
            if (d >= '1' && d <= '9' && std::size_t(d - '1') < v.size()) {
                out += v[std::size_t(d - '1')];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
