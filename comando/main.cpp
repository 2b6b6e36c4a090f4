// morvela-calcola: the program entry.
#include <string>
#include <vector>

#include "comando/programma.h"

int main(int argc, char** argv)
{
    return morvela::comando::eseguiComando(std::vector<std::string>(argv + 1, argv + argc));
}
