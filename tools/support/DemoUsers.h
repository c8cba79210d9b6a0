#pragma once

#include <QString>

// The records of the brand's packaged demo users, as the demo backend hands
// them out at login.
class DemoUsers
{
public:
    // The record as compact JSON text; empty for an unknown login.
    static QString record(const QString& login);
};
