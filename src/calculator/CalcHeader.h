#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/DpSprite.h"

#include <QDate>

class IconButton;
class TextField;

// The calculator panel's top band (laid out in dp): the date, the user's
// name, the pension-start line, the user's picture, the help button and, on
// phones, the close button.
class CalcHeader : public DpSprite
{
    Q_OBJECT

public:
    static inline const QString LOCALE_ID = QStringLiteral("de");
    static inline const QString DATE_PATTERN = QStringLiteral("dd. MMMM yyyy");

    CalcHeader(int totalW, int totalH, bool smartphone);

    void setDate(const QDate& date);
    void setUserName(const QString& name);
    void setUserInfo(const QString& info);
    void setUserIcon(const QString& drawableName);

    TextField* dateText() const { return _dateTf; }
    TextField* nameText() const { return _userNameTf; }
    TextField* infoText() const { return _infoTf; }
    IconButton* helpButton() const { return _helpBtn; }
    DisplayObject* closeButtonHitArea() const { return _closeButtonHitArea; }
    QString userIcon() const { return _userIcon; }

    static QString formatDate(const QDate& date);

private:
    void placeTexts();

    int _width;
    int _height;
    TextField* _dateTf;
    TextField* _userNameTf;
    TextField* _infoTf;
    QString _userIcon;
    DisplayObject* _userIconImg = nullptr;
    IconButton* _helpBtn;
    IconButton* _mobileCloseBtn = nullptr;
    DisplayObject* _closeButtonHitArea = nullptr;
    ListenerScope _listeners;
};
