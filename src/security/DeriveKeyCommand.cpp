#include "security/DeriveKeyCommand.h"

#include "security/CryptoEvent.h"
#include "security/CryptoService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void DeriveKeyCommand::run()
{
    auto& crypto = inject<CryptoService>();
    _listeners.listen(crypto, CryptoEvent::DERIVE_KEY_COMPLETE, [this, &crypto](const Event&) {
        _listeners.clear();
        credentials().setDerivedKey(crypto.getDerivedKey());
        finish(true);
    });
    _listeners.listen(crypto, CryptoEvent::DERIVE_KEY_FAILED, [this](const Event& event) {
        _listeners.clear();
        Debug::error(this, static_cast<const CryptoEvent&>(event).level());
        finish(false);
    });
    const auto& model = credentials();
    // The file-name prefix salts the key: it is the user's identity on the
    // device and the same at every login of that user.
    crypto.deriveKeys(model.password(), model.loginNamePrefix());
}
