#include "platform/OffThread.h"

#include <openssl/crypto.h>

ThreadStateRelease::~ThreadStateRelease()
{
    // The thread may use OpenSSL again later; it then allocates afresh.
    OPENSSL_thread_stop();
}
