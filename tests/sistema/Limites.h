#pragma once
// What a player's machine may refuse a save, made to happen in a test: a full disk, and the
// permissions of a folder and a file, which root would pass over.
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Writes beyond `bytes` fail with EFBIG, for root as well: a full disk, for one save. The
// limit and the signal it raises belong to the whole process: both are put back.
class LimiteDeEscritura {
public:
    explicit LimiteDeEscritura(rlim_t bytes)
    {
        struct sigaction ignorar {};
        ignorar.sa_handler = SIG_IGN;
        sigemptyset(&ignorar.sa_mask);
        sigaction(SIGXFSZ, &ignorar, &senalAntes);
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit nuevo = antes;
        nuevo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &nuevo);
    }
    ~LimiteDeEscritura()
    {
        setrlimit(RLIMIT_FSIZE, &antes);
        sigaction(SIGXFSZ, &senalAntes, nullptr);
    }
    LimiteDeEscritura(const LimiteDeEscritura &) = delete;
    LimiteDeEscritura &operator=(const LimiteDeEscritura &) = delete;

private:
    rlimit antes{};
    struct sigaction senalAntes {};
};

// Root passes every permission check. Without these capabilities, in this thread only,
// it meets the permissions of a folder and a file as any player does; they come back at
// the end of the scope. Not root: nothing to drop.
class ComoUnJugador {
public:
    static constexpr const char *motivo =
        "running as root, and the capabilities that skip permission checks cannot be dropped";

    ComoUnJugador()
    {
        if (geteuid() != 0) {
            activo = true;
            return;
        }
        if (syscall(SYS_capget, &cabecera, antes) != 0)
            return;
        __user_cap_data_struct sin[2] = {antes[0], antes[1]};
        sin[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                              (1u << CAP_FOWNER));
        activo = restaurar = syscall(SYS_capset, &cabecera, sin) == 0;
    }
    ~ComoUnJugador()
    {
        if (restaurar)
            syscall(SYS_capset, &cabecera, antes);
    }
    ComoUnJugador(const ComoUnJugador &) = delete;
    ComoUnJugador &operator=(const ComoUnJugador &) = delete;

    bool activo = false;

private:
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes[2]{};
    bool restaurar = false;
};
