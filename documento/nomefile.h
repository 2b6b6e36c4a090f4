// Files named by UTF-8 texts, as the program holds every name. Windows' narrow C calls read a
// name in the ANSI code page, which cannot hold most accented names, so there the wide ones open it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace morvela {

// std::fopen for a UTF-8 name: null with errno set when it fails (EILSEQ for a name that is not
// UTF-8 on Windows).
std::FILE* apriFile(const std::string& nome, const char* modo);

// The path a UTF-8 name stands for, for std::filesystem's questions about it.
std::filesystem::path percorsoFile(const std::string& nome);

}  // namespace morvela
