// What the warnings say about the movements Calcola read, gathered while it walks them: how many
// it read, and which are dated on or before the initial date, after the final date, or before
// the movement above. Each kind keeps a count and its first lines, all a warning names, so a
// long list costs nothing more to warn about than a short one.
#pragma once

#include <array>
#include <cstddef>

#include "calcolo/datagiorno.h"

namespace morvela {

class FattiMovimenti {
public:
    // The movements of one kind: how many, and the first few of them (from 0, in line order).
    struct Movimenti {
        static constexpr std::size_t nominati = 10;
        std::size_t quanti = 0;
        std::array<std::size_t, nominati> primi{};

        bool empty() const { return quanti == 0; }
        std::size_t size() const { return quanti; }
        std::size_t operator[](std::size_t i) const { return primi[i]; }
        void aggiungi(std::size_t movimento)
        {
            if (quanti < nominati) primi[quanti] = movimento;
            ++quanti;
        }
    };

    FattiMovimenti() = default;
    FattiMovimenti(TDataGiorno inizio, TDataGiorno fine) : inizio_(inizio.giorni), fine_(fine.giorni) {}

    // The next movement read, in line order, and its date.
    void movimento(std::size_t movimento, TDataGiorno data)
    {
        if (data.giorni <= inizio_) primaDellInizio_.aggiungi(movimento);
        if (data.giorni > fine_) dopoLaFine_.aggiungi(movimento);
        if (letti_ > 0 && data.giorni < precedente_) fuoriOrdine_.aggiungi(movimento);
        precedente_ = data.giorni;
        ++letti_;
    }

    std::size_t letti() const { return letti_; }
    const Movimenti& primaDellInizio() const { return primaDellInizio_; }
    const Movimenti& dopoLaFine() const { return dopoLaFine_; }
    const Movimenti& fuoriOrdine() const { return fuoriOrdine_; }

private:
    double inizio_ = 0;
    double fine_ = 0;
    double precedente_ = 0;
    std::size_t letti_ = 0;
    Movimenti primaDellInizio_;
    Movimenti dopoLaFine_;
    Movimenti fuoriOrdine_;
};

}  // namespace morvela
