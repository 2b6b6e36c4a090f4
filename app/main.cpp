// Morvela: the program entry.
#include "app/avvio.h"

int main(int argc, char** argv)
{
    return eseguiMorvela(argc, argv);
}
