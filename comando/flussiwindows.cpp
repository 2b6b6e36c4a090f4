#include "comando/flussiwindows.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace morvela::comando {

namespace {

bool console(DWORD flusso)
{
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(flusso), &modo) != 0;
}

void binarioConBuffer(std::FILE* flusso)
{
    _setmode(_fileno(flusso), _O_BINARY);
    std::setvbuf(flusso, nullptr, _IOFBF, 1 << 16);
}

}  // namespace

FlussiWindows::FlussiWindows()
{
    const bool uscitaConsole = console(STD_OUTPUT_HANDLE);
    const bool erroriConsole = console(STD_ERROR_HANDLE);
    if (uscitaConsole || erroriConsole) {
        paginaCodiciPrima_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    if (uscitaConsole) binarioConBuffer(stdout);
    if (erroriConsole) binarioConBuffer(stderr);
    if (!console(STD_INPUT_HANDLE)) _setmode(_fileno(stdin), _O_BINARY);
}

FlussiWindows::~FlussiWindows()
{
    if (paginaCodiciPrima_ == 0) return;
    // What the C library still holds must reach the console in the code page it was written for.
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(paginaCodiciPrima_);
}

}  // namespace morvela::comando
