#include "security/DecryptCredentialFilesCommand.h"

#include "platform/SecretBytes.h"
#include "security/CredentialFileSet.h"
#include "security/CredentialSeal.h"
#include "security/CryptoService.h"
#include "security/KeyType.h"
#include "security/LoadCredentialFilesCommand.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

namespace {

void wipe(std::optional<CredentialSeal::Opened>& opened)
{
    if (opened)
        SecretBytes::wipe(opened->text);
}

}

void DecryptCredentialFilesCommand::run()
{
    const QString prefix = credentials().loginNamePrefix();
    Outcome outcome = openLoadedSet();
    if (outcome == Outcome::WrongKey && !fileSet().usesPending(prefix) && fileSet().hasPending(prefix)
        && LoadCredentialFilesCommand::loadSet(credentials(), storage(), CredentialStorage::Folder::Staging)) {
        // The password may be the one of a change whose end was not seen.
        fileSet().usePending(prefix);
        outcome = openLoadedSet();
        if (outcome != Outcome::Opened)
            fileSet().reset();
    }
    if (outcome == Outcome::Damaged) {
        Debug::error(this, "The stored credential files cannot be read.");
        reportUnreadableStoredData();
    } else if (outcome == Outcome::WrongKey) {
        Debug::error(this, "Error decrypting credential files.");
    }
    finish(outcome == Outcome::Opened
           && inject<CryptoService>().checkValidity(credentials().privateKey(), KeyType::RSA_PRIVATE));
}

DecryptCredentialFilesCommand::Outcome DecryptCredentialFilesCommand::openLoadedSet()
{
    auto& model = credentials();
    const CredentialSeal sealer = seal();
    const auto publicKey = sealer.openPublicKey(model.publicKey());
    auto privateKey = sealer.open(CredentialsModel::PRIVATE_KEY_NAME, model.privateKey());
    auto refreshToken = sealer.open(CredentialsModel::REFRESH_TOKEN_NAME, model.refreshToken());
    const bool hasTimeStamp = !model.timeStamp().isEmpty();
    auto timeStamp = hasTimeStamp ? sealer.open(CredentialsModel::TIMESTAMP_NAME, model.timeStamp())
                                  : std::optional<CredentialSeal::Opened>(CredentialSeal::Opened{});
    const bool passwordProven = publicKey.check == CredentialSeal::PublicKeyCheck::Valid || privateKey;
    const bool allOpened = privateKey && refreshToken && timeStamp;
    if (!allOpened || publicKey.check == CredentialSeal::PublicKeyCheck::Refused) {
        wipe(privateKey);
        wipe(refreshToken);
        wipe(timeStamp);
        return passwordProven ? Outcome::Damaged : Outcome::WrongKey;
    }
    const bool legacy = publicKey.check == CredentialSeal::PublicKeyCheck::Legacy || privateKey->legacy
        || refreshToken->legacy || timeStamp->legacy;
    model.setPublicKey(publicKey.pem);
    model.setPrivateKey(privateKey->text);
    model.setRefreshToken(refreshToken->text);
    if (hasTimeStamp)
        model.setTimeStamp(timeStamp->text);
    if (legacy)
        rewriteInCurrentForm();
    return Outcome::Opened;
}

// Only files on this device are rewritten; the multi-device configuration
// keeps its credentials on the backend.
void DecryptCredentialFilesCommand::rewriteInCurrentForm()
{
    const auto& model = credentials();
    const QString prefix = model.loginNamePrefix();
    const auto folder = userFolder();
    if (!storage().exists(folder, prefix + CredentialsModel::PRIVATE_KEY_NAME))
        return;
    const CredentialSeal sealer = seal();
    const std::pair<QString, std::optional<QString>> files[] = {
        {CredentialsModel::PUBLIC_KEY_NAME, sealer.sealPublicKey(model.publicKey())},
        {CredentialsModel::PRIVATE_KEY_NAME, sealer.seal(CredentialsModel::PRIVATE_KEY_NAME, model.privateKey())},
        {CredentialsModel::REFRESH_TOKEN_NAME,
         sealer.seal(CredentialsModel::REFRESH_TOKEN_NAME, model.refreshToken())},
        {CredentialsModel::TIMESTAMP_NAME, model.timeStamp().isEmpty()
                                               ? std::nullopt
                                               : sealer.seal(CredentialsModel::TIMESTAMP_NAME, model.timeStamp())},
    };
    Debug::info(this, QStringLiteral("Rewriting the credential files in the current form."));
    for (const auto& [part, text] : files) {
        // Each file is replaced atomically, and both forms open, so a crash
        // half-way leaves a readable set.
        if (text && !storage().write(folder, prefix + part, text->toUtf8()))
            Debug::error(this, "Error rewriting credential file " + part + ".");
    }
}
