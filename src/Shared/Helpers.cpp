/*
 * Builds coloured log lines and does ASCII-only text work. Each named colour wrapper calls
 * ColorLog, which first wraps the text in a colour tag through Color and then ends the line
 * through Return. Color turns the enum value into its name and looks that up in the table of
 * DebugColorDark, the only state shared here.
 */
#include "Shared/Helpers.h"

namespace Corvel::Shared {

const std::map<std::string, std::string, std::less<>>& Helpers::DebugColorDark() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"red", "#de5757"},     {"green", "#6bde57"},  {"blue", "#578fde"},   {"cyan", "#5eccc3"},
        {"magenta", "#cc5ec5"}, {"yellow", "#decf6f"}, {"orange", "#e09d5e"}, {"white", "#c9c9c9"},
        {"grey", "#616161"},    {"black", "#1a1a1a"},
    };
    return table;
}

// Adds no line feed itself: "hi" in red gives "<color=#de5757>hi</color>". The value is inserted
// as it is, so tags inside it stay tags.
std::string Helpers::Color(std::string_view value, DebugColors color) {
    const auto& table = DebugColorDark();
    const auto entry = table.find(EnumToText(color));
    std::string result = "<color=";
    // A name missing from the table leaves the tag's colour empty, but the text is still wrapped.
    if (entry != table.end()) result += entry->second;
    result += '>';
    result += value;
    result += "</color>";
    return result;
}

std::string Helpers::Return(std::string_view value) {
    std::string result(value);
    result += '\n';
    return result;
}

std::string Helpers::ColorLog(std::string_view value, DebugColors color) {
    return Return(Color(value, color));
}

std::string Helpers::Red(std::string_view value) {
    return ColorLog(value, DebugColors::red);
}
std::string Helpers::Green(std::string_view value) {
    return ColorLog(value, DebugColors::green);
}
std::string Helpers::Blue(std::string_view value) {
    return ColorLog(value, DebugColors::blue);
}
std::string Helpers::Cyan(std::string_view value) {
    return ColorLog(value, DebugColors::cyan);
}
std::string Helpers::Magenta(std::string_view value) {
    return ColorLog(value, DebugColors::magenta);
}
std::string Helpers::Yellow(std::string_view value) {
    return ColorLog(value, DebugColors::yellow);
}
std::string Helpers::Orange(std::string_view value) {
    return ColorLog(value, DebugColors::orange);
}
std::string Helpers::White(std::string_view value) {
    return ColorLog(value, DebugColors::white);
}
std::string Helpers::Grey(std::string_view value) {
    return ColorLog(value, DebugColors::grey);
}
std::string Helpers::Black(std::string_view value) {
    return ColorLog(value, DebugColors::black);
}

bool Helpers::IsDigitsOnly(std::string_view str) {
    for (const char c : str) {
        // A sign, point or space also fails, so "-1" and "1.5" give false.
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string Helpers::ToLower(std::string_view text) {
    std::string lower(text);
    // Works byte by byte without the locale: 'Q' is 81 - 65 + 97 = 113, 'q'. Bytes of multi-byte
    // UTF-8 characters fall outside A to Z.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace Corvel::Shared
