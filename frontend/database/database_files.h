// The files of a database: the database file itself, reached through any link, and the files
// SQLite opens beside it. Each is checked before a connection opens the database: SQLite opens
// them by name, and would wait in the open of a FIFO (or read a device) standing at one of them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "problem.h"

// What SQLite names the files it opens beside a database file: its rollback journal, and the
// log and shared memory of WAL mode.
inline constexpr std::array<std::string_view, 3> kDatabaseCompanionSuffixes = {"-journal", "-wal",
                                                                               "-shm"};
inline constexpr std::string_view kJournalSuffix = kDatabaseCompanionSuffixes[0];

// The database file that `path` names, its links followed (as SQLite follows them, placing its
// journal beside the file they name); `path` itself when it cannot be resolved.
std::string DatabaseFilePath(const std::string& path);

// Why the database `path` is refused before any connection opens it: the file at `path`, or one
// that SQLite would open beside it, is there but not a regular file; the file's name leads the
// reason. Nothing when each is a regular file or missing.
[[nodiscard]] std::optional<Problem> DatabaseFilesProblem(const std::string& path);

// The message that refuses the database `path`: message 211 with the path, then the reason.
std::string DatabaseRefusal(const std::string& path, const Problem& problem);
