// Files named by the user or a configuration file are opened only when they are regular files:
// opening a FIFO waits until some program writes to it, and a device may never end.
#pragma once

#include <optional>
#include <string>

#include "file_kind.h"
#include "problem.h"

// Why a file is refused when it is `kind`, not a regular file ("Not a regular file: a FIFO"), in
// the language in force.
std::string NotARegularFileReason(FileKind kind);

// The refusal of `path`, where `kind` stands: its name, then the reason.
Problem NotARegularFileProblem(const std::string& path, FileKind kind);

// The refusal of `path` when something other than a regular file stands there (a FIFO, a
// device, a folder, a socket), found without opening it. Nothing when it is a regular file or
// when nothing stands there: opening it then says what is wrong. For a name that a reader which
// cannot be handed an open file (the database engine) opens next; every other reader opens first
// and checks what it opened (file_kind.h).
[[nodiscard]] std::optional<Problem> NotARegularFile(const std::string& path);
