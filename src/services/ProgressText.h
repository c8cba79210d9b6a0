#pragma once

#include "services/FamilyDAO.h"

#include <QByteArray>
#include <QString>
#include <map>

// The saved progress of the pension model: what the user chose and typed per
// expense or income id, today and for the pension start, the two families,
// the future-chosen flags and the typed salary. Stored as the Base64 text of
// seven AMF3 values and one big-endian double, a layout that texts saved at
// earlier logins still use, so it must not change.
class ProgressText
{
public:
    using Selections = std::map<qint32, qint32>; // id -> option id, family id, or -1
    using Values = std::map<qint32, double>;     // id -> typed euro amount
    using Flags = std::map<qint32, bool>;        // id -> chosen for the pension start

    struct Content
    {
        Selections usedIds;
        Selections usedIdsFuture;
        Values overWriteValues;
        Values overWriteValuesFuture;
        FamilyDAO family;
        FamilyDAO familyFuture;
        Flags selectedExpenses;
        double salary = -1;
    };

    struct Parsed
    {
        Content content;
        // False when a member of either family has no uid: such families
        // cannot be matched with their clones and must not be taken.
        bool familiesHaveUids = true;
    };

    // Far beyond any real progress (a few kilobytes); longer texts are refused
    // before they are decoded.
    static constexpr qsizetype kMaxTextLength = 64 * 1024;

    // The oldest a family member can be, in years.
    static constexpr double MAX_MEMBER_AGE = 120;

    static QString write(const Content& content);
    static QByteArray writeBytes(const Content& content);

    // Throws std::runtime_error (Amf3Error for the AMF3 parts) when the text
    // is not Base64, is too long, ends before the salary, holds a value of
    // the wrong kind or a family member whose age is not finite or lies
    // outside 0 to MAX_MEMBER_AGE. Bytes after the salary are ignored.
    static Parsed read(const QString& text);
    static Parsed readBytes(const QByteArray& bytes);
};
