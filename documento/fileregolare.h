// Whether a name is an ordinary file to read. Opening a FIFO waits for a writer, and a device can
// wait or run on for ever: such names are refused by what they are, before anything opens them.
#pragma once

#include <optional>
#include <string>

namespace morvela {

// Why the UTF-8 name cannot be read as a file without opening it (a folder, a FIFO, a device, a
// socket), or nothing: a regular file, or a name the opening itself will explain (a missing file).
std::optional<std::string> motivoNonRegolare(const std::string& nome);

// Throws ErroreSorgente with that reason, naming the file.
void richiediFileRegolare(const std::string& nome);

}  // namespace morvela
