// Elsewhere a name's bytes are the file system's own, passed on unchanged whatever they are.
#include "documento/nomefile.h"

#ifdef _WIN32
#include <windows.h>

#include <cerrno>
#endif

namespace morvela {

#ifdef _WIN32

namespace {

// Empty, with errno EILSEQ, when `nome` is not UTF-8; names are never empty.
std::wstring largo(const std::string& nome)
{
    const int lunghezza = static_cast<int>(nome.size());
    const int caratteri = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nome.data(), lunghezza, nullptr, 0);
    std::wstring risultato(static_cast<std::size_t>(caratteri), L'\0');
    if (caratteri > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nome.data(), lunghezza, risultato.data(), caratteri);
    if (risultato.empty()) errno = EILSEQ;
    return risultato;
}

}  // namespace

std::FILE* apriFile(const std::string& nome, const char* modo)
{
    const std::wstring nomeLargo = largo(nome);
    const std::wstring modoLargo = largo(modo);
    if (nomeLargo.empty() || modoLargo.empty()) return nullptr;
    return _wfopen(nomeLargo.c_str(), modoLargo.c_str());
}

std::filesystem::path percorsoFile(const std::string& nome)
{
    return largo(nome);
}

#else

std::FILE* apriFile(const std::string& nome, const char* modo)
{
    return std::fopen(nome.c_str(), modo);
}

std::filesystem::path percorsoFile(const std::string& nome)
{
    return nome;
}

#endif

}  // namespace morvela
