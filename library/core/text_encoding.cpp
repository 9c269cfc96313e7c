/*
 * Makes sure text is UTF-8 before the programs keep or show it. Text that already decodes as
 * well-formed UTF-8 is kept as it is. Any other text is read byte by byte as Windows-1252 and
 * re-encoded. The validity test and the escaping both walk the text with Utf8SequenceLength, so
 * they agree on which bytes are well formed.
 */
#include "text_encoding.h"

#include <algorithm>

namespace {

// Writes at most three bytes, so it covers code points below U+10000. Its callers pass only a byte
// value or an entry of the 16-bit table.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 text in UTF-8. Bytes 0x80..0x9F follow the code page's table (its five unused
// positions keep their C1 code point); the others are their own code point.
std::string Windows1252ToUtf8(std::string_view text) {
    static constexpr char16_t kHighControls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes 0x80..0x9F go through the table, at index byte - 0x80; every other byte is
        // written as its own code point.
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

// The length of the well-formed UTF-8 sequence at `i` of `text`; 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // Narrowing the second byte's range rejects what a lead byte alone cannot. After 0xE0 and 0xF0
    // it rejects overlong forms; after 0xED it rejects surrogates; after 0xF4 it rejects values
    // past U+10FFFF.
    unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    // A sequence cut short by the end of the text is malformed, and this check also keeps the loop
    // below inside the text.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0, length = 0; i < text.size(); i += length)
        if ((length = Utf8SequenceLength(text, i)) == 0) return false;
    return true;
}

std::string WithControlsEscaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+0080..U+009F, the C1 controls, are 0xC2 0x80..0x9F in UTF-8.
        const bool control = length == 1 ? lead < 0x20 || lead == 0x7F
                                         : length == 2 && lead == 0xC2 &&
                                               static_cast<unsigned char>(text[i + 1]) < 0xA0;
        // A byte that starts no sequence is escaped alone, and the walk goes on at the next byte.
        // For example, 0xFF 0x41 gives "\xFF" and then "A".
        const std::size_t taken = std::max<std::size_t>(length, 1);
        if (length > 0 && !control) {
            out.append(text.substr(i, length));
        } else {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            for (const char c : text.substr(i, taken)) {
                const auto byte = static_cast<unsigned char>(c);
                out += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
            }
        }
        i += taken;
    }
    return out;
}

std::string TextAsUtf8(std::string_view text) {
    // For example, "caf" followed by the byte 0xE9 is not UTF-8, since 0xE9 needs two continuation
    // bytes. It is read as Windows-1252, where 0xE9 is U+00E9, and becomes "caf" 0xC3 0xA9.
    return IsValidUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
}

std::string NameAsUtf8(std::string_view text) {
    std::string name = TextAsUtf8(text);
    // Erasing single bytes after the conversion cannot split a character: every byte of a
    // multi-byte sequence is at least 0x80. C1 controls and DEL are not removed here.
    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
    return name;
}
