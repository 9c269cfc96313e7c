/*
 * Resolves a database path to the file it names and checks that file and each SQLite companion
 * file beside it, building the refusal message from the first problem found.
 */
#include "database_files.h"

#include <filesystem>

#include "frontend_strings.h"
#include "regular_file.h"

std::string DatabaseFilePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    // A path that cannot be resolved is kept as given, so the checks still run on its own name.
    return error ? path : file.string();
}

std::optional<Problem> DatabaseFilesProblem(const std::string& path) {
    if (std::optional<Problem> problem = NotARegularFile(path)) return problem;
    const std::string file = DatabaseFilePath(path);
    // Companions are looked for beside the resolved file, because SQLite places them there.
    for (const std::string_view suffix : kDatabaseCompanionSuffixes)
        if (std::optional<Problem> problem = NotARegularFile(file + std::string(suffix)))
            return problem;
    return std::nullopt;
}

std::string DatabaseRefusal(const std::string& path, const Problem& problem) {
    return LoadResString(kStrCouldNotOpenDatabase) + path + "\n" + problem.message;
}
