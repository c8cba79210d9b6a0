#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

// The consultation videos to make: file name, title burnt into the picture
// and length in seconds. Taken from the packaged video description when it
// exists (each video as long as its last time code needs, plus a margin),
// else from the built-in table of the six videos.
struct DemoVideo
{
    int id = 0;
    QString fileName;
    QString title;
    int seconds = 0;
};

class DemoVideoTable
{
public:
    static constexpr int TAIL_SECONDS = 5;

    static std::vector<DemoVideo> builtIn();
    // The description's text with its placeholders (still unfilled) taken as 0.
    static std::vector<DemoVideo> fromDescription(const QString& text);

private:
    static int lastTimeCode(const QJsonObject& video);
};
