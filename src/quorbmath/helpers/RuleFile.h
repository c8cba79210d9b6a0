#pragma once

#include <QString>

// A calculation rule file as the tree keeps it: every entry with the year it
// holds for, its source and its value ({"year", "source", "value"}).
class RuleFile
{
public:
    // The JSON text of the entries' values alone, as the constants' loader
    // reads a section. An entry without a value is left out, so the loader
    // reports it as missing.
    static QString values(const QString& ruleFileText);
};
