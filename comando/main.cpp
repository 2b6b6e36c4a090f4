// morvela-calcola: the program entry. Every text of the program is UTF-8; Windows hands the
// arguments over in UTF-16, so there they are converted before anything reads them.
#include <string>
#include <vector>

#include "comando/programma.h"

#ifdef _WIN32
#include <QString>

#include "comando/flussiwindows.h"

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> argomenti;
    for (int i = 1; i < argc; ++i) argomenti.push_back(QString::fromWCharArray(argv[i]).toStdString());
    const morvela::comando::FlussiWindows flussi;
    return morvela::comando::eseguiComando(argomenti);
}
#else
int main(int argc, char** argv)
{
    return morvela::comando::eseguiComando(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
