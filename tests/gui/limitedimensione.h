// LimiteDimensione: the largest file this process may write, while it lives. A write past it fails
// midway with EFBIG, as one on a full disk fails with ENOSPC, instead of raising the signal that
// would end the test. POSIX only.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

class LimiteDimensione {
public:
    explicit LimiteDimensione(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima_;
        limite.rlim_cur = std::min(byte, prima_.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensione()
    {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteDimensione(const LimiteDimensione&) = delete;
    LimiteDimensione& operator=(const LimiteDimensione&) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int);
};
