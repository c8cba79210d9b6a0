#pragma once

#include "shell/SubsystemRegistration.h"

// The credentials, session and backend entries: the session sequences, the
// backend interface and its clients, the crypto facade and the vault, their
// boot and post-login steps and the backend-error controller.
SubsystemRegistration securityRegistration();
