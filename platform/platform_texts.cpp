/*
 * Holds the platform layer's built-in English texts and looks a text up by id. It defers to the
 * process-wide tables whenever they carry the id.
 */
#include "platform_texts.h"

#include <algorithm>

namespace {

constexpr StringEntry kEnglish[] = {
    {kStrNotRegularFifo, "Not a regular file: a FIFO"},
    {kStrNotRegularCharacterDevice, "Not a regular file: a character device"},
    {kStrNotRegularBlockDevice, "Not a regular file: a block device"},
    {kStrNotRegularFolder, "Not a regular file: a folder"},
    {kStrNotRegularSocket, "Not a regular file: a socket"},
    {kStrNotRegularUnknown, "Not a regular file: of an unknown kind"},
    {kStrCannotCreateDataFolder, "Cannot create the data folder %s: %s"},
    {kStrCannotCreateFolder, "Cannot create the folder %s: %s"},
    {kStrCannotCopyInto, "Cannot copy %s to %s: %s"},
    {kStrCannotEnterDataFolder, "Cannot enter the data folder %s: %s"},
};

}  // namespace

std::span<const StringEntry> PlatformEnglishStrings() {
    return kEnglish;
}

// When either the English table or a loaded French table holds the id, LoadResString chooses, so
// French wins where it has the text. Otherwise the local table answers: a test with no tables
// still gets "Cannot create the folder %s: %s" for 811, and an unknown id gets kMissingString.
std::string PlatformText(int id) {
    const bool inForce =
        EnglishStrings().Find(id) || (FrenchStringsLoaded() && FrenchStrings().Find(id));
    if (inForce) return LoadResString(id);
    const auto* entry =
        std::ranges::find_if(kEnglish, [id](const StringEntry& e) { return e.id == id; });
    return std::string(entry == std::end(kEnglish) ? kMissingString : entry->text);
}
