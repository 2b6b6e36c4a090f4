// The seed corpus of a fuzz target replayed without libFuzzer, so that every build's tests (the
// plain one and the sanitizer one, with any compiler) run the target on each input kept for it.
// Usage: riproduci_<target> FOLDER: every file in it, in name order; a fault aborts in the target.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARTELLA\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> file;
    for (const auto& voce : std::filesystem::directory_iterator(argv[1]))
        if (voce.is_regular_file()) file.push_back(voce.path());
    std::sort(file.begin(), file.end());
    if (file.empty()) {
        std::fprintf(stderr, "%s: nessun file\n", argv[1]);
        return 1;
    }
    for (const auto& percorso : file) {
        std::ifstream ingresso(percorso, std::ios::binary);
        const std::vector<char> byte{std::istreambuf_iterator<char>(ingresso), std::istreambuf_iterator<char>()};
        if (!ingresso.eof() && ingresso.fail()) {
            std::fprintf(stderr, "%s: non leggibile\n", percorso.c_str());
            return 1;
        }
        // An empty vector's data() may be null; libFuzzer hands over a valid pointer even then.
        const std::uint8_t vuoto = 0;
        LLVMFuzzerTestOneInput(byte.empty() ? &vuoto : reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
    }
    std::printf("%zu file\n", file.size());
    return 0;
}
