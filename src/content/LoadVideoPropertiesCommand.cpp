/*
 * Turns the packaged video description into records of the video model. execute() only schedules
 * load(), which reads the file, puts the user's values into the raw text, and parses the result.
 * Placeholders must be filled before parsing, because one in a bare value position is not valid
 * JSON yet. load() completes the command on each of its paths, so a bad file does not stop the
 * sequence.
 */
#include "content/LoadVideoPropertiesCommand.h"

#include "content/ReplacementMapModel.h"
#include "content/VideoModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/PackagedFiles.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// The JSON string form without its quotation marks.
QString jsonStringContent(const QString& value)
{
    // A bare string is wrapped in an array to get a document; the compact form then carries two
    // extra characters at each end. For a"b it is ["a\"b"], 8 bytes long, and mid(2, 4) leaves
    // a\"b.
    const QByteArray quoted = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(2, quoted.size() - 4));
}

// A missing time or duration is not a number, so it never matches a position.
double seconds(const QJsonObject& o, const QString& key)
{
    // A number written as text, such as "12.5", is no double and counts as missing too.
    // Comparisons with the resulting NaN are false, so such a record has no usable place in an
    // ordering by time.
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// Without an "enabled" flag, or with one that is no boolean, the subtitle is disabled.
SubTitleModel subTitle(const QJsonObject& o)
{
    return {seconds(o, "timecode"), seconds(o, "duration"), o.value("text").toString(), o.value("enabled").toBool()};
}

DecisionModel decision(const QJsonObject& o)
{
    DecisionModel d;
    d.timecode = seconds(o, "timecode");
    d.leftTimeCode = seconds(o, "leftTimeCode");
    d.rightTimeCode = seconds(o, "rightTimeCode");
    d.description = o.value("description").toString();
    d.leftHeadline = o.value("leftHeadline").toString();
    d.rightHeadline = o.value("rightHeadline").toString();
    d.leftSubline = o.value("leftSubline").toString();
    d.rightSubline = o.value("rightSubline").toString();
    d.tooltip = o.value("tooltip").toString(QString());
    return d;
}

OverlayModel overlay(const QJsonObject& o)
{
    return {seconds(o, "timecode"), o.value("text01").toString(), o.value("text02").toString(),
            o.value("text03").toString(), o.value("legend").toString(), o.value("tooltip").toString()};
}

OptionalModel optional(const QJsonObject& o)
{
    return {seconds(o, "timecode"), seconds(o, "duration"), o.value("enabled").toBool()};
}

// An absent key or one that holds no array gives an empty list. An element that is no object is
// still passed to make, as an empty object, and yields a record with NaN times.
template <class T, class Make>
QList<T> records(const QJsonObject& video, const QString& key, Make make)
{
    QList<T> list;
    for (const QJsonValue& v : video.value(key).toArray())
        list.append(make(v.toObject()));
    return list;
}

} // namespace

// Pending reads are tied to _context and end with the command.
LoadVideoPropertiesCommand::~LoadVideoPropertiesCommand() = default;

void LoadVideoPropertiesCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    // With _context as its owner the call is dropped once the command is destroyed, so the
    // captured this is not used after its end.
    Clock::instance().delayedCall(0, [this] { load(); }, &_context);
}

void LoadVideoPropertiesCommand::load()
{
    QFile file(QDir(PackagedFiles::assetFolder()).filePath(ApplicationModel::VIDEO_PROPERTY_FILENAME));
    if (!file.open(QIODevice::ReadOnly)) {
        Debug::info(this, QStringLiteral("IOError!"));
    } else {
        // The substitution works on the whole file text, keys as well as values, before any
        // structure is known.
        const QString text = fillPlaceholders(QString::fromUtf8(file.readAll()), inject<ReplacementMapModel>().map());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        // An array at the top level also ends in the error branch, although it parses; only an
        // object can hold "videos".
        if (document.isObject()) {
            for (const VideoDataModel& video : readVideos(document.object()))
                inject<VideoModel>().addVideo(video);
            Debug::info(this, QStringLiteral("properties loaded"));
        } else {
            reportUnreadable(error.errorString());
        }
    }
    Debug::info(this, QStringLiteral("done"));
    // Comes last, after the model is filled or emptied, since the next step may rely on its
    // content.
    complete(true);
}

// No video of a description that does not parse may play: the records of an
// earlier user would carry that user's texts.
void LoadVideoPropertiesCommand::reportUnreadable(const QString& reason)
{
    // The model is emptied before the alert is dispatched, so a listener that reacts to the alert
    // finds no old videos.
    inject<VideoModel>().clear();
    Debug::warning(this, QStringLiteral("The video description does not parse: ") + reason);
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(ERROR_MESSAGE_ID)));
}

// A hash has no set order, and later keys are also searched for in values already inserted. The
// result is therefore definite only while no key occurs within another key or within a value.
QString LoadVideoPropertiesCommand::fillPlaceholders(QString text, const QHash<QString, QString>& map)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        text.replace(it.key(), jsonStringContent(it.value()));
    return text;
}

QList<VideoDataModel> LoadVideoPropertiesCommand::readVideos(const QJsonObject& description)
{
    QList<VideoDataModel> videos;
    for (const QJsonValue& value : description.value("videos").toArray()) {
        const QJsonObject o = value.toObject();
        VideoDataModel video;
        // A missing id, or one that is no whole number, becomes 0.
        video.id = o.value("id").toInt(0);
        video.fileName = o.value("filename").toString();
        video.label = o.value("label").toString();
        // Unlike the "enabled" flags, which default to false, a video without this field is
        // visible.
        video.visible = o.value("visible").toBool(true);
        video.subtitles = records<SubTitleModel>(o, "subtitles", subTitle);
        video.decisions = records<DecisionModel>(o, "decisions", decision);
        // Overlays are filtered here because OverlayModel has no enabled field; subtitles and
        // optionals keep theirs and stay in the list, so disabled ones can be recognised later.
        for (const QJsonValue& v : o.value("overlays").toArray()) {
            if (v.toObject().value("enabled").toBool())
                video.overlays.append(overlay(v.toObject()));
        }
        video.optionals = records<OptionalModel>(o, "optionals", optional);
        videos.append(video);
    }
    return videos;
}
