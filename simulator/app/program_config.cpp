/*
 * Reads and writes the program's configuration in the data folder: a first word "TIDEWARMPRO", the
 * rest of that line, then a language word. WriteConfig writes PendingLanguage, the language for
 * the next start.
 */
#include "program_config.h"

#include <fstream>
#include <locale>
#include <string_view>

#include "file_kind.h"
#include "file_replace.h"
#include "locale_language.h"
#include "string_table.h"
#include "user_interface.h"

namespace {

std::string ConfigPath(const std::string& dataFolder) {
    return dataFolder + "/" + std::string(kConfigFileName);
}

}  // namespace

void ReadConfig(const std::string& dataFolder) {
    // The user's locale language stays in effect when the file is missing or malformed.
    app::Language = app::PendingLanguage = UserLocaleLanguage();
    std::ifstream in = OpenRegularFile(ConfigPath(dataFolder));  // a FIFO would hold the start
    if (!in) return;
    in.imbue(std::locale::classic());
    std::string word;
    if (!(in >> word) || word != "TIDEWARMPRO") return;
    std::string rest;
    // The rest of the first line is discarded, so any version text is accepted.
    std::getline(in, rest);
    std::string languageWord;
    if (!(in >> languageWord)) return;
    app::Language = app::PendingLanguage = LanguageOfWord(languageWord);
}

bool WriteConfig(const std::string& dataFolder) {
    const std::string text =
        "TIDEWARMPRO 3.0\n" + std::string(LanguageWord(app::PendingLanguage)) + "\n";
    if (!ReplaceFileContents(ConfigPath(dataFolder), text)) return true;
    ShowMessage(LoadResString(kConfigWriteFailedMessage), MessageKind::Error);
    return false;
}
