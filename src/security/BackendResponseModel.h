#pragma once

#include <QString>

// One answer of the backend, made afresh for each call.
class BackendResponseModel
{
public:
    static constexpr unsigned STATUS_OK = 200;
    static constexpr unsigned STATUS_CREATED = 201;
    static constexpr unsigned STATUS_UNAUTHORIZED = 401;
    static constexpr unsigned STATUS_NOT_FOUND = 404;
    static constexpr unsigned STATUS_PRECONDITION_FAILED = 412;
    static constexpr unsigned STATUS_PENDING_ENCRYPTION = 418;
    static constexpr unsigned STATUS_INTERNAL_SERVER_ERROR = 500;

    BackendResponseModel() = default;
    BackendResponseModel(QString url, QString response, unsigned code)
        : url(std::move(url)), response(std::move(response)), code(code)
    {
    }

    bool successful() const { return code == STATUS_OK || code == STATUS_CREATED; }

    // The full URL of the call; the demo backend puts the bare path or nothing.
    QString url;
    // The body as text, or the error's text when no HTTP answer came.
    QString response;
    // The HTTP status, or 500 when no HTTP answer came.
    unsigned code = 0;
};
