#include "security/GeneratePublicPrivateKeyCommand.h"

#include "security/CryptoEvent.h"
#include "security/CryptoService.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

void GeneratePublicPrivateKeyCommand::run()
{
    auto& crypto = inject<CryptoService>();
    _listeners.listen(crypto, CryptoEvent::GENERATE_RSA_COMPLETE, [this, &crypto](const Event&) {
        _listeners.clear();
        auto& model = credentials();
        model.setPublicKey(crypto.getRSAPublicKey());
        model.setPrivateKey(crypto.getRSAPrivateKey());
        finish(true);
    });
    _listeners.listen(crypto, CryptoEvent::GENERATE_RSA_FAILED, [this](const Event& event) {
        _listeners.clear();
        Debug::error(this, static_cast<const CryptoEvent&>(event).level());
        finish(false);
    });
    crypto.generateRSA();
}
