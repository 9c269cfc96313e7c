#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlankCharacters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlankCharacters) - first + 1);
}

std::string NumberText(double value, NumberStyle style) {
    char text[400];  // the longest "%.*f" of a double, 309 digits before the point, fits
    if (style.decimals == kShortest)
        std::snprintf(text, sizeof text, "%.*g", style.digits, value);
    else
        std::snprintf(text, sizeof text, "%.*f", style.decimals, value);
    return text;
}

namespace {

// `text` without its blanks and the "+" of its sign: from_chars takes a leading "-" but not "+",
// which the C formatted input also accepts, though never before a "-".
std::string_view WithoutBlanksAndPlus(std::string_view text) {
    text = WithoutBlanks(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// The value from_chars reads from the whole of `text`, after WithoutBlanksAndPlus.
template <class T>
std::optional<T> WholeTextValue(std::string_view text) {
    text = WithoutBlanksAndPlus(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> NumberFromText(std::string_view text) {
    return WholeTextValue<double>(text);
}

std::optional<double> FiniteNumberFromText(std::string_view text) {
    const std::optional<double> value = NumberFromText(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> IntegerFromText(std::string_view text) {
    return WholeTextValue<int>(text);
}
