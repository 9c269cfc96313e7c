/*
 * Parses string files into id-to-text maps and keeps the process-wide English and French tables
 * that LoadResString reads. A lookup tries French only while g_frenchLoaded is set, then English,
 * then kMissingString. SetUpStrings replaces the English table and either loads or drops the
 * French one, so it must run before any lookup. Adding an entry never overwrites: the first text
 * of an id wins, both in built-in tables and in parsed files.
 */
#include "string_table.h"

#include <charconv>
#include <cstdio>

#include "file_kind.h"
#include "messages.h"

StringTable::StringTable(std::span<const StringEntry> entries) {
    // A built-in table gives each id once (its tests check it); the first text of an id stays.
    for (const StringEntry& e : entries) entries_.emplace(e.id, std::string(e.text));
}

// emplace reports false on a duplicate id and leaves the earlier text in place.
bool StringTable::Add(int id, std::string text) {
    return entries_.emplace(id, std::move(text)).second;
}

std::vector<StringEntry> JoinedStringEntries(
    std::initializer_list<std::span<const StringEntry>> tables) {
    std::vector<StringEntry> entries;
    // The order is kept and duplicates stay in the vector; the StringTable constructor later keeps
    // the first one.
    for (const std::span<const StringEntry> table : tables)
        entries.insert(entries.end(), table.begin(), table.end());
    return entries;
}

const std::string* StringTable::Find(int id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

namespace {

// Replaces the escapes of a string-file text; nothing when it holds an unknown escape or ends
// with a lone backslash.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // This steps past the backslash. A text ending in a lone backslash, such as "abc\",
        // reaches the end here and is rejected.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            // Any other escape, such as "\r", rejects the whole line.
            default:
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace

StringTable ParseStringTable(std::string_view contents, std::vector<StringFileProblem>* problems) {
    StringTable table;
    auto note = [&](int line, std::string reason) {
        if (problems) problems->push_back({line, std::move(reason)});
    };
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The UTF-8 byte order mark is stripped only at the very start of the contents.
    if (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        contents.remove_prefix(kByteOrderMark.size());
    int number = 0;
    while (!contents.empty()) {
        // Every line is counted, skipped ones included, so each note names the file's own line,
        // from 1.
        ++number;
        const std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        // A last line with no newline consumes the rest of the contents.
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        // The CR is removed before the empty-line test, so a line holding only CR counts as empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            note(number, "no tab after the id");
            continue;
        }
        const std::string_view idText = line.substr(0, tab);
        int id = 0;
        const auto [last, error] =
            std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // from_chars accepts a leading '-', so it is refused here. An empty id ("\tHello"),
        // trailing characters ("12a") and out-of-range numbers are refused as well.
        if (idText.empty() || idText.front() == '-' || error != std::errc() ||
            last != idText.data() + idText.size()) {
            note(number, "the id is not a decimal number");
            continue;
        }
        // The text is everything after the first tab; later tabs stay in the text.
        std::optional<std::string> text = Unescape(line.substr(tab + 1));
        if (!text) {
            note(number, "unknown escape in the text");
            continue;
        }
        // A repeated id keeps its first text, and the repeat is noted.
        if (!table.Add(id, std::move(*text)))
            note(number, "id " + std::to_string(id) + " given twice");
    }
    return table;
}

std::optional<StringTable> ReadStringTableFile(const std::string& path,
                                               std::vector<StringFileProblem>* problems) {
    std::FILE* file = OpenRegularCFile(path, "rb");
    // Failing to open the file gives nothing, which is distinct from an empty table.
    if (!file) return std::nullopt;
    std::string contents;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    // fread returns 0 both at the end and on an error; ferror tells the two apart.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // On a read error the partial contents are discarded, not parsed.
    if (failed) return std::nullopt;
    return ParseStringTable(contents, problems);
}

std::string FrenchStringFile(const std::string& programFolder, std::string_view libraryName) {
    // For example, "/prog" and "TidewarmFra" give "/prog/TidewarmFra.str".
    return programFolder + "/" + std::string(libraryName) + std::string(kStringFileExtension);
}

bool SameConversions(std::string_view a, std::string_view b) {
    return FormatConversions(a) == FormatConversions(b);
}

namespace {

StringTable g_english;
StringTable g_french;
// Kept apart from the table, so a French file with no entries still counts as loaded.
bool g_frenchLoaded = false;

}  // namespace

void SetEnglishStrings(std::span<const StringEntry> entries) {
    g_english = StringTable(entries);
}

bool LoadFrenchStrings(const std::string& path) {
    std::optional<StringTable> table = ReadStringTableFile(path);
    if (!table) {
        // A failed load also drops any earlier French table, so stale French never mixes with
        // English.
        DropFrenchStrings();
        return false;
    }
    g_french = std::move(*table);
    g_frenchLoaded = true;
    return true;
}

void DropFrenchStrings() {
    g_french = StringTable();
    g_frenchLoaded = false;
}

bool FrenchStringsLoaded() {
    return g_frenchLoaded;
}
const StringTable& EnglishStrings() {
    return g_english;
}
const StringTable& FrenchStrings() {
    return g_french;
}

bool SetUpStrings(std::span<const StringEntry> english, Language language,
                  const std::string& programFolder, std::string_view libraryName) {
    SetEnglishStrings(english);
    if (language != Language::French) {
        // Choosing another language drops any French table loaded before, and the result is false.
        DropFrenchStrings();
        return false;
    }
    return LoadFrenchStrings(FrenchStringFile(programFolder, libraryName));
}

std::string LoadResString(int id) {
    // French is consulted only while loaded; an id it lacks falls back to English.
    if (g_frenchLoaded)
        if (const std::string* text = g_french.Find(id)) return *text;
    if (const std::string* text = g_english.Find(id)) return *text;
    return std::string(kMissingString);
}
