// The texts of the platform layer that both programs show: their string ids, apart from either
// program's own, and their English, which each program's built-in table takes in. The French is
// in both programs' French string files.
#pragma once

#include <span>
#include <string>

#include "string_table.h"

enum PlatformText : int {
    kStrNotRegularFifo = 800,
    kStrNotRegularCharacterDevice = 801,
    kStrNotRegularBlockDevice = 802,
    kStrNotRegularFolder = 803,
    kStrNotRegularSocket = 804,
    kStrNotRegularUnknown = 805,
    kStrCannotCreateDataFolder = 810,
    kStrCannotCreateFolder = 811,
    kStrCannotCopyInto = 812,
    kStrCannotEnterDataFolder = 813,
};

// The built-in English texts of the ids above.
std::span<const StringEntry> PlatformEnglishStrings();

// The text of `id` in the language in force, or its English where the tables in force lack it
// (a tool or a test that sets none).
std::string PlatformText(int id);

// PlatformText filled with `args`, as FormatResString fills a program's text.
template <class... Args>
std::string FormatPlatformText(int id, const Args&... args) {
    const std::string text = PlatformText(id);
    return FormatText(text, args...).value_or(text);
}
