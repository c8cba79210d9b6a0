#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

#include <QFutureWatcher>
#include <QImage>
#include <QSizeF>
#include <QString>

class ResourceBitmap;

// The splash picture shown from the app's construction until the boot has
// completed. It is shown before the brand's resources have loaded, so its
// pictures are packaged with the app (below the asset folder, outside the
// brand's resource sets) and it makes no resource lookups. Of the build's
// pictures it shows the one whose shape is nearest the stage's and scales it
// evenly to cover the stage, centred: it fills the screen and the logo keeps
// its shape. The picture is decoded on a worker thread, at the size it is
// shown, so the boot goes on meanwhile; its place and size are known from
// the file's header at once.
class ApplicationPreloaderView : public DisplayObject
{
    Q_OBJECT

public:
    // The splash pictures, relative to the asset folder.
    static inline const QString Img = QStringLiteral("splash/Default-Landscape.jpg");
    static inline const QString ImgMobile = QStringLiteral("splash/Default-Portrait.jpg");
    static inline const QString PreloaderIX = QStringLiteral("splash/Default-2436h.png");
    static inline const QString Preloader6S = QStringLiteral("splash/Default-2208h.png");

    static constexpr qreal HEIGHT_IX = 2436;
    static constexpr qreal HEIGHT_6S = 2208;
    static constexpr qint64 FIT_DELAY = 10;

    // The owner is the container it was created for (the app object), whose
    // stage gives the size. smartphone chooses the phone build's pictures.
    explicit ApplicationPreloaderView(DisplayObject* owner, bool smartphone = defaultSmartphone());
    ~ApplicationPreloaderView() override;

    // The picture for the build and a stage of that size in pixels: on
    // phones the one made for the stage's height, else the general phone
    // picture; no file is read to choose.
    static QString pictureFor(bool smartphone, QSizeF stageSize);
    static QString picturePath(const QString& picture);

    const QString& shownPicture() const { return _shownPicture; }
    // Waits for the decoding picture and shows it (tools that draw the splash).
    void waitForPicture();
    bool isPictureShown() const;

private:
    static bool defaultSmartphone();
    void onAddedToStage();
    void fitToStage();
    void showDecoded();

    DisplayObject* _owner;
    bool _smartphone;
    ListenerScope _listeners;
    ResourceBitmap* _picture = nullptr;
    QString _shownPicture;
    QSize _pictureSize;
    bool _pictureShown = false;
    QFutureWatcher<QImage> _decoding;
};
