#pragma once

#include "quorbmath/api/Constants.h"
#include "quorbmath/helpers/DumbDate.h"
#include "quorbmath/helpers/Today.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// The library's date and configuration are process-wide. Each test fixes
// today, loads the built-in configuration against that date, and hands both
// back to the clock and a clean load when it ends, so tests run in any order.
class QuorbMathTest : public ::testing::Test
{
public:
    static inline const DumbDate DEFAULT_TODAY{2025, 5, 15};

protected:
    void SetUp() override { fixToday(DEFAULT_TODAY); }

    void TearDown() override
    {
        Today::setClockSource({});
        Today::setToday(DEFAULT_TODAY);
        Constants::loadDefaults();
        Today::setToday(std::nullopt);
    }

    // Fixes today and reloads the constants, whose balance-sheet year follows it.
    static void fixToday(const DumbDate& date)
    {
        Today::setToday(date);
        Constants::loadDefaults();
    }

    static QJsonObject record(const char* json)
    {
        return QJsonDocument::fromJson(QByteArray(json)).object();
    }
};
