#include "text_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "helpers.h"

namespace {

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Bytes of `text` that its first `count` characters take (all of it when it is shorter).
std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && taken++ == count) break;
    }
    return at;
}

// Bytes of the next piece of `rest`, which holds more than `width` characters: up to the last
// break that fits, or `width` characters when none does, or when the break would leave the piece
// less than half full.
std::size_t PieceLength(std::string_view rest, std::size_t width) {
    const std::size_t fits = BytesOfCharacters(rest, width);
    const std::size_t lastBreak = rest.substr(0, fits).find_last_of(" /");
    if (lastBreak == std::string_view::npos) return fits;
    const std::size_t piece = lastBreak + 1;
    return CharacterCount(rest.substr(0, piece)) * 2 < width ? fits : piece;
}

}  // namespace

void Print(std::ostream& out, const char* format, ...) {
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.write(small, length);
    } else {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        out.write(large.data(), length);
    }
    va_end(again);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if (StartsCharacter(c)) ++count;
    return count;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string result(text);
    const std::size_t count = CharacterCount(text);
    if (count < width) result.append(width - count, ' ');
    return result;
}

std::string PadLeft(std::string_view text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    std::string result = count < width ? std::string(width - count, ' ') : std::string();
    result.append(text);
    return result;
}

std::vector<std::string> WrapLine(std::string_view line, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    const std::size_t ownIndent = std::min(line.find_first_not_of(' '), line.size());
    const std::string indent(std::min(ownIndent + kContinuationIndent, width / 2), ' ');
    std::vector<std::string> pieces;
    std::string_view rest = line;
    std::string start;  // the first piece starts as the line does
    while (CharacterCount(rest) > width - start.size()) {
        const std::size_t length = PieceLength(rest, width - start.size());
        pieces.push_back(start + std::string(rest.substr(0, length)));
        rest.remove_prefix(length);
        start = indent;
    }
    pieces.push_back(start + std::string(rest));
    return pieces;
}

std::string MonthText(int month, Language language) {
    char name[10];
    return MonthNameInDate(month, name, language);
}
