#pragma once

#include <QString>

// Small helpers the wizard's scenes share.
class Util
{
public:
    Util() = delete;

    // A random text of `pairs` letter-digit pairs ("K3B0..."), used to keep
    // display-object names apart. Unique only by chance: nothing checks the
    // ids given out before.
    static QString uniqueId(int pairs = 6);
};
