#pragma once

#include "views/mediators/LoginFormMediator.h"

class BackendResponseModel;
class InviteCodeForm;

// The road of the registration and of the forgotten password: login name
// (and, for a registration, the invite code) into the credentials model,
// the availability check, the token request with login name and invite
// code, and on success the refresh token kept and the set-password form.
class InviteCodeMediator : public LoginFormMediator
{
protected:
    // `keepsInviteCode`: whether the invite code goes into the model.
    explicit InviteCodeMediator(bool keepsInviteCode);

    void onSubmit(const QString& loginName, const QString& inviteCode);
    void onCancel();

private:
    InviteCodeForm& form() const;
    void onAvailability(bool available, const QString& loginName, const QString& inviteCode);
    void onToken(const BackendResponseModel& answer);
    // The refresh token of a successful answer, empty when the body has none.
    QString refreshTokenOf(const BackendResponseModel& answer) const;

    bool _keepsInviteCode;
};
