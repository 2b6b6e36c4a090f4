// A file, or standard input for "-", read to its end in pieces through one small buffer: the
// opening, its refusals and the read loop that documents and exports share.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvela {

class LetturaAPezzi {
public:
    // Opens the file. Throws ErroreSorgente when it cannot, or when the name is a folder.
    explicit LetturaAPezzi(std::string nome);

    // A regular file's size, known before reading it; nothing for standard input or a pipe.
    std::optional<std::uintmax_t> dimensione() const { return dimensione_; }

    // The next piece, empty at the end. Throws ErroreSorgente when a read fails.
    std::string_view pezzo();

private:
    struct ChiudiFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string nome_;
    std::unique_ptr<std::FILE, ChiudiFile> aperto_;
    std::FILE* file_ = stdin;
    std::optional<std::uintmax_t> dimensione_;
    bool finito_ = false;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace morvela
