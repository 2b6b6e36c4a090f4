// messaggioDi: the message a call fails with, whole (NULs of a quoted text included), so that a
// table of refusals compares messages with one EXPECT_EQ.
#pragma once

#include <string>

#include "calcolo/errore.h"

namespace morvela {

template <class Chiamata>
std::string messaggioDi(Chiamata&& chiamata)
{
    try {
        chiamata();
    } catch (const Errore& errore) {
        return errore.messaggio();
    }
    return "(accepted)";
}

}  // namespace morvela
