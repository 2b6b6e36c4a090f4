// Where each cash flow of a file stands: the file's own line of every flow, blank and comment
// lines counted, kept as the few places where the gap between the two counts grows, so a file of
// a million flows on consecutive lines costs one entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "calcolo/errore.h"

namespace morvela {

class RigheFlussi {
public:
    // Flow `flusso` (from 0) was read on line `riga` (from 1); flows come in order.
    void annota(std::size_t flusso, std::size_t riga)
    {
        if (salti_.empty() || riga - flusso != salti_.back().riga - salti_.back().flusso)
            salti_.push_back({flusso, riga});
        flussi_ = flusso + 1;
    }

    std::size_t flussi() const { return flussi_; }

    // The line of a flow that was read.
    std::size_t riga(std::size_t flusso) const
    {
        const auto dopo = std::upper_bound(
            salti_.begin(), salti_.end(), flusso, [](std::size_t f, const Salto& s) { return f < s.flusso; });
        const Salto& salto = *(dopo - 1);
        return salto.riga + (flusso - salto.flusso);
    }

    // The line of movement `movimento` of the lists the reader filled (the flows between the first and the last).
    std::size_t rigaMovimento(std::size_t movimento) const { return riga(movimento + 1); }

    // The line a field's text was read from; none for a field no line filled (the final value of
    // a file of one flow).
    std::optional<std::size_t> rigaDi(const CampoErrato& campo) const
    {
        using Campo = CampoErrato::Campo;
        switch (campo.campo) {
            case Campo::Einiziale:
            case Campo::Edatai:
                if (flussi_ > 0) return riga(0);
                break;
            case Campo::Efinale:
            case Campo::Edataf:
                if (flussi_ > 1) return riga(flussi_ - 1);
                break;
            case Campo::Mmovimento:
            case Campo::Mdata:
                if (campo.riga + 2 < flussi_) return rigaMovimento(campo.riga);
                break;
        }
        return std::nullopt;
    }

private:
    struct Salto {
        std::size_t flusso;
        std::size_t riga;
    };
    std::vector<Salto> salti_;
    std::size_t flussi_ = 0;
};

}  // namespace morvela
